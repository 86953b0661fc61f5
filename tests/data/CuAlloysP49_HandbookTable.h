// Handbook values of the copper-nickel-tin alloys C72500, C72800 and
// C72900 and the nickel silver C74500 (zDefineCuAlloysP49).
//
// Basis: Copper Development Association values.  C72500: 0.321 lb/in^3
// (8.89 g/cm^3), 11 % IACS (1.567e-7 ohm-m), 31 Btu/(ft-h-F) (0.537
// W/(cm-K)) at 68 F, 9.2e-6/F (16.56e-6/K) from 68 F to 572 F, a modulus
// of 20,000 ksi (138 GPa).  C72800: 0.323 lb/in^3 (8.94 g/cm^3), 9.1e-6/F
// (16.4e-6/K) from 68 F to 572 F.  C72900: 0.325 lb/in^3 (9.00 g/cm^3),
// 22 Btu/(ft-h-F) (0.381 W/(cm-K)) at 68 F, 9.1e-6/F (16.4e-6/K) from 68 F
// to 392 F.  C74500: 0.314 lb/in^3 (8.69 g/cm^3), 9 % IACS (1.916e-7
// ohm-m), 26 Btu/(ft-h-F) (0.450 W/(cm-K)) at 68 F, 9.1e-6/F (16.4e-6/K)
// from 68 F to 572 F.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP49Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {9737, "UNS C72500", RHO, 0, -1, 293, 8.89, 0.005},
    {9737, "UNS C72500", RES, 0, -1, 293, 1.567e-7, 0.01},
    {9737, "UNS C72500", K, 0, -1, 293, 0.537, 0.02},
    {9737, "UNS C72500", MTE, 0, -1, 573, 16.56e-6, 0.02},
    {9737, "UNS C72500", E, 0, -1, 293, 138, 0.03},
    {798, "UNS C72800", RHO, 0, -1, 293, 8.94, 0.005},
    {798, "UNS C72800", MTE, 0, -1, 573, 16.4e-6, 0.02},
    {3123, "UNS C72900", RHO, 0, -1, 293, 9.00, 0.005},
    {3123, "UNS C72900", K, 0, -1, 293, 0.381, 0.02},
    {3123, "UNS C72900", MTE, 0, -1, 473, 16.4e-6, 0.02},
    {9738, "UNS C74500", RHO, 0, -1, 293, 8.69, 0.005},
    {9738, "UNS C74500", RES, 0, -1, 293, 1.916e-7, 0.01},
    {9738, "UNS C74500", K, 0, 0, 293, 0.450, 0.03},
    {9738, "UNS C74500", MTE, 0, -1, 573, 16.4e-6, 0.02},
};

const Case SOURCES_OWN[] = {
    // the handbook's mean coefficients interpolated between 20 C and 100
    // C: 11.4e-6/K at 293 K, where a copper-nickel-tin alloy expands by
    // about 15e-6/K (16.4e-6/K up to 573 K)
    {798, "UNS C72800", MTE, 0, -1, 293, 15.0e-6, 0.1, Q},
    // v = E / (2 G) - 1 from the handbook's 130 and 52.4 GPa: 0.24, where
    // copper alloys have about 0.33
    {3123, "UNS C72900", NU, 0, -1, 293, 0.33, 0.15, S},
};

}  // namespace CuAlloysP49Handbook
