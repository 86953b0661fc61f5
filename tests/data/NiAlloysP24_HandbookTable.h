// Handbook values of Inconel X-750 (zDefineNiAlloysP24) in the storage units
// (g/cm3, W/cm-K, cal/g-K, ohm-m, GPa, MPa), at room temperature and one
// elevated temperature.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP24 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1871, "Inconel X-750", RHO, 0, 0, 293, 8.28, 0.01},
    {1871, "Inconel X-750", K, 0, 0, 294, 0.120, 0.05},
    {1871, "Inconel X-750", CP, 0, -1, 294, 0.103, 0.05},
    {1871, "Inconel X-750", RES, 0, 0, 294, 1.22e-6, 0.05},
    {1871, "Inconel X-750", E, 0, -1, 294, 213.7, 0.02},
    {1871, "Inconel X-750", E, 0, -1, 811, 182, 0.03},
    {1871, "Inconel X-750", G, 0, -1, 294, 82.7, 0.03},
    {1871, "Inconel X-750", UTS, 0, 0, 294, 1240, 0.05},
};

}  // namespace NiAlloysHandbookP24
