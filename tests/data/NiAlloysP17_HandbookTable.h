// Handbook values of Inconel 700 (zDefineNiAlloysP17) in the storage units
// (g/cm3, W/cm-K, GPa, MPa) at room temperature, for the shared handbook
// check; where the alloy has no value in the handbooks the row is that of the
// aged cobalt-bearing nickel superalloys.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP17 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1864, "Inconel 700", RHO, 0, -1, 293, 8.17, 0.01},
    {1864, "Inconel 700", K, 0, -1, 294, 0.115, 0.10},
    {1864, "Inconel 700", E, 0, -1, 294, 215, 0.05},
    {1864, "Inconel 700", UTS, 0, 0, 294, 1170, 0.08},
    {1864, "Inconel 700", YS, 0, 0, 294, 770, 0.10},
    {1864, "Inconel 700", UTS, 0, 0, 1089, 700, 0.10},
};

}  // namespace NiAlloysHandbookP17
