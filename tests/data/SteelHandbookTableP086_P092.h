// Handbook values of the 316LN-type stainless steels of zDefineFeAlloysP086
// onwards, the reference their data sets are checked against.
//
// Basis: producers' and ASM-level values of annealed 316 / 316LN: density
// 7.98 g/cm^3 at 293 K, mean expansion 16.0e-6/K from 293 K to 373 K and
// 17.5e-6/K to 773 K, conductivity 0.14 W/(cm-K) at 293 K and 0.21 at
// 773 K, specific heat 0.12 cal/(g-K), resistivity 0.74e-6 ohm-m at 293 K
// and 0.98e-6 at 773 K, E 193 GPa at 293 K and 165 GPa at 773 K, G 75 GPa,
// annealed UTS about 600 MPa and YS about 290 MPa.  Type 317: density
// 8.0 g/cm^3, resistivity 0.79e-6 ohm-m; 317L 0.85e-6; Alloy D9 (15Cr-15Ni-Ti)
// 7.95 g/cm^3, 0.13 W/(cm-K) and 0.485 J/(g-K) at 293 K.  Tolerances follow the
// spread of such values (see SteelHandbookTableP062_P069.h).
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace SteelHandbookP086 {

using HandbookCheck::Case;
using HandbookCheck::Source;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), cal/(g-K), ohm-m, GPa, MPa.
const Case CASES[] = {
    {1261, "316LN", RHO, 0, -1, 293.15, 7.98, 0.015},
    {1261, "316LN", MTE, 0, -1, 373, 16.0e-6, 0.12},
    {1261, "316LN", MTE, 0, -1, 773, 17.5e-6, 0.12},
    {1261, "316LN", K, 0, -1, 293, 0.14, 0.2},
    {1261, "316LN", K, 0, -1, 773, 0.21, 0.2},
    {1261, "316LN", CP, 0, -1, 293, 0.12, 0.1},
    {1261, "316LN", CP, 0, -1, 773, 0.135, 0.1},
    {1261, "316LN", RES, 0, -1, 293, 0.74e-6, 0.1},
    {1261, "316LN", RES, 0, -1, 773, 0.98e-6, 0.1},
    {1261, "316LN", E, 0, -1, 293, 193, 0.06},
    {1261, "316LN", E, 0, -1, 773, 165, 0.06},
    {1261, "316LN", G, 0, -1, 293, 75, 0.06},
    {1261, "316LN", UTS, 0, 0, 293, 600, 0.2},
    {1261, "316LN", YS, 0, 0, 293, 290, 0.25},
    {10313, "316LS / 316LVM", RHO, 0, -1, 293.15, 7.98, 0.015},
    {10313, "316LS / 316LVM", K, 0, -1, 293, 0.14, 0.2},
    {10313, "316LS / 316LVM", E, 0, -1, 773, 165, 0.06},
    {1262, "316NG", RHO, 0, -1, 293.15, 7.98, 0.015},
    {1262, "316NG", MTE, 0, -1, 773, 17.5e-6, 0.12},
    {1262, "316NG", K, 0, -1, 293, 0.14, 0.2},
    {1262, "316NG", E, 0, -1, 773, 165, 0.06},
    {11684, "316 Ti", RHO, 0, -1, 293.15, 7.98, 0.015},
    {11684, "316 Ti", MTE, 0, -1, 373, 16.5e-6, 0.12},
    {11684, "316 Ti", K, 0, 0, 373, 0.15, 0.2},
    {11684, "316 Ti", RES, 0, -1, 293.15, 0.75e-6, 0.1},
    {11684, "316 Ti", E, 0, -1, 293, 200, 0.06},
    {11684, "316 Ti", UTS, 0, -1, 293, 600, 0.2},
    {11684, "316 Ti", YS, 0, -1, 773, 175, 0.25},
    {1263, "Alloy D9", RHO, 0, -1, 293.15, 7.95, 0.015},
    {1263, "Alloy D9", K, 0, 0, 293, 0.13, 0.2},
    {1263, "Alloy D9", CP, 0, -1, 293, 0.116, 0.1},
    {1263, "Alloy D9", CP, 0, -1, 1000, 0.145, 0.1},
    {1264, "CF-8M", MTE, 0, -1, 373, 16.0e-6, 0.12},
    {1264, "CF-8M", E, 0, -1, 773, 165, 0.06},
    {1265, "317", RHO, 0, -1, 293.15, 8.0, 0.015},
    {1265, "317", MTE, 0, -1, 773, 17.5e-6, 0.12},
    {1265, "317", K, 0, -1, 293, 0.14, 0.2},
    {1265, "317", K, 0, -1, 773, 0.21, 0.2},
    {1265, "317", RES, 0, -1, 293, 0.79e-6, 0.1},
    {1265, "317", E, 0, -1, 293, 195, 0.06},
    {1265, "317", UTS, 0, -1, 293, 620, 0.2},
    {1265, "317", YS, 0, -1, 293, 275, 0.25},
    {1266, "317L", RES, 0, -1, 293.15, 0.85e-6, 0.1},
    {1266, "317L", K, 0, -1, 293, 0.14, 0.2},
    {1266, "317L", K, 0, -1, 773, 0.21, 0.2},
    {1266, "317L", UTS, 0, -1, 293, 595, 0.2},
    {1266, "317L", YS, 0, -1, 293, 260, 0.25},
};

}  // namespace SteelHandbookP086
