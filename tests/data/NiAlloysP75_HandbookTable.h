// Handbook values of AD730, AEREX 350, AF955 and Alloy 780
// (zDefineNiAlloysP75) in the storage units (g/cm3, 1/K, W/cm-K, GPa, MPa):
// the producers' densities, expansion coefficients, conductivity and moduli,
// and the tensile data of aged AD730 at room temperature and at 923 K.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP75 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {8973, "AD730", RHO, 0, -1, 293, 8.23, 0.005},     {8973, "AD730", MTE, 0, -1, 373, 12.4e-6, 0.05},
    {8973, "AD730", K, 0, -1, 293, 0.105, 0.1},        {8973, "AD730", UTS, 0, -1, 293, 1580, 0.03},
    {8973, "AD730", YS, 0, -1, 293, 1200, 0.05},       {8973, "AD730", YS, 0, -1, 923, 1080, 0.05},
    {3017, "AEREX 350", RHO, 0, -1, 293, 8.36, 0.005}, {3017, "AEREX 350", MTE, 0, -1, 366, 12.4e-6, 0.05},
    {3017, "AEREX 350", E, 0, -1, 293, 210, 0.03},     {3017, "AEREX 350", RES, 0, -1, 293, 1.18e-6, 0.05},
    {15068, "Alloy 780", RHO, 0, -1, 293, 8.25, 0.01}, {10240, "AF955", RHO, 0, -1, 293, 8.31, 0.01},
};

}  // namespace NiAlloysHandbookP75
