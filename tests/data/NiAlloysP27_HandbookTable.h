// Handbook values of Inconel G-3 (zDefineNiAlloysP27) in the storage units
// (g/cm3, W/cm-K, GPa, MPa), at room temperature.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP27 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1874, "Inconel G-3", RHO, 0, -1, 293, 8.30, 0.01},
    {1874, "Inconel G-3", K, 0, -1, 294, 0.100, 0.05},
    {1874, "Inconel G-3", E, 0, -1, 294, 199, 0.02},
    {1874, "Inconel G-3", UTS, 0, -1, 294, 690, 0.05},
    {1874, "Inconel G-3", YS, 0, -1, 294, 320, 0.05},
};

}  // namespace NiAlloysHandbookP27
