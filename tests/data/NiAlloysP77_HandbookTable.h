// Handbook values of LEK94 and M-22 (zDefineNiAlloysP77) in the storage
// units (g/cm3, 1/K, MPa): the densities, the expansion of cast M-22 and its
// tensile data at room temperature and at 1144 K, all as their sources give
// them.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP77 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {3364, "LEK94", RHO, 0, -1, 293, 8.33, 0.02},   {1955, "M-22", RHO, 0, -1, 293, 8.63, 0.01},
    {1955, "M-22", MTE, 0, -1, 366, 12.4e-6, 0.05}, {1955, "M-22", UTS, 0, -1, 293, 730, 0.05},
    {1955, "M-22", YS, 0, -1, 293, 685, 0.05},      {1955, "M-22", UTS, 0, -1, 1144, 883, 0.05},
};

}  // namespace NiAlloysHandbookP77
