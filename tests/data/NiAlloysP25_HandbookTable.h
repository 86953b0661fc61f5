// Handbook values of Inconel 751 (zDefineNiAlloysP25) in the storage units
// (g/cm3, GPa, MPa), at room temperature and one elevated temperature; where
// the alloy has no value in the handbooks the row is that of alloy X-750,
// of which it is a variant.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP25 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1872, "Inconel 751", RHO, 0, -1, 293, 8.22, 0.015},
    {1872, "Inconel 751", E, 0, -1, 294, 214, 0.02},
    {1872, "Inconel 751", E, 0, -1, 811, 180, 0.03},
    // the data sheet's shear modulus, 76 GPa, gives with E a Poisson's
    // ratio of 0.395, above the 0.29 of the X-750 class
    {1872, "Inconel 751", NU, 0, -1, 294, 0.29, 0.05, S},
};

}  // namespace NiAlloysHandbookP25
