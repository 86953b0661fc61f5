// Handbook values of the 12% chromium turbine steels 422 and 422M and the
// ferritic type 430 of zDefineFeAlloysP098 onwards, the reference their
// data sets are checked against.
//
// Basis: ASM-level values of hardened and tempered 422 (12Cr-1Mo-1W-V):
// density 7.80 g/cm^3, mean expansion 11.2e-6/K to 373 K and 11.9e-6/K to
// 773 K, conductivity 0.239 W/(cm-K) at 373 K and 0.272 at 773 K, specific
// heat 0.46 J/(g-K) at room temperature and about 0.65 at 773 K, E 200 GPa
// at room temperature and about 170 GPa at 811 K; 422 bars tempered at
// 1200 F: UTS about 660 MPa at 1000 F, 1% creep strength in 1000 h at
// 1000 F about 360 MPa, rupture in 1000 h at 1000 F about 385 MPa.
// Annealed 430 (17Cr ferritic; ASM, specialty-steel handbook, EN 10088):
// density 7.75 g/cm^3, mean expansion 10.4e-6/K to 373 K and 11.4e-6/K to
// 773 K, conductivity 0.261 W/(cm-K) at 373 K and 0.263 at 773 K, specific
// heat 0.46 J/(g-K), resistivity 0.60e-6 ohm-m at 293 K and about 1.16e-6
// at 1073 K, E 220 GPa at 293 K and 195 GPa at 673 K (EN 10088), annealed
// bar UTS 517 MPa and YS 345 MPa; liquid stainless steels about 6.95 g/cm^3
// and 1.7 N/m near 1800 K.
// Tolerances follow the spread of such values (see
// SteelHandbookTableP062_P069.h).
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP098Handbook {

using HandbookCheck::Case;
using HandbookCheck::Source;

using namespace HandbookCheck::Shorthand;

constexpr int CS = DefinePropNames::CREEP_STRENGTH;
constexpr int SR = DefinePropNames::STRESS_RUPTURE;
constexpr int ST = DefinePropNames::SURFACE_TENSION;

// Units: g/cm^3, 1/K, W/(cm-K), cm^2/s, cal/(g-K), ohm-m, GPa, MPa, N/m.
const Case CASES[] = {
    {1004, "422", RHO, 0, -1, 293, 7.80, 0.015},
    {1004, "422", RHO, 0, -1, 773, 7.67, 0.015},
    {1004, "422", MTE, 0, -1, 373, 11.2e-6, 0.12},
    {1004, "422", MTE, 0, -1, 773, 11.9e-6, 0.12},
    {1004, "422", K, 0, -1, 373, 0.239, 0.1},
    {1004, "422", K, 0, -1, 773, 0.272, 0.1},
    {1004, "422", CP, 0, -1, 293, 0.11, 0.1},
    {1004, "422", CP, 0, -1, 773, 0.155, 0.1},
    {1004, "422", DIF, 0, -1, 293, 0.065, 0.1},
    {1004, "422", E, 0, -1, 293, 200, 0.06},
    {1004, "422", E, 0, -1, 811, 170, 0.08},
    {1004, "422", G, 0, -1, 293, 77, 0.06},
    {1004, "422", NU, 0, -1, 293, 0.28, 0.08},
    {1004, "422", UTS, 0, 0, 811, 662, 0.2},  // bars tempered at 1200 F, 96 ksi at 1000 F
    {1004, "422", YS, 0, 0, 811, 565, 0.25},  // 82 ksi
    {1004, "422", CS, 0, 0, 1000, 360, 0.15},
    {1004, "422", SR, 0, 0, 1000, 385, 0.15},
    {8981, "422M", RHO, 0, -1, 293, 7.80, 0.015},
    {8981, "422M", E, 0, -1, 293, 200, 0.06},
    {8981, "422M", UTS, 0, 0, 293, 1220, 0.2},  // 177 ksi bars, oil quenched from 2000 F, tempered at 1200 F
    {8981, "422M", YS, 0, 0, 293, 965, 0.25},   // 140 ksi
    {8981, "422M", UTS, 0, 0, 811, 820, 0.2},   // 119 ksi at 1000 F
    {1005, "430", RHO, 0, -1, 293, 7.75, 0.015},
    {1005, "430", RHO, 1, -1, 1800, 6.95, 0.04},
    {1005, "430", MTE, 0, -1, 373, 10.4e-6, 0.12},
    {1005, "430", MTE, 0, -1, 773, 11.4e-6, 0.12},
    {1005, "430", K, 0, 0, 373, 0.261, 0.1},
    {1005, "430", K, 0, 0, 773, 0.263, 0.1},
    {1005, "430", CP, 0, -1, 293, 0.11, 0.1},
    {1005, "430", CP, 0, -1, 700, 0.148, 0.1},
    {1005, "430", RES, 0, -1, 293, 0.60e-6, 0.1},
    {1005, "430", RES, 0, -1, 1073, 1.16e-6, 0.1},
    {1005, "430", E, 0, -1, 293, 220, 0.06},
    {1005, "430", E, 0, -1, 673, 195, 0.06},
    {1005, "430", UTS, 0, 0, 293, 517, 0.2},
    {1005, "430", YS, 0, 0, 293, 345, 0.25},
    {1005, "430", UTS, 0, 0, 700, 430, 0.2},
    {1005, "430", ST, 1, -1, 1800, 1.7, 0.15},
};

}  // namespace FeAlloysP098Handbook
