// Handbook values of the brasses C26200, C26800 and C27000
// (zDefineCuAlloysP26).
//
// Basis: Copper Development Association and ASM values.  C26200, a 70/30
// brass: as cartridge brass, 8.53 g/cm^3, 28 % IACS annealed (6.16e-8
// ohm-m), 70 Btu/(ft-h-F) (1.21 W/(cm-K)), 19.9e-6/K from 293 K to 573 K.
// C26800 and C27000 (yellow brass, 65/35): 8.47 g/cm^3, 27 % IACS
// annealed (6.39e-8 ohm-m), 67 Btu/(ft-h-F) (1.16 W/(cm-K)), 20.3e-6/K
// from 293 K to 573 K, 15,000 ksi (103 GPa).
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP26Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {9756, "UNS C26200", RHO, 0, -1, 293, 8.53, 0.005},
    {9756, "UNS C26200", RHO, 0, -1, 573, 8.39, 0.005},
    {9756, "UNS C26200", RES, 0, -1, 293.15, 6.16e-8, 0.02},
    {9756, "UNS C26200", K, 0, -1, 293, 1.21, 0.03},
    {9756, "UNS C26200", MTE, 0, -1, 573, 19.9e-6, 0.03},
    {9682, "UNS C26800", RHO, 0, -1, 293, 8.47, 0.005},
    {9682, "UNS C26800", RES, 0, 0, 293, 6.39e-8, 0.02},
    {9682, "UNS C26800", MTE, 0, -1, 573, 20.3e-6, 0.03},
    {9682, "UNS C26800", E, 0, -1, 293.15, 103, 0.03},
    {9683, "UNS C27000", RHO, 0, -1, 293, 8.47, 0.005},
    {9683, "UNS C27000", RES, 0, -1, 293.15, 6.39e-8, 0.02},
    {9683, "UNS C27000", K, 0, -1, 293, 1.16, 0.03},
    {9683, "UNS C27000", MTE, 0, -1, 573, 20.3e-6, 0.03},
    {9683, "UNS C27000", E, 0, -1, 293.15, 103, 0.03},
};

const Case SOURCES_OWN[] = {
    // the data sheet's conductivity curve of C26800, 1.21 W/(cm-K) at 293
    // K, is 5 % over the 1.16 of yellow brass
    {9682, "UNS C26800", K, 0, -1, 293, 1.16, 0.03, Q},
};

}  // namespace CuAlloysP26Handbook
