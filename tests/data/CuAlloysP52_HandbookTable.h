// Handbook values of the cast coppers C80100 and C81100 and the chromium
// coppers C81400 and C81500 (zDefineCuAlloysP52).
//
// Basis: Copper Development Association values for the casting alloys.
// C80100: 0.323 lb/in^3 (8.94 g/cm^3), 100 % IACS (1.724e-8 ohm-m), 226
// Btu/(ft-h-F) (3.91 W/(cm-K)) at 68 F, 9.4e-6/F (16.9e-6/K) from 68 F to
// 572 F, a modulus of 17,000 ksi (117 GPa).  C81100: 92 % IACS (1.874e-8
// ohm-m), 200 Btu/(ft-h-F) (3.46 W/(cm-K)).  C81400: 0.318 lb/in^3 (8.80
// g/cm^3), 60 % IACS (2.874e-8 ohm-m), 150 Btu/(ft-h-F) (2.60 W/(cm-K)),
// 9.9e-6/F (17.8e-6/K).  C81500: 0.319 lb/in^3 (8.83 g/cm^3), 82 % IACS
// (2.103e-8 ohm-m), 182 Btu/(ft-h-F) (3.15 W/(cm-K)), 9.5e-6/F
// (17.1e-6/K).
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP52Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {12373, "UNS C80100", RHO, 0, -1, 293, 8.94, 0.005},
    {12373, "UNS C80100", RES, 0, -1, 293, 1.724e-8, 0.01},
    {12373, "UNS C80100", K, 0, -1, 293, 3.91, 0.02},
    {12373, "UNS C80100", MTE, 0, -1, 573, 16.9e-6, 0.02},
    {12373, "UNS C80100", E, 0, -1, 293, 117, 0.02},
    {12374, "UNS C81100", RES, 0, -1, 293, 1.874e-8, 0.01},
    {12374, "UNS C81100", K, 0, -1, 293, 3.46, 0.02},
    {12376, "UNS C81400", RHO, 0, -1, 293, 8.80, 0.005},
    {12376, "UNS C81400", RES, 0, -1, 293, 2.874e-8, 0.01},
    {12376, "UNS C81400", K, 0, -1, 293, 2.60, 0.02},
    {12376, "UNS C81400", MTE, 0, -1, 573, 17.8e-6, 0.02},
    {12377, "UNS C81500", RHO, 0, -1, 293, 8.83, 0.005},
    {12377, "UNS C81500", RES, 0, -1, 293, 2.103e-8, 0.01},
    {12377, "UNS C81500", K, 0, -1, 293, 3.15, 0.02},
    {12377, "UNS C81500", MTE, 0, -1, 573, 17.1e-6, 0.02},
};

}  // namespace CuAlloysP52Handbook
