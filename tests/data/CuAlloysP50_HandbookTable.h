// Handbook values of the nickel silvers C75200, C75400 and C75700 and the
// leaded nickel silver C76390 (zDefineCuAlloysP50).
//
// Basis: Copper Development Association values.  C75200: 0.316 lb/in^3
// (8.75 g/cm^3), 6 % IACS (2.87e-7 ohm-m), 19 Btu/(ft-h-F) (0.329
// W/(cm-K)) at 68 F, 9.0e-6/F (16.2e-6/K) from 68 F to 572 F, a modulus
// of 18,000 ksi (124 GPa).  C75400: 0.314 lb/in^3 (8.69 g/cm^3), 7 % IACS
// (2.46e-7 ohm-m).  C75700: 0.314 lb/in^3 (8.69 g/cm^3), 8 % IACS
// (2.16e-7 ohm-m), 23 Btu/(ft-h-F) (0.398 W/(cm-K)) at 68 F, 9.0e-6/F
// (16.2e-6/K) from 68 F to 572 F.  Nickel silvers: a modulus of 117 to
// 135 GPa.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP50Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {9739, "UNS C75200", RHO, 0, -1, 293, 8.75, 0.005},
    {9739, "UNS C75200", RES, 0, -1, 293, 2.87e-7, 0.01},
    {9739, "UNS C75200", K, 0, 0, 293, 0.329, 0.03},
    {9739, "UNS C75200", MTE, 0, -1, 573, 16.2e-6, 0.02},
    {9739, "UNS C75200", E, 0, -1, 293, 124, 0.03},
    {9740, "UNS C75400", RHO, 0, -1, 293, 8.69, 0.005},
    {9740, "UNS C75400", RES, 0, -1, 293, 2.46e-7, 0.01},
    {9741, "UNS C75700", RHO, 0, -1, 293, 8.69, 0.005},
    {9741, "UNS C75700", RES, 0, -1, 293, 2.16e-7, 0.01},
    {9741, "UNS C75700", MTE, 0, -1, 573, 16.2e-6, 0.02},
};

const Case SOURCES_OWN[] = {
    // the conductivity of the 1935 lot of C74500 (10.36 % nickel): 0.460
    // W/(cm-K) at 293 K, 15 % over the handbook's 0.398 for C75700
    {9741, "UNS C75700", K, 0, 0, 293, 0.398, 0.1, Q},
    // the handbook's 167.5 GPa for C76390, a third over the nickel
    // silvers' 117 to 135 GPa
    {9742, "UNS C76390", E, 0, -1, 293, 125, 0.15, S},
};

}  // namespace CuAlloysP50Handbook
