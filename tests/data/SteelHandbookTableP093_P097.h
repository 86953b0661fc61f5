// Handbook values of the chromium and creep-resistant austenitic stainless
// steels of zDefineFeAlloysP093 onwards, the reference their data sets are
// checked against.
//
// Basis: ASM-level and EN 10088 values.  Martensitic 403 / 410 class:
// density 7.80 g/cm^3, mean expansion 9.9e-6/K to 373 K and 11.6e-6/K to
// 773 K, conductivity 0.249 W/(cm-K) at 373 K and 0.287 at 773 K, specific
// heat 0.46 J/(g-K), resistivity 0.57e-6 ohm-m at 293 K, E 200 GPa.
// Ferritic 405 / 409 class (EN 10088): density 7.7, E 220 GPa, conductivity
// 0.25 W/(cm-K), resistivity 0.60e-6 ohm-m, annealed UTS about 450 MPa and
// YS about 250 MPa; EN 10088 gives E 215 GPa for 416 and 420.  Creep-resistant austenitic steels: density 7.9 to 8.0,
// mean expansion 16e-6/K to 373 K, conductivity 0.14 to 0.15 W/(cm-K) at
// 293 K, resistivity 0.75e-6 to 0.85e-6 ohm-m, E 195 GPa.  Tolerances
// follow the spread of such values (see SteelHandbookTableP062_P069.h).
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace SteelHandbookP093 {

using HandbookCheck::Case;
using HandbookCheck::Source;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), cal/(g-K), ohm-m, GPa, MPa.
const Case CASES[] = {
    {17459, "P558", RHO, 0, -1, 293.15, 7.75, 0.015},
    {17459, "P558", RHO, 1, -1, 1800, 6.95, 0.04},  // liquid stainless steels, about 7.0 at the melting point
    {10329, "15Cr15Ni1MoTi", MTE, 0, -1, 373, 16.2e-6, 0.12},
    {10329, "15Cr15Ni1MoTi", MTE, 0, -1, 773, 17.5e-6, 0.12},
    {10329, "15Cr15Ni1MoTi", RHO, 0, -1, 293, 7.95, 0.015},
    {10329, "15Cr15Ni1MoTi", K, 0, 0, 293, 0.14, 0.2},
    {10329, "15Cr15Ni1MoTi", K, 0, 0, 773, 0.205, 0.2},
    {1273, "X10NiCrMoTiB1515 (DIN 1.4970)", K, 0, 0, 293, 0.14, 0.2},
    {1273, "X10NiCrMoTiB1515 (DIN 1.4970)", K, 0, 0, 773, 0.205, 0.2},
    {1273, "X10NiCrMoTiB1515 (DIN 1.4970)", CP, 0, -1, 293, 0.12, 0.1},
    {1273, "X10NiCrMoTiB1515 (DIN 1.4970)", RES, 0, 0, 293, 0.82e-6, 0.1},
    {1273, "X10NiCrMoTiB1515 (DIN 1.4970)", RES, 0, 0, 773, 1.04e-6, 0.1},
    {10293, "Esshete 1250", RHO, 0, -1, 293, 7.9, 0.015},
    {10293, "Esshete 1250", MTE, 0, -1, 773, 18.0e-6, 0.12},
    {10293, "Esshete 1250", K, 0, -1, 293, 0.145, 0.2},
    {10293, "Esshete 1250", E, 0, -1, 293, 195, 0.06},
    {10293, "Esshete 1250", E, 0, -1, 773, 165, 0.08},
    {10293, "Esshete 1250", RES, 0, 0, 293, 0.78e-6, 0.1},
    {14902, "Crucible HNM", RHO, 0, -1, 293, 7.9, 0.015},
    {14902, "Crucible HNM", MTE, 0, -1, 773, 18.2e-6, 0.12},
    {14902, "Crucible HNM", K, 0, -1, 293, 0.15, 0.2},
    {14902, "Crucible HNM", CP, 0, -1, 293, 0.12, 0.1},
    {996, "403", RHO, 0, -1, 293, 7.80, 0.015},
    {996, "403", MTE, 0, -1, 373, 9.9e-6, 0.12},
    {996, "403", MTE, 0, -1, 773, 11.6e-6, 0.12},
    {996, "403", K, 0, -1, 373, 0.249, 0.1},
    {996, "403", K, 0, -1, 773, 0.287, 0.1},
    {996, "403", CP, 0, -1, 293, 0.11, 0.1},
    {996, "403", RES, 0, -1, 293, 0.57e-6, 0.1},
    {996, "403", RES, 0, -1, 773, 0.96e-6, 0.1},
    {996, "403", E, 0, -1, 293, 200, 0.06},
    {996, "403", E, 0, -1, 755, 172, 0.08},
    {996, "403", UTS, 0, 2, 293, 720, 0.2},  // tempered at 1200 F
    {996, "403", YS, 0, 2, 293, 550, 0.25},
    {10218, "403Nb", RHO, 0, -1, 293, 7.80, 0.015},
    {10218, "403Nb", E, 0, -1, 293, 200, 0.06},
    {997, "405", RHO, 0, -1, 293, 7.7, 0.015},
    {997, "405", MTE, 0, -1, 373, 10.8e-6, 0.12},
    {997, "405", E, 0, -1, 293, 220, 0.06},
    {997, "405", UTS, 0, -1, 293, 480, 0.2},
    {997, "405", YS, 0, -1, 293, 275, 0.25},
    {997, "405", UTS, 0, -1, 700, 410, 0.2},
    {998, "409", RHO, 0, -1, 293, 7.7, 0.015},
    {998, "409", MTE, 0, -1, 373, 10.8e-6, 0.12},
    {998, "409", MTE, 0, -1, 773, 11.8e-6, 0.12},
    {998, "409", K, 0, 0, 373, 0.25, 0.2},
    {998, "409", RES, 0, 0, 293.15, 0.60e-6, 0.1},
    {998, "409", E, 0, -1, 293, 220, 0.06},
    {998, "409", UTS, 0, -1, 293, 450, 0.2},
    {998, "409", YS, 0, -1, 293, 240, 0.25},
    {998, "409", UTS, 0, -1, 700, 400, 0.2},
    {8965, "409HP (S40910)", K, 0, -1, 293.15, 0.25, 0.2},
    {8965, "409HP (S40910)", CP, 0, -1, 293.15, 0.11, 0.1},
    {999, "409HP (S40930)", RES, 0, -1, 293.15, 0.60e-6, 0.1},
    {999, "409HP (S40930)", UTS, 0, -1, 293, 440, 0.2},
    {1000, "410", RHO, 0, -1, 293, 7.80, 0.015},
    {1000, "410", MTE, 0, -1, 373, 9.9e-6, 0.12},
    {1000, "410", MTE, 0, -1, 773, 11.6e-6, 0.12},
    {1000, "410", K, 0, -1, 373, 0.249, 0.1},
    {1000, "410", K, 0, -1, 773, 0.287, 0.1},
    {1000, "410", CP, 0, -1, 293, 0.11, 0.1},
    {1000, "410", RES, 0, -1, 293, 0.57e-6, 0.1},
    {1000, "410", E, 0, -1, 293, 200, 0.06},
    {1000, "410", E, 0, -1, 773, 175, 0.08},
    {1000, "410", UTS, 0, 0, 293, 515, 0.2},  // annealed
    {1000, "410", YS, 0, 0, 293, 275, 0.25},
    {1000, "410", UTS, 0, 0, 811, 360, 0.25},
    {8967, "410S", RHO, 0, -1, 293, 7.75, 0.015},
    {8967, "410S", MTE, 0, -1, 373, 10.4e-6, 0.12},
    {8967, "410S", E, 0, -1, 293.15, 200, 0.06},
    {8967, "410S", K, 0, -1, 293.15, 0.25, 0.2},
    {1001, "414", RHO, 0, -1, 293, 7.78, 0.015},
    {1001, "414", MTE, 0, -1, 373, 10.4e-6, 0.12},
    {1001, "414", MTE, 0, -1, 773, 11.6e-6, 0.12},
    {1001, "414", K, 0, -1, 373, 0.249, 0.1},
    {1001, "414", UTS, 0, 1, 293, 830, 0.2},  // tempered at 1200 F
    {1002, "416", RHO, 0, -1, 293, 7.80, 0.015},
    {1002, "416", MTE, 0, -1, 373, 9.9e-6, 0.12},
    {1002, "416", E, 0, -1, 293, 215, 0.06},
    {1002, "416", CP, 0, -1, 293.15, 0.11, 0.1},
    {1002, "416", UTS, 0, -1, 293, 517, 0.2},
    {1002, "416", UTS, 0, -1, 811, 370, 0.25},
    {3110, "S42030", RHO, 0, -1, 293, 7.72, 0.015},
    {3110, "S42030", MTE, 0, -1, 373, 10.6e-6, 0.12},
    // deviations of the sources' own
    {1000, "410", G, 0, -1, 293, 77, 0.05, Source::QUOTED},  // dynamic shear modulus of the 1998 article
    {1002, "416", RES, 0, -1, 293, 0.57e-6, 0.1, Source::QUOTED},  // scaled by 1.17 to meet the low-temperature data
};

}  // namespace SteelHandbookP093
