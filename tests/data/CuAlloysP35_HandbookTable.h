// Handbook values of the high-lead naval brass C48500 and the phosphor
// bronzes C50500 and C51000 (zDefineCuAlloysP35).
//
// Basis: Copper Development Association and ASM values.  C48500: 8.44
// g/cm^3, 26 % IACS annealed (6.63e-8 ohm-m), 67 Btu/(ft-h-F) (1.16
// W/(cm-K)).  Phosphor bronze E, C50500: 8.89 g/cm^3, 48 % IACS (3.59e-8
// ohm-m), 120 Btu/(ft-h-F) (2.08 W/(cm-K)).  Phosphor bronze A, C51000:
// 8.86 g/cm^3, 15 % IACS (1.15e-7 ohm-m), 48 Btu/(ft-h-F) (0.84
// W/(cm-K)), 17.8e-6/K from 293 K to 573 K, 16,000 ksi (110 GPa).
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP35Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {9717, "UNS C48500", RHO, 0, -1, 293, 8.44, 0.005},
    {9717, "UNS C48500", RES, 0, -1, 293.15, 6.63e-8, 0.02},
    {9717, "UNS C48500", K, 0, -1, 293, 1.16, 0.03},
    {780, "UNS C50500", RHO, 0, -1, 293, 8.89, 0.005},
    {780, "UNS C50500", RHO, 0, -1, 573, 8.76, 0.005},
    {781, "UNS C51000", RHO, 0, -1, 293, 8.86, 0.005},
    {781, "UNS C51000", RHO, 0, -1, 573, 8.73, 0.005},
    {781, "UNS C51000", RES, 0, 0, 293, 1.15e-7, 0.02},
    {781, "UNS C51000", MTE, 0, -1, 573, 17.8e-6, 0.03},
    {781, "UNS C51000", E, 0, -1, 293, 110, 0.03},
};

const Case SOURCES_OWN[] = {
    // the cryogenic monograph's phosphor bronze E: 3.91e-8 ohm-m and 3.17
    // W/(cm-K) at 293 K, 9 % and 52 % over the grade's 3.59e-8 and 2.08
    // (the conductivity above what its own resistivity allows)
    {780, "UNS C50500", RES, 0, 0, 293, 3.59e-8, 0.03, Q},
    {780, "UNS C50500", K, 0, -1, 293, 2.08, 0.03, Q},
    // its phosphor bronze A, 0.770 W/(cm-K) at 293 K, 8 % under 0.84
    {781, "UNS C51000", K, 0, -1, 293, 0.84, 0.03, Q},
};

}  // namespace CuAlloysP35Handbook
