// Handbook values of the leaded brass C38500 and the tin brasses C40800 to
// C41500 (zDefineCuAlloysP31).
//
// Basis: Copper Development Association and ASM values.  Architectural
// bronze C38500: 8.47 g/cm^3, 28 % IACS annealed (6.16e-8 ohm-m), 71
// Btu/(ft-h-F) (1.23 W/(cm-K)), 20.9e-6/K from 293 K to 573 K, 14,000 ksi
// (97 GPa).  Tin brasses: C41100 8.80 g/cm^3 and 32 % IACS (5.39e-8
// ohm-m); C41300 8.80 g/cm^3, 30 % IACS (5.75e-8 ohm-m) and 76
// Btu/(ft-h-F) (1.32 W/(cm-K)); C41500 28 % IACS (6.16e-8 ohm-m) and 69
// Btu/(ft-h-F) (1.20 W/(cm-K)).
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP31Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {9703, "UNS C38500", RHO, 0, -1, 293, 8.47, 0.005},
    {9703, "UNS C38500", RHO, 0, -1, 573, 8.33, 0.005},
    {9703, "UNS C38500", RES, 0, -1, 293.15, 6.16e-8, 0.02},
    {9703, "UNS C38500", K, 0, -1, 293, 1.23, 0.03},
    {9703, "UNS C38500", MTE, 0, -1, 573, 20.9e-6, 0.03},
    {9703, "UNS C38500", E, 0, -1, 293.15, 97, 0.03},
    {9750, "UNS C41100", RHO, 0, -1, 293, 8.80, 0.005},
    {9705, "UNS C41300", RHO, 0, -1, 293, 8.80, 0.005},
    {9705, "UNS C41300", K, 0, -1, 293, 1.32, 0.03},
    {9706, "UNS C41500", RES, 0, -1, 293.15, 6.16e-8, 0.02},
    {9706, "UNS C41500", K, 0, -1, 293, 1.20, 0.03},
};

const Case SOURCES_OWN[] = {
    // the source's resistivities of C41100 and C41300 are a tenth of the
    // handbook's (and of their neighbours')
    {9750, "UNS C41100", RES, 0, -1, 293.15, 5.39e-8, 0.02, S},
    {9705, "UNS C41300", RES, 0, -1, 293.15, 5.75e-8, 0.02, S},
};

}  // namespace CuAlloysP31Handbook
