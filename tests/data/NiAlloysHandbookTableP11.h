// Handbook values of Inconel 600 (zDefineNiAlloysP11) in the storage units
// (g/cm3, W/cm-K, cal/g-K, cm2/s, ohm-m, GPa, 1/K, MPa), at room temperature
// and one elevated temperature, for the shared handbook check.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP11 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    // the NPL lot's density follows from its own room-temperature density,
    // 8.34 g/cm3, 1.5 % under the handbook's 8.47
    {1856, "Inconel 600", RHO, 0, -1, 293, 8.47, 0.01, DQ, DefinePropNames::DL_L},
    {1856, "Inconel 600", MTE, 0, -1, 373, 13.3e-6, 0.05},
    {1856, "Inconel 600", MTE, 0, -1, 873, 14.9e-6, 0.05},
    {1856, "Inconel 600", K, 0, 0, 293, 0.149, 0.03},
    {1856, "Inconel 600", K, 0, 0, 873, 0.239, 0.04},
    {1856, "Inconel 600", K, 0, 1, 1073, 0.275, 0.04},
    {1856, "Inconel 600", CP, 0, -1, 293, 0.106, 0.03},
    {1856, "Inconel 600", CP, 0, -1, 873, 0.138, 0.05},
    {1856, "Inconel 600", DIF, 0, 0, 293, 0.040, 0.05},
    {1856, "Inconel 600", RES, 0, -1, 293, 1.03e-6, 0.03},
    {1856, "Inconel 600", RES, 0, -1, 1073, 1.13e-6, 0.04},
    {1856, "Inconel 600", E, 0, -1, 293, 207, 0.04},
    {1856, "Inconel 600", E, 0, -1, 873, 180, 0.04},
    {1856, "Inconel 600", G, 0, -1, 293, 78, 0.06},
    {1856, "Inconel 600", NU, 0, -1, 293, 0.31, 0.05},
    {1856, "Inconel 600", UTS, 0, 1, 293, 655, 0.08},
    {1856, "Inconel 600", UTS, 0, 0, 811, 550, 0.10},
    {1856, "Inconel 600", YS, 0, 0, 293, 275, 0.10},
    {1856, "Inconel 600", YS, 1, 0, 293, 830, 0.10},
};

}  // namespace NiAlloysHandbookP11
