// Handbook values of the cupronickel C71500 (zDefineCuAlloysP48).
//
// Basis: Copper Development Association values.  0.323 lb/in^3 (8.94
// g/cm^3), 4.6 % IACS (3.75e-7 ohm-m) and 17 Btu/(ft-h-F) (0.294 W/(cm-K))
// at 68 F, 9.0e-6/F (16.2e-6/K) from 68 F to 572 F, a modulus of 22,000
// ksi (152 GPa).
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP48Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {797, "UNS C71500", RHO, 0, -1, 293, 8.94, 0.005},
    {797, "UNS C71500", RES, 0, 0, 293, 3.75e-7, 0.01},
    {797, "UNS C71500", K, 0, -1, 293, 0.294, 0.02},
    {797, "UNS C71500", MTE, 0, -1, 573, 16.2e-6, 0.02},
    {797, "UNS C71500", E, 0, -1, 293, 152, 0.02},
};

}  // namespace CuAlloysP48Handbook
