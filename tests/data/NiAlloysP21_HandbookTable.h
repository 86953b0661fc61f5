// Handbook values of Inconel 713LC (zDefineNiAlloysP21) in the storage units
// (g/cm3, 1/K, cal/g-K, GPa), at room temperature and one elevated
// temperature; its physical data are those of Inconel 713C.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP21 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    // the density is that of Inconel 713C, 7.91, 1.1 % under the low-carbon
    // grade's 8.00
    {10256, "Inconel 713LC", RHO, 0, -1, 293, 8.00, 0.005, Q},
    {10256, "Inconel 713LC", MTE, 0, -1, 811, 13.7e-6, 0.05},
    {10256, "Inconel 713LC", CP, 0, -1, 294, 0.100, 0.05},
    {10256, "Inconel 713LC", E, 0, -1, 294, 206, 0.03},
    {10256, "Inconel 713LC", E, 0, -1, 811, 180.6, 0.03},
};

}  // namespace NiAlloysHandbookP21
