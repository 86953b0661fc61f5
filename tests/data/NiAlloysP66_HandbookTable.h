// Handbook values of IN-100 (zDefineNiAlloysP66) in the storage units
// (g/cm3, 1/K, W/cm-K, cal/g-K, ohm-m, GPa, MPa, per cent): density, mean
// expansion, conductivity, specific heat and modulus of the cast alloy at
// room temperature and above, and its as-cast tensile data.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP66 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1951, "IN-100", RHO, 0, -1, 293, 7.75, 0.005},
    {1951, "IN-100", MTE, 0, -1, 373, 13.0e-6, 0.06},
    {1951, "IN-100", MTE, 0, -1, 1255, 17.0e-6, 0.06},
    {1951, "IN-100", K, 0, -1, 293, 0.095, 0.08},
    {1951, "IN-100", CP, 0, -1, 293, 0.104, 0.05},
    {1951, "IN-100", E, 0, -1, 293, 215, 0.02},
    {1951, "IN-100", E, 0, -1, 1033, 184, 0.04},
    {1951, "IN-100", UTS, 0, -1, 293, 1014, 0.03},
    {1951, "IN-100", UTS, 0, -1, 1033, 1075, 0.05},
    {1951, "IN-100", YS, 0, -1, 293, 850, 0.03},
    {1951, "IN-100", DefinePropNames::PERCENT_ELONGATION, 0, -1, 293, 9, 0.15},
};

}  // namespace NiAlloysHandbookP66
