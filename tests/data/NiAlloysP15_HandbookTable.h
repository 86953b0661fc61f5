// Handbook values of Inconel 625LCF, 686 and 690 (zDefineNiAlloysP15) in the
// storage units (g/cm3, W/cm-K, cal/g-K, ohm-m, GPa, 1/K, MPa), at room
// temperature and one elevated temperature, for the shared handbook check.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP15 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {10299, "Inconel 625LCF", RHO, 0, -1, 293, 8.44, 0.01},
    {10299, "Inconel 625LCF", RHO, 0, -1, 811, 8.26, 0.01},
    // the source's mean coefficient to 93C, 13.7e-6 /K, lies 7 % above the
    // 12.8e-6 of the alloy 625 it is a grade of
    {10299, "Inconel 625LCF", MTE, 0, -1, 366, 12.8e-6, 0.04, Q},
    {10299, "Inconel 625LCF", MTE, 0, -1, 811, 14.0e-6, 0.04},
    {10299, "Inconel 625LCF", CP, 0, -1, 294, 0.098, 0.03},
    {10299, "Inconel 625LCF", CP, 0, -1, 811, 0.128, 0.03},
    {10299, "Inconel 625LCF", RES, 0, 0, 294, 1.29e-6, 0.03},
    {10299, "Inconel 625LCF", E, 0, -1, 294, 207.5, 0.02},
    {10299, "Inconel 625LCF", E, 0, -1, 811, 178.6, 0.02},
    {10299, "Inconel 625LCF", G, 0, -1, 294, 81.4, 0.02},
    {10299, "Inconel 625LCF", NU, 0, -1, 294, 0.278, 0.03},
    {10299, "Inconel 625LCF", UTS, 0, 0, 294, 965, 0.05},
    {10299, "Inconel 625LCF", YS, 0, 0, 294, 450, 0.08},
    {1861, "Inconel 686", RHO, 0, -1, 293, 8.73, 0.01},
    {1861, "Inconel 686", MTE, 0, -1, 366, 12.0e-6, 0.04},
    {1861, "Inconel 686", CP, 0, 0, 294, 0.089, 0.03},
    {1861, "Inconel 686", RES, 0, -1, 294, 1.24e-6, 0.03},
    {1861, "Inconel 686", E, 0, -1, 294, 207, 0.02},
    {1861, "Inconel 686", E, 0, -1, 811, 178, 0.03},
    // Poisson's ratio from the source's E and G, 0.34 at room temperature,
    // above the 0.30 of nickel-chromium-molybdenum alloys
    {1861, "Inconel 686", NU, 0, -1, 294, 0.30, 0.05, Q},
    {1861, "Inconel 686", UTS, 0, -1, 294, 725, 0.05},
    {1861, "Inconel 686", YS, 0, -1, 294, 365, 0.08},
    {1862, "Inconel 690", RHO, 0, -1, 293, 8.19, 0.01},
    {1862, "Inconel 690", CP, 0, 0, 294, 0.1076, 0.03},
    {1862, "Inconel 690", RES, 0, -1, 294, 1.148e-6, 0.03},
    {1862, "Inconel 690", E, 0, -1, 294, 211, 0.03},
    {1862, "Inconel 690", E, 0, -1, 811, 176, 0.03},
    {1862, "Inconel 690", NU, 0, -1, 294, 0.30, 0.05},
    {1862, "Inconel 690", UTS, 0, -1, 294, 725, 0.05},
    {1862, "Inconel 690", YS, 0, -1, 294, 348, 0.05},
};

}  // namespace NiAlloysHandbookP15
