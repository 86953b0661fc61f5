// Handbook values of the copper-nickels C70600 and C71000
// (zDefineCuAlloysP47).
//
// Basis: Copper Development Association values.  C70600: 0.323 lb/in^3
// (8.94 g/cm^3), 9 % IACS (1.92e-7 ohm-m), 26 Btu/(ft-h-F) (0.45 W/(cm-K))
// at 68 F, 9.5e-6/F (17.1e-6/K) from 68 F to 572 F.  C71000: 0.323 lb/in^3,
// 6.5 % IACS (2.65e-7 ohm-m), 21 Btu/(ft-h-F) (0.363 W/(cm-K)) at 68 F,
// 9.1e-6/F (16.4e-6/K) from 68 F to 572 F.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP47Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {796, "UNS C70600", RHO, 0, -1, 293, 8.94, 0.005},
    {796, "UNS C70600", RES, 0, 0, 293, 1.92e-7, 0.05},
    {796, "UNS C70600", K, 0, -1, 293, 0.45, 0.02},
    {796, "UNS C70600", MTE, 0, -1, 573, 17.1e-6, 0.02},
    {9735, "UNS C71000", RHO, 0, -1, 293, 8.94, 0.005},
    {9735, "UNS C71000", RES, 0, -1, 293, 2.65e-7, 0.01},
    {9735, "UNS C71000", K, 0, 0, 293, 0.363, 0.02},
    {9735, "UNS C71000", MTE, 0, -1, 573, 16.4e-6, 0.02},
};

}  // namespace CuAlloysP47Handbook
