// Handbook values of the aluminium bronzes C62400 and C62500
// (zDefineCuAlloysP39).
//
// Basis: Copper Development Association values.  C62400: 12 % IACS
// (1.44e-7 ohm-m), 34 Btu/(ft-h-F) (0.59 W/(cm-K)), 9.0e-6/F (16.2e-6/K)
// from 68 F to 572 F.  C62500: 10 % IACS (1.72e-7 ohm-m), 27 Btu/(ft-h-F)
// (0.47 W/(cm-K)).
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP39Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {9722, "UNS C62400", RES, 0, -1, 293, 1.44e-7, 0.01},
    {9722, "UNS C62400", K, 0, -1, 293, 0.59, 0.02},
    {9722, "UNS C62400", MTE, 0, -1, 573, 16.2e-6, 0.02},
    {9723, "UNS C62500", RES, 0, -1, 293, 1.72e-7, 0.01},
    {9723, "UNS C62500", K, 0, -1, 293, 0.47, 0.02},
};

}  // namespace CuAlloysP39Handbook
