// Handbook values of the tin brasses C42200 to C43400 (zDefineCuAlloysP32).
//
// Basis: Copper Development Association and ASM values.  C42200: 8.80
// g/cm^3, 31 % IACS annealed (5.56e-8 ohm-m), 75 Btu/(ft-h-F) (1.30
// W/(cm-K)).  C42500: 8.78 g/cm^3, 28 % IACS (6.16e-8 ohm-m), 69
// Btu/(ft-h-F) (1.20 W/(cm-K)).  C43000: 8.75 g/cm^3, 27 % IACS (6.39e-8
// ohm-m), 69 Btu/(ft-h-F).  C43400: 8.75 g/cm^3, 31 % IACS (5.56e-8
// ohm-m).  The densities fall by about 1.5 % by 573 K.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP32Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {12439, "UNS C42200", RHO, 0, -1, 293, 8.80, 0.005},
    {12439, "UNS C42200", RHO, 0, -1, 573, 8.67, 0.005},
    {12439, "UNS C42200", RES, 0, -1, 293.15, 5.56e-8, 0.02},
    {12439, "UNS C42200", K, 0, -1, 293.15, 1.30, 0.03},
    {9707, "UNS C42500", RHO, 0, -1, 293, 8.78, 0.005},
    {9707, "UNS C42500", RES, 0, -1, 293.15, 6.16e-8, 0.02},
    {9707, "UNS C42500", K, 0, -1, 293, 1.20, 0.03},
    {9708, "UNS C43000", RHO, 0, -1, 293, 8.75, 0.005},
    {9708, "UNS C43000", RES, 0, -1, 293.15, 6.39e-8, 0.02},
    {9708, "UNS C43000", K, 0, -1, 293, 1.20, 0.03},
    {9709, "UNS C43400", RHO, 0, -1, 293, 8.75, 0.005},
    {9709, "UNS C43400", RHO, 0, -1, 573, 8.62, 0.005},
    {9709, "UNS C43400", RES, 0, -1, 293.15, 5.56e-8, 0.02},
};

}  // namespace CuAlloysP32Handbook
