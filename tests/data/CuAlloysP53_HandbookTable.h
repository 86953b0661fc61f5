// Handbook values of the beryllium copper casting alloys C82000 to C82600
// (zDefineCuAlloysP53).
//
// Basis: Copper Development Association values for the casting alloys.
// C82000: 0.311 lb/in^3 (8.61 g/cm^3), 45 % IACS (3.83e-8 ohm-m), 150
// Btu/(ft-h-F) (2.60 W/(cm-K)) at 68 F, 9.9e-6/F (17.8e-6/K) from 68 F to
// 572 F, a modulus of 17,000 ksi (117 GPa).  C82200: 0.316 lb/in^3 (8.75
// g/cm^3), 45 % IACS, 106 Btu/(ft-h-F) (1.83 W/(cm-K)).  C82400: 0.304
// lb/in^3 (8.41 g/cm^3), 25 % IACS (6.90e-8 ohm-m), 77 Btu/(ft-h-F) (1.33
// W/(cm-K)), 18,500 ksi (128 GPa).  C82500: 0.302 lb/in^3 (8.36 g/cm^3),
// 20 % IACS (8.62e-8 ohm-m), 75 Btu/(ft-h-F) (1.30 W/(cm-K)).  C82600: 19
// % IACS (9.07e-8 ohm-m), 73 Btu/(ft-h-F) (1.26 W/(cm-K)).  Beryllium
// coppers: 0.10 Btu/(lb-F) (0.10 cal/(g-K)).
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP53Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {12378, "UNS C82000", RHO, 0, -1, 293, 8.61, 0.005},
    {12378, "UNS C82000", RES, 0, -1, 293, 3.83e-8, 0.01},
    {12378, "UNS C82000", K, 0, -1, 293, 2.60, 0.02},
    {12378, "UNS C82000", MTE, 0, -1, 573, 17.8e-6, 0.02},
    {12378, "UNS C82000", E, 0, -1, 293, 117, 0.02},
    {12378, "UNS C82000", CP, 0, -1, 293, 0.10, 0.02},
    {12379, "UNS C82200", RHO, 0, -1, 293, 8.75, 0.005},
    {12379, "UNS C82200", RES, 0, -1, 293, 3.83e-8, 0.01},
    {12379, "UNS C82200", K, 0, -1, 293, 1.83, 0.02},
    {12380, "UNS C82400", RHO, 0, -1, 293, 8.41, 0.005},
    {12380, "UNS C82400", RES, 0, -1, 293, 6.90e-8, 0.01},
    {12380, "UNS C82400", K, 0, -1, 293, 1.33, 0.02},
    {12380, "UNS C82400", E, 0, -1, 293, 128, 0.02},
    {12381, "UNS C82500", RHO, 0, -1, 293, 8.36, 0.005},
    {12381, "UNS C82500", RES, 0, -1, 293, 8.62e-8, 0.01},
    {12381, "UNS C82500", K, 0, -1, 293, 1.30, 0.02},
    {12383, "UNS C82600", RES, 0, -1, 293, 9.07e-8, 0.01},
    {12383, "UNS C82600", K, 0, -1, 293, 1.26, 0.02},
};

}  // namespace CuAlloysP53Handbook
