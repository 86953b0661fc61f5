// Handbook values of EP741NP, LSHR, Incoloy 807 and Incoloy 825
// (zDefineNiAlloysP35) in the storage units (g/cm3, W/cm-K, cal/g-K, cm2/s,
// ohm-m, 1/K, GPa, MPa), at room temperature and one elevated temperature.
// EP741NP's diffusivity is its source's own: near 450 K about 0.06 cm2/s, twice
// what its conductivity, specific heat and density give.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP35 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {14918, "EP741NP", RHO, 0, 0, 293, 8.35, 0.01},
    {14918, "EP741NP", UTS, 0, -1, 293.15, 1420, 0.05},
    {14918, "EP741NP", K, 0, 0, 293, 0.095, 0.10},
    {14918, "EP741NP", MTE, 0, 0, 873, 14.0e-6, 0.05},
    {14918, "EP741NP", DIF, 0, 0, 450, 0.030, 0.20, Q, -1, "twice k / (rho cp) near 450 K"},
    {10325, "LSHR disk alloy", RHO, 0, 0, 293, 8.33, 0.01},
    {10325, "LSHR disk alloy", MTE, 0, 0, 1073, 14.6e-6, 0.05},
    {10325, "LSHR disk alloy", K, 0, 2, 293, 0.100, 0.10},
    {10325, "LSHR disk alloy", CP, 0, 0, 293, 0.102, 0.05},
    {10325, "LSHR disk alloy", E, 0, -1, 293, 224, 0.03},
    {10325, "LSHR disk alloy", UTS, 0, 0, 293, 1600, 0.05},
    {10325, "LSHR disk alloy", YS, 0, 0, 922, 1060, 0.05},
    {1891, "Incoloy 807", RHO, 0, -1, 293, 8.28, 0.01},
    {1891, "Incoloy 807", MTE, 0, -1, 373, 14.2e-6, 0.05},
    {1891, "Incoloy 807", E, 0, -1, 293, 199, 0.03},
    {1891, "Incoloy 807", UTS, 0, -1, 293, 670, 0.07},
    {1892, "Incoloy 825", RHO, 0, -1, 293, 8.14, 0.01},
    {1892, "Incoloy 825", MTE, 0, -1, 373, 14.0e-6, 0.03},
    {1892, "Incoloy 825", K, 0, -1, 293, 0.111, 0.05},
    {1892, "Incoloy 825", CP, 0, -1, 293.15, 0.105, 0.03},
    {1892, "Incoloy 825", RES, 0, -1, 293, 1.13e-6, 0.03},
    {1892, "Incoloy 825", E, 0, -1, 293, 196, 0.02},
    {1892, "Incoloy 825", G, 0, -1, 293, 75.9, 0.02},
    {1892, "Incoloy 825", UTS, 0, -1, 293, 690, 0.05},
    {1892, "Incoloy 825", YS, 0, -1, 293, 310, 0.05},
    {1892, "Incoloy 825", UTS, 0, -1, 811, 600, 0.07},
};

}  // namespace NiAlloysHandbookP35
