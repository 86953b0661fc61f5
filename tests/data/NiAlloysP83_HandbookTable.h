// Handbook values of the alloys of zDefineNiAlloysP83 in the storage units
// (g/cm3, cal/g-K, GPa, MPa, %): Colmonoy 6's density, CX2MW against wrought
// Hastelloy C-22 (density, specific heat, modulus at room temperature and
// 873 K to 1073 K) and CY40 against the cast nickel-chromium-iron alloys,
// with the wider tolerance of a class.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP83 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

constexpr int EL = DefinePropNames::PERCENT_ELONGATION;

const Case CASES[] = {
    {14904, "Colmonoy 6", RHO, 0, 0, 293, 7.80, 0.02}, {9653, "CX2MW", RHO, 0, -1, 293, 8.69, 0.01},
    {9653, "CX2MW", CP, 0, -1, 293, 0.099, 0.05},      {9653, "CX2MW", CP, 0, -1, 873, 0.120, 0.08},
    {9653, "CX2MW", E, 0, -1, 293, 206, 0.03},         {9653, "CX2MW", E, 0, -1, 1073, 169, 0.06},
    {9654, "CY40", UTS, 0, -1, 293, 550, 0.15},        {9654, "CY40", EL, 0, -1, 293, 40, 0.25},
};

}  // namespace NiAlloysHandbookP83
