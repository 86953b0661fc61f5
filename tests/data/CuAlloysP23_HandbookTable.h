// Handbook values of the iron-magnesium-phosphorus copper C19720 and the
// brasses C21000 and C22000 (zDefineCuAlloysP23).
//
// Basis: Copper Development Association and ASM values.  C19720, of
// C19700's composition: 8.83 g/cm^3, about 120 GPa, 320 W/(m-K).  C21000
// (gilding, 95 Cu): 8.86 g/cm^3, 56 % IACS annealed (3.08e-8 ohm-m),
// 135 Btu/(ft-h-F) (2.34 W/(cm-K)), 18.1e-6/K from 293 K to 573 K,
// 17,000 ksi (117 GPa).  C22000 (commercial bronze, 90 Cu): 8.80 g/cm^3,
// 44 % IACS annealed (3.92e-8 ohm-m), 109 Btu/(ft-h-F) (1.89 W/(cm-K)),
// 18.4e-6/K from 293 K to 573 K, 17,000 ksi (117 GPa), annealed strip 255
// MPa tensile and 69 MPa yield.  The densities fall by 1.5 % by 573 K.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP23Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {12438, "UNS C19720", RHO, 0, -1, 293, 8.83, 0.005},
    {12438, "UNS C19720", RHO, 0, -1, 573, 8.70, 0.005},
    {12438, "UNS C19720", K, 0, -1, 293.15, 3.20, 0.03},
    {12438, "UNS C19720", E, 0, -1, 293.15, 120, 0.03},
    {9679, "UNS C21000", RHO, 0, -1, 293, 8.86, 0.005},
    {9679, "UNS C21000", RHO, 0, -1, 573, 8.73, 0.005},
    {9679, "UNS C21000", RES, 0, 0, 293, 3.08e-8, 0.02},
    {9679, "UNS C21000", K, 0, -1, 293, 2.34, 0.03},
    {9679, "UNS C21000", MTE, 0, -1, 573, 18.1e-6, 0.03},
    {9679, "UNS C21000", E, 0, -1, 293.15, 117, 0.03},
    {770, "UNS C22000", RHO, 0, -1, 293, 8.80, 0.005},
    {770, "UNS C22000", RHO, 0, -1, 573, 8.67, 0.005},
    {770, "UNS C22000", RES, 0, 0, 293, 3.92e-8, 0.03},
    {770, "UNS C22000", K, 0, 0, 293, 1.89, 0.03},
    {770, "UNS C22000", MTE, 0, -1, 573, 18.4e-6, 0.03},
    {770, "UNS C22000", UTS, 0, -1, 293, 255, 0.05},
    {770, "UNS C22000", YS, 0, -1, 293, 69, 0.1},
};

const Case SOURCES_OWN[] = {
    // the low-temperature modulus of annealed bar, 104 GPa at 293 K, is
    // 11 % under the 117 GPa the grade is given at room temperature
    {770, "UNS C22000", E, 0, -1, 293, 117, 0.03, Q},
};

}  // namespace CuAlloysP23Handbook
