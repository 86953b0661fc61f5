// Handbook values of Nimonic 81 and Nimonic 86 (zDefineNiAlloysP39) in the
// storage units (g/cm3, W/cm-K, cal/g-K, ohm-m, 1/K, GPa, MPa), at room
// temperature and one elevated temperature.  Every set of the class is its
// sources' own.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP39 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1900, "Nimonic 81", RHO, 0, 0, 293, 8.06, 0.01},
    {1900, "Nimonic 81", RHO, 0, 1, 1073, 7.8, 0.02},
    {1900, "Nimonic 81", MTE, 0, 1, 773, 13.6e-6, 0.05},
    {1900, "Nimonic 81", K, 0, 0, 293, 0.109, 0.05},
    {1900, "Nimonic 81", K, 0, 0, 873, 0.19, 0.1},
    {1900, "Nimonic 81", CP, 0, 0, 293, 0.109, 0.05},
    {1900, "Nimonic 81", RES, 0, -1, 293, 1.27e-6, 0.03},
    {1900, "Nimonic 81", E, 1, -1, 293, 200, 0.05},
    {1900, "Nimonic 81", G, 0, -1, 293, 80, 0.05},
    {1900, "Nimonic 81", UTS, 0, -1, 293, 1060, 0.05},
    {1900, "Nimonic 81", YS, 0, -1, 293, 620, 0.08},
    {1901, "Nimonic 86", RHO, 0, -1, 293, 8.54, 0.01},
    {1901, "Nimonic 86", MTE, 0, -1, 773, 13.5e-6, 0.05},
    {1901, "Nimonic 86", E, 0, -1, 293, 210, 0.03},
    {1901, "Nimonic 86", E, 0, -1, 1073, 160, 0.05},
    {1901, "Nimonic 86", UTS, 0, 1, 293, 880, 0.05},
    {1901, "Nimonic 86", YS, 0, 1, 293, 430, 0.1},
};

}  // namespace NiAlloysHandbookP39
