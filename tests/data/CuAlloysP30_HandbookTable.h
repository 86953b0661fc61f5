// Handbook values of the leaded muntz metals C36500 to C36800, the muntz
// metals C37000 and C37100 and the forging brass C37700
// (zDefineCuAlloysP30).
//
// Basis: Copper Development Association and ASM values.  Leaded muntz
// metal: 8.41 g/cm^3, 28 % IACS annealed (6.16e-8 ohm-m), 71 Btu/(ft-h-F)
// (1.23 W/(cm-K)), 20.8e-6/K from 293 K to 573 K.  Muntz metal C37000 and
// forging brass C37700: 27 % IACS (6.39e-8 ohm-m), 69 Btu/(ft-h-F) (1.19
// W/(cm-K)); C37700 8.44 g/cm^3 and 20.7e-6/K.  The densities fall by
// about 1.7 % by 573 K.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP30Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {9697, "UNS C36500", RHO, 0, -1, 293, 8.41, 0.005},
    {9697, "UNS C36500", RHO, 0, -1, 573, 8.27, 0.005},
    {9697, "UNS C36500", RES, 0, -1, 293.15, 6.16e-8, 0.02},
    {9697, "UNS C36500", K, 0, -1, 293, 1.23, 0.03},
    {9697, "UNS C36500", MTE, 0, -1, 573, 20.8e-6, 0.03},
    {9700, "UNS C36800", K, 0, -1, 293, 1.23, 0.03},
    {9701, "UNS C37000", RHO, 0, -1, 293, 8.41, 0.005},
    {9701, "UNS C37000", RES, 0, -1, 293.15, 6.39e-8, 0.02},
    {9701, "UNS C37000", K, 0, -1, 293, 1.19, 0.03},
    {777, "UNS C37700", RHO, 0, -1, 293, 8.44, 0.005},
    {777, "UNS C37700", RHO, 0, -1, 573, 8.30, 0.005},
    {777, "UNS C37700", RES, 0, -1, 293.15, 6.39e-8, 0.02},
    {777, "UNS C37700", MTE, 0, -1, 573, 20.7e-6, 0.03},
};

const Case SOURCES_OWN[] = {
    // the 1930 measurement of an annealed forging-brass lot, 1.07
    // W/(cm-K) at 293 K, is 10 % under the grade's 1.19
    {777, "UNS C37700", K, 0, 0, 293, 1.19, 0.03, Q},
};

}  // namespace CuAlloysP30Handbook
