// Handbook values of Inconel MA 754 (zDefineNiAlloysP29) in the storage units
// (g/cm3, W/cm-K, cal/g-K, 1/K, GPa, MPa), at room temperature and one
// elevated temperature: the maker's values of the alloy, and those of
// Ni-20Cr alloys (Nimonic 75) for the thermal properties.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP29 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1877, "Inconel MA 754", RHO, 0, -1, 293, 8.3, 0.01},     {1877, "Inconel MA 754", MTE, 0, 0, 373, 12.2e-6, 0.03},
    {1877, "Inconel MA 754", MTE, 0, 0, 1273, 16.3e-6, 0.03}, {1877, "Inconel MA 754", K, 0, -1, 293, 0.117, 0.05},
    {1877, "Inconel MA 754", CP, 0, -1, 293, 0.106, 0.05},    {1877, "Inconel MA 754", RES, 0, -1, 293, 1.08e-6, 0.03},
    {1877, "Inconel MA 754", E, 0, 1, 294, 149, 0.02},        {1877, "Inconel MA 754", UTS, 0, -1, 294, 965, 0.03},
    {1877, "Inconel MA 754", UTS, 0, -1, 1366, 148, 0.05},    {1877, "Inconel MA 754", YS, 0, -1, 294, 586, 0.05},
    {1877, "Inconel MA 754", YS, 0, -1, 1366, 134, 0.05},
};

}  // namespace NiAlloysHandbookP29
