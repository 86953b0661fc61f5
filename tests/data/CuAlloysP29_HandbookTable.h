// Handbook values of the leaded and free-cutting brasses C35000 to C36200
// (zDefineCuAlloysP29).
//
// Basis: Copper Development Association and ASM values.  The leaded
// brasses C35000 and C35300: 8.47 g/cm^3, 26 % IACS annealed (6.63e-8
// ohm-m), 67 Btu/(ft-h-F) (1.16 W/(cm-K)), 20.3e-6/K from 293 K to 573 K,
// 15,000 ksi (103 GPa).  C35600, C36000 (free-cutting brass) and C36200:
// 8.50 g/cm^3, 26 % IACS, 67 Btu/(ft-h-F), 20.5e-6/K, 14,000 ksi (97 GPa),
// 0.09 cal/(g-K).  The densities fall by about 1.7 % by 573 K.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP29Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {9694, "UNS C35000", RHO, 0, -1, 293, 8.47, 0.005},
    {9694, "UNS C35000", RES, 0, -1, 293.15, 6.63e-8, 0.02},
    {9694, "UNS C35000", K, 0, -1, 293, 1.16, 0.03},
    {9694, "UNS C35000", MTE, 0, -1, 573, 20.3e-6, 0.03},
    {9694, "UNS C35000", E, 0, -1, 293.15, 103, 0.03},
    {9693, "UNS C35300", RHO, 0, -1, 293, 8.47, 0.005},
    {9693, "UNS C35300", RHO, 0, -1, 573, 8.33, 0.005},
    {9695, "UNS C35600", RHO, 0, -1, 293, 8.50, 0.005},
    {9695, "UNS C35600", MTE, 0, -1, 573, 20.5e-6, 0.03},
    {9695, "UNS C35600", E, 0, -1, 293.15, 97, 0.03},
    {776, "UNS C36000", RHO, 0, -1, 293, 8.50, 0.005},
    {776, "UNS C36000", RHO, 0, -1, 573, 8.36, 0.005},
    {776, "UNS C36000", CP, 0, -1, 293, 0.09, 0.03},
    {776, "UNS C36000", MTE, 0, -1, 573, 20.5e-6, 0.03},
    {776, "UNS C36000", E, 0, -1, 293.15, 97, 0.03},
    {9696, "UNS C36200", RES, 0, -1, 293.15, 6.63e-8, 0.02},
    {9696, "UNS C36200", K, 0, -1, 293, 1.16, 0.03},
};

const Case SOURCES_OWN[] = {
    // the 1935 measurement of an annealed free-cutting brass lot: 7.24e-8
    // ohm-m (24 % IACS) and 1.08 W/(cm-K) at 293 K, 9 % and 7 % off the
    // grade's 26 % IACS and 1.16 W/(cm-K)
    {776, "UNS C36000", RES, 0, 0, 293, 6.63e-8, 0.03, Q},
    {776, "UNS C36000", K, 0, 0, 293, 1.16, 0.03, Q},
};

}  // namespace CuAlloysP29Handbook
