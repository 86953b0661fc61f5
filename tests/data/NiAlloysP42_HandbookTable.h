// Handbook values of Nimonic PE16 (zDefineNiAlloysP42) in the storage units
// (g/cm3, W/cm-K, cal/g-K, ohm-m, 1/K, GPa, MPa), at room temperature and one
// elevated temperature: the maker's density, resistivity and modulus (8.0
// g/cm3, 1.10e-6 ohm-m, 199 GPa) and the values of the iron-nickel-chromium
// age-hardened alloys.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP42 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1907, "Nimonic PE16", RHO, 0, -1, 293, 8.0, 0.02},
    {1907, "Nimonic PE16", MTE, 0, -1, 373, 13.5e-6, 0.05},
    {1907, "Nimonic PE16", K, 0, -1, 293, 0.117, 0.08},
    {1907, "Nimonic PE16", CP, 0, -1, 293, 0.11, 0.08},
    {1907, "Nimonic PE16", RES, 0, -1, 293, 1.10e-6, 0.03},
    {1907, "Nimonic PE16", E, 0, -1, 293, 199, 0.03},
    {1907, "Nimonic PE16", E, 0, -1, 873, 165, 0.05},
    {1907, "Nimonic PE16", UTS, 0, 0, 293, 880, 0.1},
};

}  // namespace NiAlloysHandbookP42
