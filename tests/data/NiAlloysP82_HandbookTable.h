// Handbook values of Waspaloy (zDefineNiAlloysP82) in the storage units
// (g/cm3, 1/K, W/cm-K, cal/g-K, GPa, MPa): its density, mean expansion,
// conductivity, specific heat, modulus and the tensile data of heat-treated
// material at room temperature and at 922 K to 1073 K.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP82 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1964, "Waspaloy", RHO, 0, -1, 293, 8.19, 0.01}, {1964, "Waspaloy", MTE, 0, -1, 811, 13.9e-6, 0.05},
    {1964, "Waspaloy", K, 0, 0, 293, 0.107, 0.08},   {1964, "Waspaloy", K, 0, 0, 1073, 0.21, 0.10},
    {1964, "Waspaloy", CP, 0, -1, 293, 0.100, 0.08}, {1964, "Waspaloy", E, 0, -1, 293, 213, 0.03},
    {1964, "Waspaloy", E, 0, -1, 1073, 172, 0.05},   {1964, "Waspaloy", UTS, 0, -1, 293, 1276, 0.05},
    {1964, "Waspaloy", UTS, 0, -1, 922, 1117, 0.06}, {1964, "Waspaloy", YS, 0, -1, 293, 795, 0.06},
    {1964, "Waspaloy", YS, 0, -1, 1033, 675, 0.08},
};

}  // namespace NiAlloysHandbookP82
