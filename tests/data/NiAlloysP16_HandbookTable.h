// Handbook values of Inconel 693 (zDefineNiAlloysP16) in the storage units
// (g/cm3, cal/g-K, ohm-m, GPa, MPa), at room temperature and one elevated
// temperature, for the shared handbook check; where the alloy has no
// published value the row is that of the nickel-chromium solid-solution
// alloys.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP16 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1863, "Inconel 693", RHO, 0, -1, 293, 7.77, 0.01},
    {1863, "Inconel 693", CP, 0, -1, 294, 0.105, 0.05},
    {1863, "Inconel 693", CP, 0, -1, 873, 0.130, 0.08},
    {1863, "Inconel 693", RES, 0, -1, 294, 1.17e-6, 0.03},
    {1863, "Inconel 693", E, 0, -1, 294, 200, 0.05},
    {1863, "Inconel 693", E, 0, -1, 873, 170, 0.08},
    {1863, "Inconel 693", NU, 0, -1, 294, 0.30, 0.05},
    {1863, "Inconel 693", UTS, 0, -1, 294, 800, 0.08},
    {1863, "Inconel 693", YS, 0, -1, 294, 400, 0.08},
};

}  // namespace NiAlloysHandbookP16
