// Handbook values of the silicon bronze C87300, the silicon brasses C87400
// and C87500 and the tin bronze C90200 (zDefineCuAlloysP58).
//
// Basis: Copper Development Association values for the casting alloys.
// C87300: 0.302 lb/in^3 (8.36 g/cm^3), 6.1 % IACS (2.83e-7 ohm-m), 16.4
// Btu/(ft-h-F) (0.284 W/(cm-K)) at 68 F, 10.9e-6/F (19.6e-6/K) from 68 F
// to 572 F, a modulus of 15,000 ksi (103 GPa).  C87400: 0.300 lb/in^3
// (8.30 g/cm^3), 6.7 % IACS (2.57e-7 ohm-m), 16 Btu/(ft-h-F) (0.277
// W/(cm-K)), 15,400 ksi (106 GPa).  C87500: 0.299 lb/in^3 (8.28 g/cm^3),
// 15,400 ksi.  C90200: 0.318 lb/in^3 (8.80 g/cm^3), 13 % IACS (1.326e-7
// ohm-m), 36 Btu/(ft-h-F) (0.623 W/(cm-K)), 10.1e-6/F (18.2e-6/K), 16,000
// ksi (110 GPa).
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP58Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {12400, "UNS C87300", RHO, 0, -1, 293, 8.36, 0.005},   {12400, "UNS C87300", RES, 0, -1, 293, 2.83e-7, 0.015},
    {12400, "UNS C87300", K, 0, -1, 293, 0.284, 0.02},     {12400, "UNS C87300", MTE, 0, -1, 573, 19.6e-6, 0.02},
    {12400, "UNS C87300", E, 0, -1, 293, 103, 0.02},       {12401, "UNS C87400", RHO, 0, -1, 293, 8.30, 0.005},
    {12401, "UNS C87400", RES, 0, -1, 293, 2.57e-7, 0.01}, {12401, "UNS C87400", K, 0, -1, 293, 0.277, 0.02},
    {801, "UNS C87500", RHO, 0, -1, 293, 8.28, 0.005},     {801, "UNS C87500", E, 0, -1, 293, 106, 0.02},
    {12402, "UNS C90200", RHO, 0, -1, 293, 8.80, 0.005},   {12402, "UNS C90200", RES, 0, -1, 293, 1.326e-7, 0.01},
    {12402, "UNS C90200", K, 0, -1, 293, 0.623, 0.02},     {12402, "UNS C90200", MTE, 0, -1, 573, 18.2e-6, 0.02},
    {12402, "UNS C90200", E, 0, -1, 293, 110, 0.02},
};

}  // namespace CuAlloysP58Handbook
