// Handbook values of IN-738 (zDefineNiAlloysP68) in the storage units
// (g/cm3, 1/K, W/cm-K, GPa, MPa): density, mean expansion, conductivity and
// modulus of the cast, solution-annealed and aged alloy, and its short-time
// tensile data at room temperature and 1400 F.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP68 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1953, "IN-738", RHO, 0, -1, 293, 8.11, 0.005},    {1953, "IN-738", MTE, 0, -1, 373, 11.6e-6, 0.05},
    {1953, "IN-738", MTE, 0, -1, 1033, 14.6e-6, 0.05}, {1953, "IN-738", K, 0, 0, 1073, 0.22, 0.08},
    {1953, "IN-738", E, 0, -1, 293, 201, 0.02},        {1953, "IN-738", UTS, 0, -1, 293, 1095, 0.03},
    {1953, "IN-738", YS, 0, -1, 293, 950, 0.03},       {1953, "IN-738", UTS, 0, -1, 1033, 965, 0.08},
};

}  // namespace NiAlloysHandbookP68
