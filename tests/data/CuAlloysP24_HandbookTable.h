// Handbook values of the brasses C22600, C23000 and C24000
// (zDefineCuAlloysP24).
//
// Basis: Copper Development Association and ASM values.  C22600 (jewelry
// bronze, 87.5 Cu): 8.78 g/cm^3, 40 % IACS annealed (4.31e-8 ohm-m), 100
// Btu/(ft-h-F) (1.73 W/(cm-K)), 18.4e-6/K from 293 K to 573 K, 17,000 ksi
// (117 GPa).  C23000 (red brass, 85 Cu): 8.75 g/cm^3, 37 % IACS annealed
// (4.66e-8 ohm-m), 92 Btu/(ft-h-F) (1.59 W/(cm-K)), 18.7e-6/K from 293 K to
// 573 K, 17,000 ksi (117 GPa), annealed strip 270 MPa tensile.  C24000
// (low brass, 80 Cu): 8.67 g/cm^3, 32 % IACS annealed (5.39e-8 ohm-m), 81
// Btu/(ft-h-F) (1.40 W/(cm-K)), 19.1e-6/K from 293 K to 573 K, 16,000 ksi
// (110 GPa).  The densities fall by 1.5 to 1.6 % by 573 K.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP24Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {9680, "UNS C22600", RHO, 0, -1, 293, 8.78, 0.005},
    {9680, "UNS C22600", RHO, 0, -1, 573, 8.645, 0.005},
    {9680, "UNS C22600", RES, 0, -1, 293.15, 4.31e-8, 0.02},
    {9680, "UNS C22600", K, 0, -1, 293, 1.73, 0.03},
    {9680, "UNS C22600", MTE, 0, -1, 573, 18.4e-6, 0.03},
    {9680, "UNS C22600", E, 0, -1, 293.15, 117, 0.03},
    {771, "UNS C23000", RHO, 0, -1, 293, 8.75, 0.005},
    {771, "UNS C23000", RHO, 0, -1, 573, 8.61, 0.005},
    {771, "UNS C23000", RES, 0, 0, 293, 4.66e-8, 0.02},
    {771, "UNS C23000", K, 0, 0, 293, 1.59, 0.03},
    {771, "UNS C23000", MTE, 0, -1, 573, 18.7e-6, 0.03},
    {771, "UNS C23000", UTS, 0, -1, 293, 270, 0.06},
    {9681, "UNS C24000", RHO, 0, -1, 293, 8.67, 0.005},
    {9681, "UNS C24000", RHO, 0, -1, 573, 8.53, 0.005},
    {9681, "UNS C24000", RES, 0, 0, 293, 5.39e-8, 0.02},
    {9681, "UNS C24000", MTE, 0, -1, 573, 19.1e-6, 0.03},
    {9681, "UNS C24000", E, 0, -1, 293.15, 110, 0.03},
};

const Case SOURCES_OWN[] = {
    // the bulk modulus the handbook gives from E and G, 120 GPa, is 2 %
    // under E G / (3 (3 G - E)) = 122.7 GPa of its own E and G
    {9680, "UNS C22600", B, 0, -1, 293.15, 122.66, 0.01, S},
    // the low-temperature modulus of annealed red brass, 103 GPa at 293 K,
    // is 12 % under the 117 GPa the grade is given at room temperature
    {771, "UNS C23000", E, 0, -1, 293, 117, 0.03, Q},
    // the conductivity curve through the handbook's and the data sheet's
    // value, 1.32 W/(cm-K) at 293 K, is 6 % under the 1.40 of low brass
    {9681, "UNS C24000", K, 0, -1, 293, 1.40, 0.03, Q},
};

}  // namespace CuAlloysP24Handbook
