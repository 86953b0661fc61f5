// Handbook values of the nickel-tin, nickel-phosphorus and iron-phosphorus
// coppers C19025 to C19210 (zDefineCuAlloysP21).
//
// Basis: Copper Development Association and producer values.  C19025:
// 8.91 g/cm^3, 40 % IACS (4.31e-8 ohm-m), 173 W/(m-K), 17.0e-6/K from
// 293 K to 573 K.  C19100: 8.94 g/cm^3, 55 % IACS (3.14e-8 ohm-m), 145
// Btu/(ft-h-F) (2.51 W/(cm-K)), 16,200 ksi (112 GPa).  C19200: 8.87
// g/cm^3, annealed strip 68 % IACS (2.54e-8 ohm-m), 150 Btu/(ft-h-F)
// (2.60 W/(cm-K)), 16.3e-6/K from 293 K, 17,500 ksi (121 GPa), soft
// annealed sheet 45 ksi (310 MPa).  C19210: 8.89 g/cm^3, 80 % IACS (2.16e-8
// ohm-m), 350 W/(m-K), 17.0e-6/K from 293 K to 573 K.  The densities fall
// as copper's, 1.5 % by 573 K and 0.4 % by 373 K.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP21Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {12437, "UNS C19025", RHO, 0, -1, 293, 8.91, 0.005},
    {12437, "UNS C19025", RHO, 0, -1, 573, 8.78, 0.005},
    {12437, "UNS C19025", RES, 0, -1, 293.15, 4.31e-8, 0.02},
    {12437, "UNS C19025", K, 0, -1, 293.15, 1.73, 0.03},
    {12437, "UNS C19025", MTE, 0, -1, 573, 17.0e-6, 0.03},
    {9673, "UNS C19100", RHO, 0, -1, 293, 8.94, 0.005},
    {9673, "UNS C19100", RES, 0, -1, 293.15, 3.14e-8, 0.02},
    {9673, "UNS C19100", K, 0, -1, 293, 2.51, 0.03},
    {9673, "UNS C19100", K, 0, -1, 373, 2.50, 0.03},
    {9673, "UNS C19100", E, 0, -1, 293.15, 112, 0.03},
    {9749, "UNS C19200", RHO, 0, -1, 293, 8.87, 0.005},
    {9749, "UNS C19200", RHO, 0, -1, 373, 8.835, 0.005},
    {9749, "UNS C19200", RES, 0, 0, 293.15, 2.54e-8, 0.02},
    {9749, "UNS C19200", K, 0, 0, 293, 2.60, 0.03},
    {9749, "UNS C19200", MTE, 0, -1, 373, 16.3e-6, 0.03},
    {9749, "UNS C19200", E, 0, -1, 293.15, 121, 0.03},
    {9749, "UNS C19200", UTS, 0, 0, 293.15, 310, 0.02},
    {9674, "UNS C19210", RHO, 0, -1, 293, 8.89, 0.005},
    {9674, "UNS C19210", RHO, 0, -1, 573, 8.76, 0.005},
    {9674, "UNS C19210", RES, 0, -1, 293.15, 2.16e-8, 0.02},
    {9674, "UNS C19210", K, 0, -1, 293.15, 3.50, 0.03},
    {9674, "UNS C19210", MTE, 0, -1, 573, 17.0e-6, 0.03},
};

}  // namespace CuAlloysP21Handbook
