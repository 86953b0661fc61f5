// Handbook values of the beryllium copper casting alloys C82700 and
// C82800 and the commercial bronze C83400 (zDefineCuAlloysP54).
//
// Basis: Copper Development Association values for the casting alloys.
// C82700: 0.292 lb/in^3 (8.08 g/cm^3), 20 % IACS (8.62e-8 ohm-m), 75
// Btu/(ft-h-F) (1.30 W/(cm-K)) at 68 F, a modulus of 19,000 ksi (131 GPa).
// C82800: 0.294 lb/in^3 (8.14 g/cm^3), 18 % IACS (9.58e-8 ohm-m), 71
// Btu/(ft-h-F) (1.23 W/(cm-K)), 19,300 ksi (133 GPa).  C83400: 0.318
// lb/in^3 (8.80 g/cm^3), 44 % IACS (3.92e-8 ohm-m), 109 Btu/(ft-h-F) (1.89
// W/(cm-K)), 10.0e-6/F (18.0e-6/K) from 68 F to 572 F, 15,000 ksi (103
// GPa).
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP54Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {12384, "UNS C82700", RHO, 0, -1, 293, 8.08, 0.005},
    {12384, "UNS C82700", RES, 0, -1, 293, 8.62e-8, 0.015},
    {12384, "UNS C82700", K, 0, -1, 293, 1.30, 0.02},
    {12384, "UNS C82700", E, 0, -1, 293, 131, 0.02},
    {12385, "UNS C82800", RHO, 0, -1, 293, 8.14, 0.005},
    {12385, "UNS C82800", RES, 0, -1, 293, 9.58e-8, 0.01},
    {12385, "UNS C82800", K, 0, -1, 293, 1.23, 0.02},
    {12385, "UNS C82800", E, 0, -1, 293, 133, 0.02},
    {12386, "UNS C83400", RHO, 0, -1, 293, 8.80, 0.005},
    {12386, "UNS C83400", RES, 0, -1, 293, 3.92e-8, 0.01},
    {12386, "UNS C83400", K, 0, -1, 293, 1.89, 0.02},
    {12386, "UNS C83400", MTE, 0, -1, 573, 18.0e-6, 0.02},
    {12386, "UNS C83400", E, 0, -1, 293, 103, 0.02},
};

}  // namespace CuAlloysP54Handbook
