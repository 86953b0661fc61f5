// Handbook values of the 200- and 300-series austenitic stainless steels of
// zDefineFeAlloysP070 onwards, the reference their data sets are checked
// against.
//
// Basis: producers' and ASM-level values of each grade or of the austenitic
// stainless class at room temperature and at one elevated temperature:
//   type 201 (Cr-Mn-Ni-N austenitic): density 7.80 g/cm^3, E 197 GPa at
//     293 K and about 172 GPa at 673 K, mean expansion 15.7e-6/K (0 to
//     100 C) and 18.4e-6/K (0 to 538 C), conductivity 0.162 W/(cm-K) at
//     293 K and about 0.21 at 773 K, specific heat 0.12 cal/(g-K),
//     resistivity 0.69e-6 ohm-m, annealed UTS about 790 MPa and 0.2 % yield
//     about 380 MPa at room temperature, about 520 MPa and 190 MPa at 773 K.
// Tolerances follow the spread of such values: 1.5 % for density, 6 % for
// the moduli, 12 % for expansion, 20 % for conductivity, 20 % for tensile
// and 25 % for yield strength.  A row with a source marks a deviation that
// is the source's own (see SteelHandbookTable.h).
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace SteelHandbookP070 {

using HandbookCheck::Case;
using HandbookCheck::Source;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), cal/(g-K), ohm-m, GPa, MPa.
const Case CASES[] = {
    // type 201
    {1240, "201", RHO, 0, -1, 293.15, 7.80, 0.015},
    {1240, "201", RHO, 0, -1, 773, 7.62, 0.015},
    {1240, "201", MTE, 0, -1, 323, 15.7e-6, 0.12},
    {1240, "201", MTE, 0, -1, 811, 18.4e-6, 0.12},
    {1240, "201", K, 0, -1, 293.15, 0.162, 0.2},
    {1240, "201", K, 0, -1, 773, 0.21, 0.2},
    {1240, "201", CP, 0, -1, 293.15, 0.12, 0.05},
    {1240, "201", CP, 0, -1, 673, 0.145, 0.1},
    {1240, "201", RES, 0, -1, 293.15, 0.69e-6, 0.08},
    {1240, "201", E, 0, -1, 293.15, 197, 0.06},
    {1240, "201", E, 0, -1, 673, 172, 0.06},
    {1240, "201", UTS, 0, -1, 293.15, 790, 0.2},
    {1240, "201", UTS, 0, -1, 773, 520, 0.2},
    {1240, "201", YS, 0, -1, 293.15, 380, 0.25},
    {1240, "201", YS, 0, -1, 773, 190, 0.25},
    {1240, "201", UTS, 1, 0, 293.15, 790, 0.2},
    {1240, "201", UTS, 2, 0, 293.15, 790, 0.2},
    // type 201L: the tested Cr-Mn sheet strengthens by deformation-induced
    // martensite below room temperature; its room-temperature values are
    // those of 201
    {1241, "201L", RHO, 0, -1, 293.15, 7.80, 0.025},
    {1241, "201L", MTE, 0, -1, 323, 15.7e-6, 0.12, Q},  // the producer gives 17.9e-6/K near room temperature
    {1241, "201L", MTE, 0, -1, 811, 18.4e-6, 0.12},
    {1241, "201L", CP, 0, -1, 293.15, 0.12, 0.05},
    {1241, "201L", RES, 0, -1, 293.15, 0.69e-6, 0.08},
    {1241, "201L", E, 1, 0, 293.15, 197, 0.06},
    {1241, "201L", UTS, 0, -1, 293.15, 790, 0.2},
    {1241, "201L", UTS, 0, -1, 473, 560, 0.2},
    {1241, "201L", YS, 0, -1, 293.15, 380, 0.25},
    {1241, "201L", YS, 0, -1, 473, 300, 0.25},
    // 201LN and 202: Cr-Mn-Ni-N austenitic as 201 (202: density 7.80 g/cm^3,
    // mean expansion 17.5e-6/K from 0 to 100 C, annealed UTS 655 MPa and
    // YS 380 MPa; 201LN: annealed UTS 690 MPa and YS 350 MPa)
    {1242, "201LN", RHO, 0, -1, 293.15, 7.80, 0.015},
    {1242, "201LN", MTE, 0, -1, 373, 15.7e-6, 0.12},
    {1242, "201LN", RES, 0, -1, 293.15, 0.69e-6, 0.08},
    {1242, "201LN", UTS, 0, -1, 294, 690, 0.2},
    {1242, "201LN", YS, 0, -1, 294, 350, 0.25},
    {1242, "201LN", YS, 0, -1, 773, 210, 0.25},
    {1243, "202", RHO, 0, -1, 293.15, 7.80, 0.015},
    {1243, "202", MTE, 0, -1, 373, 17.5e-6, 0.12},
    {1243, "202", MTE, 0, -1, 811, 19.2e-6, 0.12},
    {1243, "202", K, 0, 0, 373, 0.163, 0.2},
    {1243, "202", UTS, 0, -1, 293.15, 655, 0.2},
    {1243, "202", YS, 0, -1, 293.15, 380, 0.25},
    {1243, "202", YS, 0, -1, 811, 210, 0.25},
    // 301: 17-7 austenitic (density 8.0 g/cm^3, mean expansion 16.9e-6/K
    // from 0 to 100 C and 18.4e-6/K to 538 C, k 0.162 W/(cm-K) at 373 K,
    // resistivity 0.72e-6 ohm-m, E 193 GPa, annealed UTS 758 MPa and YS
    // 276 MPa, half hard UTS at least 1034 MPa)
    {1244, "301", RHO, 0, -1, 293.15, 8.0, 0.015},
    {1244, "301", MTE, 0, -1, 373, 16.9e-6, 0.12},
    {1244, "301", MTE, 0, -1, 811, 18.4e-6, 0.12},
    {1244, "301", K, 0, -1, 373, 0.162, 0.2},
    {1244, "301", K, 0, -1, 773, 0.215, 0.2},
    {1244, "301", RES, 0, -1, 293.15, 0.72e-6, 0.08},
    {1244, "301", E, 0, -1, 293.15, 193, 0.06},
    {1244, "301", E, 0, -1, 773, 160, 0.06},
    {1244, "301", UTS, 0, -1, 293.15, 758, 0.2},
    {1244, "301", YS, 0, -1, 293.15, 276, 0.25},
    {1244, "301", YS, 0, -1, 811, 160, 0.25},
    {1244, "301", UTS, 2, -1, 293.15, 1100, 0.2},
    // the source's specific heat is 0.109 cal/(g-K) at room temperature
    {1244, "301", CP, 0, -1, 293.15, 0.12, 0.05, Q},
    // 301LN, 302, 302HQ: 18-8 austenitic (as 304; 302HQ density 7.94 g/cm^3,
    // mean expansion 17.3e-6/K from 20 to 100 C; 302 k 0.151 W/(cm-K) at
    // 300 K, cp 480 J/(kg-K))
    {12272, "301LN", E, 0, -1, 293.15, 193, 0.06},
    {12272, "301LN", MTE, 0, -1, 373, 16.9e-6, 0.12},
    {12272, "301LN", RHO, 0, -1, 293.15, 7.9, 0.015},
    {1245, "302", RHO, 0, -1, 293.15, 8.0, 0.015},
    {1245, "302", K, 0, 0, 300, 0.151, 0.2},
    {1245, "302", K, 0, 0, 773, 0.215, 0.2},
    {1245, "302", CP, 0, -1, 300, 0.1147, 0.05},
    {1245, "302", E, 0, -1, 293.15, 193, 0.06},
    {1245, "302", G, 0, -1, 293.15, 77, 0.06},
    {1245, "302", RES, 0, -1, 293.15, 0.72e-6, 0.08},
    {1245, "302", UTS, 2, 0, 293.15, 620, 0.2},
    {1246, "302HQ", RHO, 0, -1, 293.15, 7.94, 0.015},
    {1246, "302HQ", MTE, 0, -1, 373, 17.3e-6, 0.12},
    {1246, "302HQ", K, 0, -1, 373, 0.163, 0.2},
    {1246, "302HQ", YS, 0, -1, 293.15, 215, 0.25},
    // 302HQ-FM, 303, 303Al: free-machining 18-8 austenitic (density 8.0,
    // mean expansion 17.3e-6/K from 20 to 100 C, k 0.162 W/(cm-K) at 373 K,
    // resistivity 0.72e-6 ohm-m, E 193 GPa, annealed 303 UTS 620 MPa and YS
    // 240 MPa)
    {1247, "302HQ-FM", RHO, 0, -1, 293.15, 8.0, 0.015},
    {1247, "302HQ-FM", MTE, 0, -1, 373, 17.3e-6, 0.12},
    {1247, "302HQ-FM", K, 0, -1, 373, 0.162, 0.2},
    {1248, "303", RHO, 0, -1, 293.15, 8.0, 0.015},
    {1248, "303", RHO, 0, -1, 773, 7.81, 0.015},
    {1248, "303", MTE, 0, -1, 373, 17.3e-6, 0.12},
    {1248, "303", MTE, 0, -1, 811, 18.4e-6, 0.12},
    {1248, "303", K, 0, -1, 293.15, 0.15, 0.2},
    {1248, "303", K, 0, -1, 773, 0.215, 0.2},
    {1248, "303", CP, 0, -1, 293.15, 0.12, 0.05},
    {1248, "303", RES, 0, -1, 293.15, 0.72e-6, 0.08},
    {1248, "303", RES, 0, -1, 773, 0.98e-6, 0.1},
    {1248, "303", E, 0, -1, 293.15, 193, 0.06},
    {1248, "303", UTS, 0, -1, 293.15, 620, 0.2},
    {1248, "303", YS, 0, -1, 293.15, 240, 0.25},
    {1249, "303Al", RHO, 0, -1, 293.15, 8.0, 0.015},
    {1249, "303Al", MTE, 0, -1, 373, 17.3e-6, 0.12},
    {1249, "303Al", MTE, 0, -1, 811, 18.4e-6, 0.12},
    {1249, "303Al", E, 0, -1, 293.15, 193, 0.06},
    // 304: 18-8 austenitic (density 7.9 g/cm^3, mean expansion 17.3e-6/K
    // from 20 to 100 C and 18.4e-6/K to 538 C, k 0.162 W/(cm-K) at 373 K and
    // 0.215 at 773 K, cp 0.12 cal/(g-K), resistivity 0.72e-6 ohm-m at 293 K
    // and 1.16e-6 at 923 K, E 193 GPa at 293 K and 160 at 773 K, G 77 GPa,
    // annealed UTS 579 MPa and YS 240 MPa at room temperature, YS 125 MPa
    // at 811 K)
    {1250, "304", RHO, 0, -1, 293.15, 7.9, 0.015},
    {1250, "304", RHO, 0, -1, 773, 7.72, 0.015},
    {1250, "304", MTE, 0, -1, 373, 17.3e-6, 0.12},
    {1250, "304", MTE, 0, -1, 811, 18.4e-6, 0.12},
    {1250, "304", K, 0, -1, 373, 0.162, 0.2},
    {1250, "304", K, 0, -1, 773, 0.215, 0.2},
    // the cryogenic tables give 0.113 cal/(g-K) at room temperature, below
    // the 0.12 (500 J/(kg-K)) of the producers' sheets
    {1250, "304", CP, 0, -1, 293.15, 0.12, 0.05, Q},
    {1250, "304", CP, 0, -1, 773, 0.134, 0.1},
    {1250, "304", RES, 0, -1, 293.15, 0.72e-6, 0.08},
    {1250, "304", RES, 0, -1, 923, 1.16e-6, 0.1},
    {1250, "304", E, 0, -1, 293.15, 193, 0.06},
    {1250, "304", E, 0, -1, 773, 160, 0.06},
    {1250, "304", G, 0, -1, 293.15, 77, 0.06},
    {1250, "304", YS, 0, -1, 293.15, 240, 0.25},
    {1250, "304", YS, 0, -1, 811, 125, 0.25},
    {1250, "304", UTS, 2, 0, 293.15, 579, 0.2},
    {1250, "304", YS, 2, 0, 293.15, 240, 0.25},
    // the annealed curve is the low-temperature handbook's "typical values",
    // well above the 579 MPa minimum-level value at room temperature
    {1250, "304", UTS, 0, -1, 293.15, 579, 0.2, Q},
    // 304 Cu: copper-bearing 18-9 (density 7.93 g/cm^3, mean expansion
    // 17.3e-6/K from 20 to 100 C)
    {3120, "304 Cu", RHO, 0, -1, 293.15, 7.93, 0.015},
    {3120, "304 Cu", MTE, 0, -1, 373, 17.3e-6, 0.12},
    {3120, "304 Cu", MTE, 0, -1, 773, 18.4e-6, 0.12},
    // 304L: as 304, annealed UTS 564 MPa and YS 235 MPa at room temperature,
    // 50% cold-rolled sheet about 1100 MPa
    {1251, "304L", RHO, 0, -1, 293.15, 7.9, 0.015},
    {1251, "304L", MTE, 0, -1, 373, 17.3e-6, 0.12},
    {1251, "304L", K, 0, -1, 373, 0.162, 0.2},
    {1251, "304L", RES, 0, -1, 293.15, 0.72e-6, 0.08},
    {1251, "304L", RES, 0, -1, 923, 1.16e-6, 0.1},
    {1251, "304L", E, 0, -1, 293.15, 193, 0.06},
    {1251, "304L", G, 0, -1, 293.15, 77, 0.06},
    {1251, "304L", YS, 0, 0, 294, 235, 0.25},
    {1251, "304L", YS, 0, 0, 588.71, 155, 0.25},
    {1251, "304L", UTS, 1, 0, 294, 564, 0.2},
    {1251, "304L", YS, 2, 0, 298.56, 950, 0.25},
    // the plate's average heats are well above the handbook's typical value
    {1251, "304L", UTS, 0, 0, 294, 564, 0.15, Q},
};

}  // namespace SteelHandbookP070
