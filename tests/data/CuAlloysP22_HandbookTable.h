// Handbook values of the iron-phosphorus high coppers C19220 to C19700
// (zDefineCuAlloysP22).
//
// Basis: Copper Development Association and producer values.  C19400
// (Alloy 194): 8.91 g/cm^3, 65 % IACS (2.65e-8 ohm-m), 150 Btu/(ft-h-F)
// (2.60 W/(cm-K)), 17.6e-6/K from 293 K to 573 K, 17,500 ksi (121 GPa).
// C19500: 8.91 g/cm^3, 50 % IACS (3.45e-8 ohm-m).  C19700: 8.83 g/cm^3,
// 80 % IACS (2.16e-8 ohm-m), 320 W/(m-K).  C19220 and C19280, lean
// iron-bearing coppers: 8.90 g/cm^3.  The densities fall as copper's,
// 1.5 % by 573 K.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP22Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {9675, "UNS C19220", RHO, 0, -1, 293, 8.90, 0.005},
    {9675, "UNS C19220", RHO, 0, -1, 573, 8.77, 0.005},
    {9676, "UNS C19280", RHO, 0, -1, 293, 8.90, 0.005},
    {9677, "UNS C19400", RHO, 0, -1, 293, 8.91, 0.005},
    {9677, "UNS C19400", RHO, 0, -1, 573, 8.78, 0.005},
    {9677, "UNS C19400", K, 0, -1, 293, 2.60, 0.03},
    {9677, "UNS C19400", MTE, 0, -1, 573, 17.6e-6, 0.03},
    {9677, "UNS C19400", E, 0, -1, 293.15, 121, 0.03},
    {9678, "UNS C19500", RHO, 0, -1, 293, 8.91, 0.005},
    {9678, "UNS C19500", RES, 0, -1, 293.15, 3.45e-8, 0.02},
    {12446, "UNS C19700", RHO, 0, -1, 293, 8.83, 0.005},
    {12446, "UNS C19700", RHO, 0, -1, 573, 8.70, 0.005},
    {12446, "UNS C19700", RES, 0, -1, 293.15, 2.16e-8, 0.02},
    {12446, "UNS C19700", K, 0, -1, 293.15, 3.20, 0.03},
};

const Case SOURCES_OWN[] = {
    // the handbook's annealed C19400, 2.54e-8 ohm-m (68 % IACS), is 4 %
    // under the 65 % IACS the grade is sold at
    {9677, "UNS C19400", RES, 0, -1, 293.15, 2.65e-8, 0.03, S},
};

}  // namespace CuAlloysP22Handbook
