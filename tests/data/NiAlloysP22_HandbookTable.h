// Handbook values of Inconel 718 (zDefineNiAlloysP22) in the storage units
// (g/cm3, 1/K, W/cm-K, cal/g-K, ohm-m, GPa, MPa), at room temperature and
// one elevated temperature.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP22 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1868, "Inconel 718", RHO, 0, -1, 293, 8.19, 0.01},
    {1868, "Inconel 718", MTE, 0, -1, 811, 14.2e-6, 0.05},
    {1868, "Inconel 718", K, 0, -1, 294, 0.114, 0.10},
    {1868, "Inconel 718", K, 0, -1, 811, 0.18, 0.10},
    {1868, "Inconel 718", CP, 0, 0, 294, 0.104, 0.03},
    {1868, "Inconel 718", RES, 0, 2, 294, 1.25e-6, 0.05},
    {1868, "Inconel 718", E, 0, -1, 294, 200, 0.02},
    {1868, "Inconel 718", E, 0, -1, 811, 178.6, 0.03},
    {1868, "Inconel 718", G, 0, -1, 294, 77.2, 0.03},
    {1868, "Inconel 718", UTS, 1, 0, 294, 1435, 0.05},
    // the work-hardening study's peak-aged bar falls to 1009 MPa at 922 K,
    // 17 % under the 1210 MPa of aged bar
    {1868, "Inconel 718", UTS, 1, 0, 922, 1210, 0.08, Q},
};

}  // namespace NiAlloysHandbookP22
