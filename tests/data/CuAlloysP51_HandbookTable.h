// Handbook values of the nickel silvers C76400 and C77000 and the leaded
// nickel silver C78200 (zDefineCuAlloysP51).
//
// Basis: Copper Development Association values.  C77000: 0.314 lb/in^3
// (8.70 g/cm^3), 5.5 % IACS (3.135e-7 ohm-m), 17 Btu/(ft-h-F) (0.294
// W/(cm-K)) at 68 F, 9.3e-6/F (16.7e-6/K) from 68 F to 572 F, a modulus
// of 18,000 ksi (124 GPa).  C78200: 0.313 lb/in^3 (8.66 g/cm^3), 10 %
// IACS (1.72e-7 ohm-m).  C76400, whose nickel and zinc are those of
// C75200: that grade's 0.316 lb/in^3 (8.75 g/cm^3), 6 % IACS (2.87e-7
// ohm-m) and 19 Btu/(ft-h-F) (0.329 W/(cm-K)).
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP51Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {12449, "UNS C76400", RHO, 0, -1, 293, 8.75, 0.005},
    {12449, "UNS C76400", RES, 0, -1, 293, 2.87e-7, 0.01},
    {12449, "UNS C76400", K, 0, -1, 293, 0.329, 0.02},
    {9743, "UNS C77000", RHO, 0, -1, 293, 8.70, 0.005},
    {9743, "UNS C77000", RES, 0, -1, 293, 3.135e-7, 0.01},
    {9743, "UNS C77000", K, 0, 0, 293, 0.294, 0.02},
    {9743, "UNS C77000", MTE, 0, -1, 573, 16.7e-6, 0.02},
    {9743, "UNS C77000", E, 0, -1, 293, 124, 0.03},
    {9744, "UNS C78200", RHO, 0, -1, 293, 8.66, 0.005},
    {9744, "UNS C78200", RES, 0, -1, 293, 1.72e-7, 0.01},
};

}  // namespace CuAlloysP51Handbook
