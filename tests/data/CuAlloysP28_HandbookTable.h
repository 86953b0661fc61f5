// Handbook values of the leaded brasses C32000 to C34200
// (zDefineCuAlloysP28).
//
// Basis: Copper Development Association and ASM values.  Leaded red brass
// C32000: 36 % IACS annealed (4.79e-8 ohm-m), 92 Btu/(ft-h-F) (1.59
// W/(cm-K)), 18.7e-6/K from 293 K to 573 K, 17,000 ksi (117 GPa).  The
// leaded brasses of about 34 % zinc: 26 % IACS annealed (6.63e-8 ohm-m), 67
// Btu/(ft-h-F) (1.16 W/(cm-K)), 15,000 ksi (103 GPa); C33000 8.50 g/cm^3
// and 20.2e-6/K, C33200 8.53 g/cm^3, C33500 to C34200 8.47 g/cm^3 and
// 20.3e-6/K.  The densities fall by about 1.7 % by 573 K.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP28Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {9686, "UNS C32000", RES, 0, -1, 293.15, 4.79e-8, 0.02},
    {9686, "UNS C32000", K, 0, -1, 293, 1.59, 0.03},
    {9686, "UNS C32000", MTE, 0, -1, 573, 18.7e-6, 0.03},
    {9686, "UNS C32000", E, 0, -1, 293.15, 117, 0.03},
    {9687, "UNS C33000", RHO, 0, -1, 293, 8.50, 0.005},
    {9687, "UNS C33000", RHO, 0, -1, 573, 8.36, 0.005},
    {9687, "UNS C33000", RES, 0, -1, 293.15, 6.63e-8, 0.02},
    {9687, "UNS C33000", K, 0, -1, 293, 1.16, 0.03},
    {9687, "UNS C33000", MTE, 0, -1, 573, 20.2e-6, 0.03},
    {9689, "UNS C33200", RHO, 0, -1, 293, 8.53, 0.005},
    {9690, "UNS C33500", RHO, 0, -1, 293, 8.47, 0.005},
    {9690, "UNS C33500", MTE, 0, -1, 573, 20.3e-6, 0.03},
    {9691, "UNS C34000", RHO, 0, -1, 293, 8.47, 0.005},
    {9691, "UNS C34000", RHO, 0, -1, 573, 8.33, 0.005},
    {9691, "UNS C34000", K, 0, -1, 293, 1.16, 0.03},
    {9692, "UNS C34200", RES, 0, -1, 293.15, 6.63e-8, 0.02},
    {9692, "UNS C34200", E, 0, -1, 293.15, 103, 0.03},
};

}  // namespace CuAlloysP28Handbook
