// Handbook values of the aluminium bronzes C61300 to C62300
// (zDefineCuAlloysP38).
//
// Basis: Copper Development Association values.  C61300: 12 % IACS
// (1.44e-7 ohm-m), 9.0e-6/F (16.2e-6/K) from 68 F to 572 F.  C61400: 0.285
// lb/in^3 (7.89 g/cm^3), 39 Btu/(ft-h-F) (0.675 W/(cm-K)).  C61800: 13 %
// IACS (1.33e-7 ohm-m).  C61900: 16,000 ksi (110 GPa).  C62300: 0.276
// lb/in^3 (7.64 g/cm^3), 12 % IACS, 31 Btu/(ft-h-F) (0.537 W/(cm-K)),
// 16.2e-6/K from 68 F to 572 F.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP38Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {786, "UNS C61300", RES, 0, -1, 293, 1.44e-7, 0.01},
    {786, "UNS C61300", MTE, 0, -1, 573, 16.2e-6, 0.02},
    {787, "UNS C61400", RHO, 0, -1, 293, 7.89, 0.005},
    {787, "UNS C61400", K, 0, -1, 293, 0.675, 0.02},
    {9720, "UNS C61800", RES, 0, -1, 293, 1.33e-7, 0.01},
    {9721, "UNS C61900", E, 0, -1, 293, 110, 0.01},
    {788, "UNS C62300", RHO, 0, -1, 293, 7.64, 0.005},
    {788, "UNS C62300", RES, 0, -1, 293, 1.44e-7, 0.01},
    {788, "UNS C62300", K, 0, -1, 293, 0.537, 0.02},
    {788, "UNS C62300", MTE, 0, -1, 573, 16.2e-6, 0.02},
};

}  // namespace CuAlloysP38Handbook
