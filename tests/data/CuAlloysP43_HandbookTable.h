// Handbook values of the silicon bronzes C65100 and C65500
// (zDefineCuAlloysP43).
//
// Basis: Copper Development Association values.  C65100: 0.316 lb/in^3
// (8.75 g/cm^3), 12 % IACS (1.44e-7 ohm-m), 33 Btu/(ft-h-F) (0.571
// W/(cm-K)) at 68 F, 9.9e-6/F (17.8e-6/K) from 68 F to 572 F.  C65500:
// 0.308 lb/in^3 (8.53 g/cm^3), 7 % IACS (2.46e-7 ohm-m), 21 Btu/(ft-h-F)
// (0.363 W/(cm-K)) at 68 F, 10.0e-6/F (18.0e-6/K) from 68 F to 572 F, a
// shear modulus of 5,600 ksi (38.6 GPa).
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP43Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {9727, "UNS C65100", RHO, 0, -1, 293, 8.75, 0.005},
    {9727, "UNS C65100", RES, 0, -1, 293, 1.44e-7, 0.01},
    {9727, "UNS C65100", MTE, 0, -1, 573, 17.8e-6, 0.02},
    {794, "UNS C65500", RHO, 0, -1, 293, 8.53, 0.005},
    {794, "UNS C65500", RES, 0, 0, 293, 2.46e-7, 0.02},
    {794, "UNS C65500", K, 0, 0, 293, 0.363, 0.02},
    {794, "UNS C65500", MTE, 0, -1, 573, 18.0e-6, 0.02},
    {794, "UNS C65500", G, 0, 0, 293, 38.6, 0.02},
};

const Case SOURCES_OWN[] = {
    // the 1935 measurements of annealed 1% and 2% Si alloys: their mean,
    // 0.667 W/(cm-K) at 293 K, 17 % over the grade's 0.571 (the note gives
    // a spread of 35 %)
    {9727, "UNS C65100", K, 0, 0, 293, 0.571, 0.03, Q},
};

}  // namespace CuAlloysP43Handbook
