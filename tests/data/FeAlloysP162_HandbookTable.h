// Handbook values of the structural sheet steels of zDefineFeAlloysP162, the
// reference their data sets are checked against.
//
// Basis: structural sheet steels 7.87 g/cm^3 (as the carbon steel whose
// expansion they carry) and E near 207 GPa at 20 C; S350 and S420 sheet
// yielding a little above their grades (about 400 and 430 MPa) with 470-490
// MPa tensile strength; the 0.2% proof strength of cold-formed sheet about
// 0.35 of its room-temperature value at 500 C and 0.18 at 600 C.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP162Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, GPa, MPa.
const Case CASES[] = {
    {10322, "S350", RHO, 0, -1, 293, 7.87, 0.01},
    {10322, "S350", YS, 0, -1, 293, 400, 0.05},
    {10322, "S350", UTS, 0, -1, 293, 470, 0.05},
    {10322, "S350", YS, 0, -1, 773.15, 0.35 * 411, 0.15},
    {10322, "S350", YS, 0, -1, 873.15, 0.18 * 411, 0.1},
    {10323, "S420", E, 0, -1, 293, 207, 0.03},
    {10323, "S420", YS, 0, -1, 293, 430, 0.05},
    {10323, "S420", UTS, 0, -1, 293, 490, 0.05},
    {10323, "S420", YS, 0, -1, 773.15, 0.35 * 435, 0.15},
    {10324, "G500", E, 0, -1, 773, 175, 0.05},
};

}  // namespace FeAlloysP162Handbook
