// Handbook values of the steels of zDefineFeAlloysP149, the reference their
// data sets are checked against.
//
// Basis: F82H (8Cr-2W reduced-activation ferritic-martensitic steel,
// normalized and tempered): density 7.89 g/cm^3, mean expansion about
// 10.4e-6/K from 293 K to 373 K, conductivity about 33 W/(m-K), E 217 GPa,
// tensile strength about 640 MPa and yield about 540 MPa at 20 C.  The
// microalloyed medium-carbon steels (38MnVS and its kin) as 1025 and 1040
// steel: density 7.86 g/cm^3, conductivity about 50 W/(m-K), E about 210 GPa.
// Fe - 3 Mn (at %), a ferrite: density 7.85 g/cm^3, E about 208 GPa, G about
// 80 GPa at 20 C.  The cast TRIP/TWIP 15Cr-6Mn-6Ni steel: density 7.8 g/cm^3.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP149Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), GPa, MPa.
const Case CASES[] = {
    {1123, "F82H", RHO, 0, -1, 293, 7.89, 0.01},
    {1123, "F82H", MTE, 0, -1, 373, 10.4e-6, 0.06},
    {1123, "F82H", K, 0, 0, 293, 0.33, 0.05},
    {1123, "F82H", E, 0, -1, 293, 217, 0.02},
    {1123, "F82H", UTS, 0, -1, 293, 640, 0.05},
    {1123, "F82H", YS, 0, -1, 293, 540, 0.05},
    {1123, "F82H", YS, 0, -1, 873, 340, 0.06},
    {3392, "38MnVS", RHO, 0, -1, 293, 7.86, 0.01},
    {3392, "38MnVS", K, 0, -1, 293, 0.50, 0.06},
    {3392, "38MnVS", E, 0, -1, 293, 210, 0.03},
    {16414, "Fe - 3 Mn (at %)", RHO, 0, -1, 293.15, 7.85, 0.01},
    {16414, "Fe - 3 Mn (at %)", E, 0, -1, 293, 208, 0.03},
    {16414, "Fe - 3 Mn (at %)", G, 0, -1, 293, 80, 0.03},
    {3289, "TRIP/TWIP 15 Cr - 6 Mn - 6 Ni (wt %)", RHO, 0, -1, 293.15, 7.8, 0.01},
};

}  // namespace FeAlloysP149Handbook
