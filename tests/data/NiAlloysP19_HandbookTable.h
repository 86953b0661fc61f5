// Handbook values of Inconel 706 (zDefineNiAlloysP19) in the storage units
// (g/cm3, 1/K, W/cm-K, cal/g-K, ohm-m, GPa, MPa), at room temperature and
// one elevated temperature; where the alloy has no value in the handbooks
// the row is that of the precipitation-hardened nickel-iron-chromium alloys.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP19 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1866, "Inconel 706", RHO, 0, -1, 293, 8.05, 0.01},
    {1866, "Inconel 706", MTE, 0, -1, 366, 14.2e-6, 0.05},
    {1866, "Inconel 706", MTE, 0, -1, 811, 15.5e-6, 0.05},
    {1866, "Inconel 706", K, 0, 0, 294, 0.125, 0.05},
    {1866, "Inconel 706", K, 0, 0, 811, 0.21, 0.10},
    {1866, "Inconel 706", CP, 0, 0, 294, 0.106, 0.03},
    {1866, "Inconel 706", RES, 0, -1, 294, 9.83e-7, 0.03},
    {1866, "Inconel 706", E, 0, -1, 294, 210, 0.02},
    {1866, "Inconel 706", E, 0, -1, 811, 180, 0.03},
    // Poisson's ratio from the data sheet's E and G, 0.38 at room
    // temperature, above the 0.30 of the nickel alloys
    {1866, "Inconel 706", NU, 0, -1, 294, 0.30, 0.05, Q},
    {1866, "Inconel 706", UTS, 0, 0, 294, 1240, 0.05},
    {1866, "Inconel 706", YS, 0, 0, 294, 1000, 0.05},
};

}  // namespace NiAlloysHandbookP19
