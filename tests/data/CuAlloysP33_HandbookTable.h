// Handbook values of the tin brass C43500 and the admiralty brasses C44300
// to C44500 (zDefineCuAlloysP33).
//
// Basis: Copper Development Association and ASM values.  C43500: 8.66
// g/cm^3, 28 % IACS annealed (6.16e-8 ohm-m).  Admiralty brass: 8.53
// g/cm^3, 25 % IACS annealed (6.90e-8 ohm-m), 64 Btu/(ft-h-F) (1.11
// W/(cm-K)), 20.2e-6/K from 293 K to 573 K, 16,000 ksi (110 GPa).  The
// density falls by about 1.7 % by 573 K.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP33Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {9710, "UNS C43500", RHO, 0, -1, 293, 8.66, 0.005},
    {9710, "UNS C43500", RES, 0, -1, 293.15, 6.16e-8, 0.02},
    {778, "UNS C44300", RHO, 0, -1, 293, 8.53, 0.005},
    {778, "UNS C44300", RHO, 0, -1, 573, 8.39, 0.005},
    {778, "UNS C44300", K, 0, 0, 293, 1.11, 0.03},
    {778, "UNS C44300", MTE, 0, -1, 573, 20.2e-6, 0.03},
    {9711, "UNS C44400", RES, 0, -1, 293.15, 6.90e-8, 0.02},
    {9711, "UNS C44400", E, 0, -1, 293.15, 110, 0.03},
    {9712, "UNS C44500", RHO, 0, -1, 293, 8.53, 0.005},
    {9712, "UNS C44500", K, 0, 0, 293, 1.11, 0.03},
};

const Case SOURCES_OWN[] = {
    // the data sheet's annealed resistivity curve, 6.2e-8 ohm-m at 293 K,
    // is 10 % under the 6.9e-8 (25 % IACS) of admiralty brass
    {778, "UNS C44300", RES, 0, 0, 293, 6.90e-8, 0.03, Q},
};

}  // namespace CuAlloysP33Handbook
