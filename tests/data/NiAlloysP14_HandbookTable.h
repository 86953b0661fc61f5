// Handbook values of Inconel 625 (zDefineNiAlloysP14) in the storage units
// (g/cm3, W/cm-K, cal/g-K, cm2/s, ohm-m, GPa, 1/K, MPa), at room temperature
// and one elevated temperature, for the shared handbook check.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP14 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1860, "Inconel 625", RHO, 0, -1, 293, 8.44, 0.01},
    {1860, "Inconel 625", MTE, 0, -1, 366, 12.8e-6, 0.04},
    {1860, "Inconel 625", MTE, 0, -1, 811, 14.0e-6, 0.04},
    {1860, "Inconel 625", K, 0, 0, 294, 0.098, 0.03},
    // the quoted conductivity runs up to 7 % above the producer's 0.175 at
    // 538C; its note gives 10 % between its two sources
    {1860, "Inconel 625", K, 0, 0, 811, 0.175, 0.08},
    {1860, "Inconel 625", CP, 0, 0, 294, 0.098, 0.03},
    {1860, "Inconel 625", CP, 0, 0, 811, 0.128, 0.03},
    {1860, "Inconel 625", DIF, 0, 0, 294, 0.0283, 0.05},
    {1860, "Inconel 625", RES, 0, -1, 294, 1.29e-6, 0.03},
    {1860, "Inconel 625", RES, 0, -1, 811, 1.34e-6, 0.04},
    {1860, "Inconel 625", E, 0, -1, 294, 207.5, 0.02},
    {1860, "Inconel 625", E, 0, -1, 811, 178.6, 0.02},
    {1860, "Inconel 625", G, 0, -1, 294, 81.4, 0.03},
    {1860, "Inconel 625", G, 0, -1, 811, 68.3, 0.03},
    {1860, "Inconel 625", NU, 0, -1, 294, 0.278, 0.05},
    {1860, "Inconel 625", UTS, 0, 1, 294, 930, 0.05},
    {1860, "Inconel 625", UTS, 0, 1, 922, 827, 0.05},
    {1860, "Inconel 625", UTS, 0, 0, 294, 827, 0.05},
    {1860, "Inconel 625", YS, 0, 1, 294, 490, 0.05},
    {1860, "Inconel 625", YS, 0, 1, 922, 400, 0.08},
    {1860, "Inconel 625", YS, 0, 0, 294, 345, 0.05},
    {1860, "Inconel 625", DefinePropNames::PERCENT_ELONGATION, 0, 1, 294, 50, 0.10},
};

}  // namespace NiAlloysHandbookP14
