// Handbook values of Inconel C-276 (zDefineNiAlloysP26) in the storage units
// (g/cm3, W/cm-K, cal/g-K, ohm-m, 1/K, GPa, MPa), at room temperature and
// one elevated temperature.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP26 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1875, "Inconel C-276", RHO, 0, -1, 293, 8.89, 0.01},
    {1875, "Inconel C-276", K, 0, -1, 294, 0.098, 0.05},
    {1875, "Inconel C-276", CP, 0, -1, 294, 0.102, 0.03},
    {1875, "Inconel C-276", RES, 0, -1, 294, 1.23e-6, 0.05},
    // the data sheet's mean expansion between 20 and 100 C gives 12.2e-6 at
    // 366 K, 9 % over the 11.2e-6 the handbooks give for 24 to 93 C
    {1875, "Inconel C-276", MTE, 0, -1, 366, 11.2e-6, 0.05, Q},
    {1875, "Inconel C-276", E, 0, -1, 294, 205, 0.02},
    {1875, "Inconel C-276", E, 0, -1, 811, 180, 0.03},
    {1875, "Inconel C-276", UTS, 2, 0, 294, 790, 0.05},
    {1875, "Inconel C-276", YS, 2, 0, 294, 355, 0.05},
};

}  // namespace NiAlloysHandbookP26
