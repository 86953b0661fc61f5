// Handbook values of the copper-nickel C70400 (zDefineCuAlloysP46).
//
// Basis: Copper Development Association values.  0.323 lb/in^3 (8.94
// g/cm^3), 14.8 % IACS (1.17e-7 ohm-m), 37 Btu/(ft-h-F) (0.640 W/(cm-K))
// at 68 F.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP46Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {9734, "UNS C70400", RHO, 0, -1, 293, 8.94, 0.005},
    {9734, "UNS C70400", RES, 0, -1, 293, 1.17e-7, 0.01},
    {9734, "UNS C70400", K, 0, -1, 293, 0.640, 0.02},
};

}  // namespace CuAlloysP46Handbook
