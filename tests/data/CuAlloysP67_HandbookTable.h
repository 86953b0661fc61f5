// Handbook values of the AMPCO aluminium bronzes AMPCO 21 to AMPCO 45
// (zDefineCuAlloysP67), against their class.
//
// Basis: the Copper Development Association's values of the aluminium
// bronzes: the mean coefficient 9.0e-6/F (16.2e-6/K) from 68 F to 572 F
// of the cast and wrought aluminium bronzes (C95400, C62300, C63000) and
// a modulus of about 16,000 ksi (110 GPa); the nickel aluminium bronze of
// AMPCO 45's composition, C63000: 0.274 lb/in^3 (7.58 g/cm^3), 17,500 ksi
// (121 GPa).
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP67Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {12356, "AMPCO 21", E, 1, -1, 293, 110, 0.08},       {12356, "AMPCO 21", MTE, 0, -1, 573, 16.2e-6, 0.01},
    {12357, "AMPCO 22", MTE, 0, -1, 573, 16.2e-6, 0.01}, {12358, "AMPCO 25", E, 0, -1, 293, 110, 0.08},
    {12358, "AMPCO 25", MTE, 0, -1, 573, 16.2e-6, 0.01}, {12359, "AMPCO 26", MTE, 0, -1, 573, 16.2e-6, 0.02},
    {12360, "AMPCO 45", RHO, 0, -1, 293, 7.58, 0.01},    {12360, "AMPCO 45", E, 0, -1, 293, 121, 0.04},
    {12360, "AMPCO 45", MTE, 0, -1, 573, 16.2e-6, 0.01},
};

}  // namespace CuAlloysP67Handbook
