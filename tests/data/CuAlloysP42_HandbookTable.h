// Handbook values of the aluminium-silicon bronze C64200
// (zDefineCuAlloysP42).
//
// Basis: Copper Development Association values.  0.278 lb/in^3 (7.69
// g/cm^3), 26 Btu/(ft-h-F) (0.45 W/(cm-K)) at 68 F, 10.0e-6/F (18.0e-6/K)
// from 68 F to 572 F.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP42Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {9725, "UNS C64200", RHO, 0, -1, 293, 7.69, 0.005},
    {9725, "UNS C64200", K, 0, -1, 293, 0.45, 0.02},
    {9725, "UNS C64200", MTE, 0, -1, 573, 18.0e-6, 0.02},
};

}  // namespace CuAlloysP42Handbook
