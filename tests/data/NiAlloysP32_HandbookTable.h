// Handbook values of the CMSX alloys and PWA 1480 (zDefineNiAlloysP32) in the
// storage units (g/cm3, W/cm-K, 1/K, GPa, MPa), at room temperature and one
// elevated temperature.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP32 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {8931, "CMSX-4 Plus", RHO, 0, -1, 293, 8.93, 0.01}, {14920, "CMSX-6", RHO, 0, -1, 293, 7.98, 0.01},
    {1883, "CMSX-7", YS, 0, 0, 294, 930, 0.05},         {1884, "CMSX-8", E, 0, 0, 294, 130, 0.03},
    {1884, "CMSX-8", YS, 0, -1, 1033, 1000, 0.05},      {3363, "CMSX-10", RHO, 0, -1, 293, 9.05, 0.01},
    {3363, "CMSX-10", MTE, 0, -1, 1073, 14.5e-6, 0.03}, {1885, "CMSX-486", YS, 0, 0, 294, 880, 0.05},
    {1887, "PWA 1480", RHO, 0, -1, 293, 8.70, 0.01},    {1887, "PWA 1480", E, 0, -1, 294, 125, 0.03},
    {1887, "PWA 1480", E, 0, -1, 1073, 104, 0.04},      {1887, "PWA 1480", YS, 0, 0, 294, 895, 0.05},
    {1887, "PWA 1480", UTS, 0, 0, 294, 1130, 0.05},
};

}  // namespace NiAlloysHandbookP32
