// Handbook values of the leaded red brasses C83600 and C83800
// (zDefineCuAlloysP55).
//
// Basis: Copper Development Association values for the casting alloys.
// C83600: 0.318 lb/in^3 (8.80 g/cm^3), 15 % IACS (1.149e-7 ohm-m), 41.6
// Btu/(ft-h-F) (0.720 W/(cm-K)) at 68 F, 10.0e-6/F (18.0e-6/K) from 68 F
// to 500 F.  C83800: 0.312 lb/in^3 (8.64 g/cm^3), 15 % IACS, 41.8
// Btu/(ft-h-F) (0.724 W/(cm-K)), a modulus of 13,300 ksi (91.7 GPa).
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP55Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {799, "UNS C83600", RHO, 0, -1, 293, 8.80, 0.005},
    {799, "UNS C83600", RES, 0, -1, 293, 1.149e-7, 0.01},
    {799, "UNS C83600", K, 0, -1, 293, 0.720, 0.02},
    {799, "UNS C83600", MTE, 0, -1, 533, 18.0e-6, 0.03},
    {12382, "UNS C83800", RHO, 0, -1, 293, 8.64, 0.005},
    {12382, "UNS C83800", RES, 0, -1, 293, 1.149e-7, 0.01},
    {12382, "UNS C83800", K, 0, -1, 293, 0.724, 0.02},
    {12382, "UNS C83800", E, 0, -1, 293, 91.7, 0.02},
};

}  // namespace CuAlloysP55Handbook
