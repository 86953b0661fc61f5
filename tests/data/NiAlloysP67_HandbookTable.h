// Handbook values of IN-162 (zDefineNiAlloysP67) in the storage units
// (g/cm3, 1/K, GPa, MPa, per cent): density, mean expansion and modulus of
// the cast alloy, and its as-cast tensile data at room temperature and
// 1200 F.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP67 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1952, "IN-162", RHO, 0, -1, 293, 7.75, 0.005},
    {1952, "IN-162", MTE, 0, -1, 1033, 15.0e-6, 0.05},
    {1952, "IN-162", E, 0, -1, 293, 197, 0.02},
    {1952, "IN-162", UTS, 0, -1, 293, 1006, 0.03},
    {1952, "IN-162", UTS, 0, -1, 922, 1090, 0.03},
    {1952, "IN-162", YS, 0, -1, 293, 815, 0.03},
    {1952, "IN-162", DefinePropNames::PERCENT_ELONGATION, 0, -1, 293, 7, 0.15},
};

}  // namespace NiAlloysHandbookP67
