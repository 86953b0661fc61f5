// Handbook values of the arsenical aluminium brass C68700
// (zDefineCuAlloysP45).
//
// Basis: Copper Development Association values.  0.301 lb/in^3 (8.33
// g/cm^3), 23 % IACS at 68 F (7.5e-8 ohm-m), 58 Btu/(ft-h-F) (1.004
// W/(cm-K)) at 68 F, 10.3e-6/F (18.5e-6/K) from 68 F to 572 F.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP45Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {795, "UNS C68700", RHO, 0, -1, 293, 8.33, 0.005},
    {795, "UNS C68700", RES, 0, 0, 293, 7.5e-8, 0.02},
    {795, "UNS C68700", K, 0, -1, 293, 1.004, 0.02},
};

const Case SOURCES_OWN[] = {
    // the 1947 measurements of aluminium brass: a mean coefficient of
    // 19.5e-6/K from 293 K to 573 K, 5 % over the handbook's 18.5e-6/K
    {795, "UNS C68700", MTE, 0, -1, 573, 18.5e-6, 0.03, Q},
};

}  // namespace CuAlloysP45Handbook
