// Handbook values of Inconel 713C (zDefineNiAlloysP20) in the storage units
// (g/cm3, 1/K, W/cm-K, cal/g-K, GPa, MPa), at room temperature and one
// elevated temperature.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP20 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1867, "Inconel 713C", RHO, 0, -1, 293, 7.91, 0.01},
    // the aluminide study's expansion gives a mean coefficient of 13.4e-6
    // from 293 to 366 K, 26 % above the cast alloy's 10.6e-6
    {1867, "Inconel 713C", MTE, 0, -1, 366, 10.6e-6, 0.05, Q},
    {1867, "Inconel 713C", MTE, 0, -1, 811, 13.7e-6, 0.05},
    {1867, "Inconel 713C", K, 0, -1, 294, 0.108, 0.10},
    {1867, "Inconel 713C", CP, 0, -1, 294, 0.100, 0.05},
    {1867, "Inconel 713C", E, 0, -1, 294, 206, 0.02},
    {1867, "Inconel 713C", E, 0, -1, 811, 180.6, 0.03},
    {1867, "Inconel 713C", UTS, 0, -1, 294, 850, 0.05},
    {1867, "Inconel 713C", YS, 0, -1, 294, 740, 0.05},
};

}  // namespace NiAlloysHandbookP20
