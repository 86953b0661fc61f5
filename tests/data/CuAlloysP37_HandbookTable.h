// Handbook values of the phosphor bronzes C52100, C52400, C54400 and the
// aluminium bronzes C60600, C60800, C61000 (zDefineCuAlloysP37).
//
// Basis: Copper Development Association values.  C52100 (phosphor bronze
// C): 8.80 g/cm^3, 13 % IACS (1.33e-7 ohm-m), 36 Btu/(ft-h-F) (0.62
// W/(cm-K)), 10.1e-6/F (18.2e-6/K) from 68 F to 572 F.  C52400 (phosphor
// bronze D): 8.78 g/cm^3, 11 % IACS (1.57e-7 ohm-m), 29 Btu/(ft-h-F) (0.50
// W/(cm-K)), 18.4e-6/K, 16,000 ksi (110 GPa).  C54400: 8.89 g/cm^3, 19 %
// IACS (9.07e-8 ohm-m), 50 Btu/(ft-h-F) (0.87 W/(cm-K)), 17.3e-6/K.
// C60800: 8.17 g/cm^3, 18.0e-6/K, 46 Btu/(ft-h-F) (0.80 W/(cm-K)).
// C61000: 7.78 g/cm^3, 17.8e-6/K, 40 Btu/(ft-h-F) (0.69 W/(cm-K)).  The
// 5 % aluminium bronze C60600 as its class: 8.17 g/cm^3, about 120 GPa.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP37Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {783, "UNS C52100", RHO, 0, -1, 293, 8.80, 0.005},
    {783, "UNS C52100", MTE, 0, -1, 573, 18.2e-6, 0.03},
    {783, "UNS C52100", E, 0, -1, 293, 110, 0.03},
    {784, "UNS C52400", RHO, 0, -1, 293, 8.78, 0.005},
    {784, "UNS C52400", K, 0, 0, 293, 0.50, 0.03},
    {784, "UNS C52400", MTE, 0, -1, 573, 18.4e-6, 0.03},
    {784, "UNS C52400", E, 0, -1, 293, 110, 0.03},
    {785, "UNS C54400", RHO, 0, -1, 293, 8.89, 0.005},
    {785, "UNS C54400", MTE, 0, -1, 573, 17.3e-6, 0.03},
    {12434, "UNS C60600", RHO, 0, -1, 293, 8.17, 0.005},
    {12434, "UNS C60600", E, 0, -1, 293, 120, 0.06},
    {12434, "UNS C60600", K, 0, -1, 293, 0.80, 0.03},
    {9718, "UNS C60800", RHO, 0, -1, 293, 8.17, 0.005},
    {9718, "UNS C60800", MTE, 0, -1, 573, 18.0e-6, 0.03},
    {9718, "UNS C60800", K, 0, -1, 293, 0.80, 0.03},
    {9719, "UNS C61000", RHO, 0, -1, 293, 7.78, 0.005},
    {9719, "UNS C61000", MTE, 0, -1, 573, 17.8e-6, 0.03},
    {9719, "UNS C61000", K, 0, -1, 293, 0.69, 0.03},
};

const Case SOURCES_OWN[] = {
    // the cryogenic review's phosphor bronze C: 0.779 W/(cm-K) and 1.44e-7
    // ohm-m at 293 K, 26 % and 8 % over the grade's 0.62 and 1.33e-7
    {783, "UNS C52100", K, 0, -1, 293, 0.62, 0.03, Q},
    {783, "UNS C52100", RES, 0, 0, 293, 1.33e-7, 0.03, Q},
    // the resistivity of annealed phosphor bronze D, 1.73e-7 ohm-m, 10 %
    // over 1.57e-7
    {784, "UNS C52400", RES, 0, 0, 293, 1.57e-7, 0.03, Q},
    // the 1935 measurements of C54400: 0.557 W/(cm-K) and 1.41e-7 ohm-m at
    // 293 K, 36 % under and 56 % over the grade's 0.87 and 9.07e-8
    {785, "UNS C54400", K, 0, 0, 293, 0.87, 0.03, Q},
    {785, "UNS C54400", RES, 0, 0, 293, 9.07e-8, 0.03, Q},
    // the data sheet's C60600 conductivity falls to 0.260 W/(cm-K) at 473
    // K, where an aluminium bronze rises to about 0.9
    {12434, "UNS C60600", K, 0, -1, 473.16, 0.90, 0.03, Q},
};

}  // namespace CuAlloysP37Handbook
