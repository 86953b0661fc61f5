// Handbook values of 430F, 430 Ti and 431 (zDefineFeAlloysP100), the
// reference their data sets are checked against.
//
// Basis: 17Cr ferritic grades 430F and 1.4510 (ASM, EN 10088, the makers'
// sheets): density 7.70 g/cm^3, mean expansion 10.0-10.4e-6/K to 373 K and
// about 11.0e-6/K to 773 K, conductivity 0.25-0.26 W/(cm-K), specific heat
// 0.46 J/(g-K), resistivity 0.60e-6 ohm-m, E 215-220 GPa; 430F bar to ASTM
// A582 UTS 552 MPa.  431 (16Cr-2Ni martensitic; ASM, EN 10088): density
// 7.70 g/cm^3, mean expansion 10.2e-6/K to 373 K and 12.1e-6/K to 973 K,
// conductivity about 0.20-0.23 W/(cm-K), specific heat 0.46 J/(g-K),
// resistivity 0.72e-6 ohm-m, E 215 GPa at 293 K and 190 GPa at 673 K; bar
// hardened from 1800 F and tempered at 500 F UTS about 1365 MPa, tempered at
// 1200 F UTS about 860 MPa and YS about 655 MPa.
// Tolerances follow the spread of such values (see
// SteelHandbookTableP062_P069.h).
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP100Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), cal/(g-K), ohm-m, GPa, MPa.
const Case CASES[] = {
    {1006, "430F", RHO, 0, -1, 293, 7.70, 0.015},
    {1006, "430F", RHO, 0, -1, 773, 7.58, 0.015},
    {1006, "430F", MTE, 0, -1, 373, 10.4e-6, 0.12},
    {1006, "430F", MTE, 0, -1, 773, 11.0e-6, 0.12},
    {1006, "430F", K, 0, 0, 373, 0.261, 0.1},
    {1006, "430F", K, 0, 0, 773, 0.263, 0.1},
    {1006, "430F", CP, 0, -1, 293, 0.11, 0.1},
    {1006, "430F", CP, 0, -1, 700, 0.148, 0.1},
    {1006, "430F", RES, 0, -1, 293, 0.60e-6, 0.1},
    {1006, "430F", E, 0, -1, 293, 215, 0.06},
    {1006, "430F", E, 0, -1, 673, 195, 0.06},
    {1006, "430F", UTS, 0, 0, 293, 552, 0.2},
    {11688, "430 Ti", RHO, 0, -1, 293, 7.70, 0.015},
    {11688, "430 Ti", MTE, 0, -1, 373, 10.0e-6, 0.12},
    {11688, "430 Ti", MTE, 0, -1, 773, 11.0e-6, 0.12},
    {11688, "430 Ti", K, 0, -1, 293, 0.25, 0.1},
    {11688, "430 Ti", CP, 0, -1, 293, 0.11, 0.1},
    {11688, "430 Ti", RES, 0, -1, 293, 0.60e-6, 0.1},
    {11688, "430 Ti", E, 0, -1, 293, 220, 0.06},
    {1007, "431", RHO, 0, -1, 293, 7.70, 0.015},
    {1007, "431", RHO, 0, -1, 973, 7.52, 0.015},
    {1007, "431", MTE, 0, -1, 373, 10.2e-6, 0.12},
    {1007, "431", MTE, 0, -1, 973, 12.1e-6, 0.12},
    {1007, "431", K, 0, -1, 293, 0.215, 0.1},
    {1007, "431", CP, 0, -1, 293, 0.11, 0.1},
    {1007, "431", CP, 0, -1, 773, 0.155, 0.12},
    {1007, "431", RES, 0, -1, 293, 0.72e-6, 0.1},
    {1007, "431", E, 0, -1, 293, 215, 0.06},
    {1007, "431", E, 0, -1, 673, 190, 0.06},
    {1007, "431", UTS, 0, 0, 293, 1365, 0.2},  // tempered just above the test temperature
    {1007, "431", UTS, 0, 1, 293, 860, 0.2},   // tempered at 1200 F
    {1007, "431", YS, 0, 1, 293, 655, 0.25},
};

}  // namespace FeAlloysP100Handbook
