// Handbook values of the nickel-aluminium bronze C63000
// (zDefineCuAlloysP40).
//
// Basis: Copper Development Association values.  0.274 lb/in^3 (7.58
// g/cm^3), 22.6 Btu/(ft-h-F) (0.391 W/(cm-K)) and 7 % IACS (2.46e-7 ohm-m)
// at 68 F, 9.0e-6/F (16.2e-6/K) from 68 F to 572 F, 0.09 Btu/(lb-F), a
// modulus of 17,500 ksi (120.7 GPa) and a shear modulus of 6,500 ksi
// (44.8 GPa).
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP40Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {789, "UNS C63000", RHO, 0, -1, 293, 7.58, 0.005},
    {789, "UNS C63000", K, 0, -1, 293, 0.391, 0.02},
    {789, "UNS C63000", MTE, 0, -1, 573, 16.2e-6, 0.02},
    {789, "UNS C63000", CP, 0, -1, 293, 0.09, 0.01},
    {789, "UNS C63000", E, 0, 3, 293, 120.7, 0.01},
    {789, "UNS C63000", G, 0, -1, 293, 44.8, 0.01},
};

const Case SOURCES_OWN[] = {
    // the cryogenic review's sand casting: 1.85e-7 ohm-m at 293 K (9.3 %
    // IACS), 25 % under the wrought grade's 2.46e-7
    {789, "UNS C63000", RES, 0, 0, 293, 2.46e-7, 0.03, Q},
};

}  // namespace CuAlloysP40Handbook
