// Handbook values of the aluminium bronzes C63200 and C63800
// (zDefineCuAlloysP41).
//
// Basis: Copper Development Association values.  C63200: 0.276 lb/in^3
// (7.64 g/cm^3), 7 % IACS (2.46e-7 ohm-m), 9.0e-6/F (16.2e-6/K) from 68 F
// to 572 F.  C63800: 10 % IACS (1.72e-7 ohm-m).
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP41Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {790, "UNS C63200", RHO, 0, -1, 293, 7.64, 0.005},
    {790, "UNS C63200", RES, 0, -1, 293, 2.46e-7, 0.01},
    {790, "UNS C63200", MTE, 0, -1, 573, 16.2e-6, 0.02},
    {791, "UNS C63800", RES, 0, -1, 293, 1.72e-7, 0.01},
};

}  // namespace CuAlloysP41Handbook
