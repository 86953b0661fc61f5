// Handbook values of the yellow brasses C27200 and C27400, the 60/40 brass
// C28000 and the leaded commercial bronzes C31400 and C31600
// (zDefineCuAlloysP27).
//
// Basis: Copper Development Association and ASM values.  Yellow brass
// (63/37): 8.47 g/cm^3, 27 % IACS annealed (6.39e-8 ohm-m), 67
// Btu/(ft-h-F) (1.16 W/(cm-K)), 20.3e-6/K from 293 K to 573 K, 15,000 ksi
// (103 GPa).  Muntz metal C28000 (60/40): 8.39 g/cm^3, 28 % IACS (6.16e-8
// ohm-m), 71 Btu/(ft-h-F) (1.23 W/(cm-K)), 20.8e-6/K, 15,000 ksi (103
// GPa).  Leaded commercial bronze C31400: 8.83 g/cm^3, 42 % IACS (4.10e-8
// ohm-m), 104 Btu/(ft-h-F) (1.80 W/(cm-K)), 18.4e-6/K, 17,000 ksi (117
// GPa); its nickel-bearing grade C31600: 8.86 g/cm^3, 32 % IACS (5.39e-8
// ohm-m), 81 Btu/(ft-h-F) (1.40 W/(cm-K)).  The densities fall by about
// 1.6 % by 573 K.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP27Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {12448, "UNS C27200", RHO, 0, -1, 293, 8.47, 0.005},
    // the conductivity stored ten times the source's text
    {12448, "UNS C27200", K, 0, -1, 293, 1.16, 0.04},
    {12448, "UNS C27200", MTE, 0, -1, 573, 20.3e-6, 0.03},
    {12448, "UNS C27200", E, 0, -1, 293.15, 103, 0.03},
    {9684, "UNS C27400", RHO, 0, -1, 293, 8.47, 0.005},
    {9684, "UNS C27400", RHO, 0, -1, 573, 8.33, 0.005},
    {9684, "UNS C27400", RES, 0, -1, 293.15, 6.39e-8, 0.02},
    {9684, "UNS C27400", K, 0, -1, 293, 1.16, 0.03},
    {9684, "UNS C27400", MTE, 0, -1, 573, 20.3e-6, 0.03},
    {773, "UNS C28000", RHO, 0, -1, 293, 8.39, 0.005},
    {773, "UNS C28000", RHO, 0, -1, 573, 8.25, 0.005},
    {773, "UNS C28000", RES, 0, 0, 293, 6.16e-8, 0.02},
    {773, "UNS C28000", K, 0, 0, 293, 1.23, 0.03},
    {773, "UNS C28000", MTE, 0, -1, 573, 20.8e-6, 0.03},
    {775, "UNS C31400", RHO, 0, -1, 293, 8.83, 0.005},
    {775, "UNS C31400", RHO, 0, -1, 573, 8.69, 0.005},
    {775, "UNS C31400", RES, 0, -1, 293.15, 4.10e-8, 0.02},
    {775, "UNS C31400", K, 0, 0, 293, 1.80, 0.03},
    {775, "UNS C31400", MTE, 0, -1, 573, 18.4e-6, 0.03},
    {775, "UNS C31400", E, 0, -1, 293.15, 117, 0.03},
    {9685, "UNS C31600", RHO, 0, -1, 293, 8.86, 0.005},
    {9685, "UNS C31600", RES, 0, -1, 293.15, 5.39e-8, 0.02},
    {9685, "UNS C31600", K, 0, -1, 293, 1.40, 0.03},
    {9685, "UNS C31600", MTE, 0, -1, 573, 18.4e-6, 0.03},
};

const Case SOURCES_OWN[] = {
    // the research report's modulus of annealed Varlo metal, 112 GPa at 293
    // K in the longitudinal direction, is 9 % over the 103 GPa of Muntz
    // metal
    {773, "UNS C28000", E, 0, -1, 293, 103, 0.03, Q},
};

}  // namespace CuAlloysP27Handbook
