// Handbook values of the naval brasses C46400 to C48200
// (zDefineCuAlloysP34).
//
// Basis: Copper Development Association and ASM values of naval brass:
// 8.41 g/cm^3, 26 % IACS annealed (6.63e-8 ohm-m), 67 Btu/(ft-h-F) (1.16
// W/(cm-K)), 21.2e-6/K from 293 K to 573 K, 15,000 ksi (103 GPa); the
// medium leaded naval brass C48200 8.44 g/cm^3.  The densities fall by
// about 1.8 % by 573 K.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP34Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {779, "UNS C46400", RHO, 0, -1, 293, 8.41, 0.005},
    {779, "UNS C46400", RHO, 0, -1, 573, 8.26, 0.005},
    {779, "UNS C46400", RES, 0, 0, 293, 6.63e-8, 0.03},
    {779, "UNS C46400", K, 0, 0, 293, 1.16, 0.03},
    {779, "UNS C46400", MTE, 0, -1, 573, 21.2e-6, 0.03},
    {9713, "UNS C46500", RES, 0, -1, 293.15, 6.63e-8, 0.02},
    {9714, "UNS C46600", E, 0, -1, 293.15, 103, 0.03},
    {9716, "UNS C48200", RHO, 0, -1, 293, 8.44, 0.005},
    {9716, "UNS C48200", K, 0, -1, 293, 1.16, 0.03},
};

}  // namespace CuAlloysP34Handbook
