// Handbook values of 718 Plus (zDefineNiAlloysP74) in the storage units
// (g/cm3, 1/K, W/cm-K, cal/g-K, GPa, MPa): the producer's density,
// expansion, conductivity, specific heat and moduli, and the tensile data of
// aged sheet and plate at room temperature and at one elevated temperature.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP74 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {2962, "718 Plus", RHO, 0, -1, 293, 8.21, 0.005},  {2962, "718 Plus", MTE, 0, -1, 366, 12.6e-6, 0.05},
    {2962, "718 Plus", K, 0, -1, 293, 0.101, 0.1},     {2962, "718 Plus", CP, 0, 0, 293, 0.104, 0.05},
    {2962, "718 Plus", E, 0, 0, 293, 200, 0.03},       {2962, "718 Plus", E, 0, 0, 700, 181, 0.03},
    {2962, "718 Plus", G, 0, 0, 293, 78, 0.03},        {2962, "718 Plus", UTS, 0, 0, 293, 1400, 0.05},
    {2962, "718 Plus", YS, 0, 0, 293, 1040, 0.1},      {2962, "718 Plus", UTS, 0, 0, 950, 1180, 0.05},
    {2962, "718 Plus", UTS, 0, 1, 296.15, 1480, 0.03}, {2962, "718 Plus", YS, 0, 1, 296.15, 1100, 0.05},
};

}  // namespace NiAlloysHandbookP74
