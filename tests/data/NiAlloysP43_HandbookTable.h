// Handbook values of Nimonic PK33 (zDefineNiAlloysP43) in the storage units
// (g/cm3, W/cm-K, cal/g-K, ohm-m, 1/K, GPa, MPa), at room temperature and one
// elevated temperature: the maker's density and resistivity (8.21 g/cm3,
// 1.26e-6 ohm-m) and the values of the age-hardened nickel-chromium-cobalt
// alloys.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP43 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1908, "Nimonic PK33", RHO, 0, 0, 293, 8.21, 0.01},
    {1908, "Nimonic PK33", RHO, 0, 1, 1073, 7.98, 0.02},
    {1908, "Nimonic PK33", MTE, 0, 1, 773, 13.3e-6, 0.08},
    {1908, "Nimonic PK33", K, 0, -1, 293, 0.113, 0.08},
    {1908, "Nimonic PK33", CP, 0, -1, 293, 0.103, 0.08},
    {1908, "Nimonic PK33", RES, 0, -1, 293, 1.26e-6, 0.05},
    {1908, "Nimonic PK33", E, 0, 0, 293, 220, 0.05},
    {1908, "Nimonic PK33", UTS, 0, 0, 293, 1150, 0.1},
};

}  // namespace NiAlloysHandbookP43
