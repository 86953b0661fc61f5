// Handbook values of 14-8 Mo PH (zDefineFeAlloysP107), the reference its data
// sets are checked against.
//
// Basis: 14-8 Mo PH (ASM, AFML-TR-78-179): density 7.82 g/cm^3, mean
// expansion about 9.5e-6/K to 373 K and 11.5e-6/K to 813 K, E about 200 GPa
// in tension and 205 GPa in compression; H950 UTS about 1620 MPa and 0.2%
// yield 1480-1500 MPa, H1050 sheet 1240 and 1170 MPa at room temperature,
// about 1040 MPa UTS at 644 K.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP107Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, GPa, MPa.
const Case CASES[] = {
    {1024, "14-8 Mo PH", RHO, 0, -1, 293, 7.82, 0.015},
    {1024, "14-8 Mo PH", RHO, 0, -1, 813, 7.68, 0.015},
    {1024, "14-8 Mo PH", MTE, 0, -1, 373, 9.5e-6, 0.12},
    {1024, "14-8 Mo PH", MTE, 0, -1, 813, 11.5e-6, 0.12},
    {1024, "14-8 Mo PH", E, 0, 2, 293, 200, 0.06},
    {1024, "14-8 Mo PH", E, 0, 2, 755, 182, 0.06},
    {1024, "14-8 Mo PH", E, 1, 2, 293, 205, 0.06},
    {1024, "14-8 Mo PH", UTS, 0, 0, 293, 1620, 0.1},
    {1024, "14-8 Mo PH", YS, 0, 0, 293, 1480, 0.1},
    {1024, "14-8 Mo PH", UTS, 1, 0, 293, 1240, 0.1},
    {1024, "14-8 Mo PH", UTS, 1, 0, 644, 1040, 0.1},
    {1024, "14-8 Mo PH", YS, 1, 0, 293, 1170, 0.1},
};

}  // namespace FeAlloysP107Handbook
