// Handbook values of Inconel 718SPF, 725 and 740 / 740H (zDefineNiAlloysP23)
// in the storage units (g/cm3, W/cm-K, cal/g-K, GPa, MPa), at room
// temperature and one elevated temperature.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP23 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {9266, "Inconel 718SPF", RHO, 0, -1, 293, 8.19, 0.01},
    {9266, "Inconel 718SPF", E, 0, -1, 294, 200, 0.02},
    {9266, "Inconel 718SPF", E, 0, -1, 811, 178.6, 0.03},
    // the data sheet's density of the age-hardened alloy starts from 8.13 at
    // 293 K, 2.2 % under its 8.31
    {1869, "Inconel 725", RHO, 0, -1, 293, 8.31, 0.01, Q},
    {1869, "Inconel 725", K, 0, 0, 294, 0.106, 0.05},
    {1869, "Inconel 725", E, 0, -1, 294, 204, 0.02},
    {1869, "Inconel 725", UTS, 0, -1, 294, 1260, 0.05},
    {1870, "Inconel 740 / Inconel 740H", RHO, 0, -1, 293, 8.05, 0.01},
    {1870, "Inconel 740 / Inconel 740H", K, 0, -1, 294, 0.102, 0.05},
    {1870, "Inconel 740 / Inconel 740H", CP, 0, -1, 294, 0.107, 0.03},
    {1870, "Inconel 740 / Inconel 740H", E, 0, -1, 294, 221, 0.02},
    {1870, "Inconel 740 / Inconel 740H", E, 0, -1, 1073, 175, 0.05},
};

}  // namespace NiAlloysHandbookP23
