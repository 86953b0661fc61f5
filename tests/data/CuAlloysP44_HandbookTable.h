// Handbook values of the manganese bronzes C67400 and C67500
// (zDefineCuAlloysP44).
//
// Basis: Copper Development Association values.  C67400: 23 % IACS
// (7.50e-8 ohm-m).  C67500: 0.302 lb/in^3 (8.36 g/cm^3), 24 % IACS (7.18e-8
// ohm-m), 61 Btu/(ft-h-F) (1.056 W/(cm-K)) at 68 F, 11.8e-6/F (21.2e-6/K)
// from 68 F to 572 F.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP44Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {9729, "UNS C67400", RES, 0, -1, 293, 7.50e-8, 0.01},
    {9730, "UNS C67500", RHO, 0, -1, 293, 8.36, 0.005},
    {9730, "UNS C67500", RES, 0, -1, 293, 7.18e-8, 0.01},
    {9730, "UNS C67500", K, 0, -1, 293, 1.056, 0.02},
    {9730, "UNS C67500", MTE, 0, -1, 573, 21.2e-6, 0.02},
};

}  // namespace CuAlloysP44Handbook
