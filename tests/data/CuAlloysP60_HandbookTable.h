// Handbook values of the nickel gear bronze C91700, the tin bronzes and
// leaded tin bronzes C92200 to C92900 and the bearing bronze C93200
// (zDefineCuAlloysP60).
//
// Basis: Copper Development Association values for the casting alloys.
// C91700: 0.316 lb/in^3 (8.75 g/cm^3), 10 % IACS (1.724e-7 ohm-m), 40.8
// Btu/(ft-h-F) (0.706 W/(cm-K)) at 68 F, 9.0e-6/F (16.2e-6/K) from 68 F to
// 392 F, a modulus of 15,000 ksi (103 GPa).  C92200: 0.312 lb/in^3 (8.64
// g/cm^3), 14.3 % IACS (1.206e-7 ohm-m), 40.2 Btu/(ft-h-F) (0.696
// W/(cm-K)), 10.0e-6/F (18.0e-6/K) from 68 F to 572 F, 14,000 ksi (96.5
// GPa).  C92300: 0.317 lb/in^3 (8.77 g/cm^3), 12 % IACS (1.437e-7 ohm-m),
// 43.2 Btu/(ft-h-F) (0.748 W/(cm-K)), 10.0e-6/F (18.0e-6/K) from 68 F to
// 392 F.  C92600: 0.315 lb/in^3 (8.72 g/cm^3), 9 % IACS (1.916e-7 ohm-m),
// 15,000 ksi.  C92700: 0.317 lb/in^3, 11 % IACS (1.567e-7 ohm-m), 27.2
// Btu/(ft-h-F) (0.471 W/(cm-K)), 16,000 ksi (110 GPa).  C92900: 0.320
// lb/in^3 (8.86 g/cm^3), 9.1 % IACS (1.895e-7 ohm-m), 33.6 Btu/(ft-h-F)
// (0.582 W/(cm-K)), 9.5e-6/F (17.1e-6/K) from 68 F to 392 F.  C93200:
// 0.322 lb/in^3 (8.91 g/cm^3), 12 % IACS, 33.6 Btu/(ft-h-F), 10.0e-6/F
// (18.0e-6/K) from 68 F to 212 F, 14,500 ksi (100 GPa).
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP60Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {12406, "UNS C91700", RHO, 0, -1, 293, 8.75, 0.005},    {12406, "UNS C91700", RES, 0, -1, 293, 1.724e-7, 0.01},
    {12406, "UNS C91700", K, 0, -1, 293, 0.706, 0.02},      {12406, "UNS C91700", MTE, 0, -1, 473, 16.2e-6, 0.02},
    {12406, "UNS C91700", E, 0, -1, 293, 103, 0.02},        {805, "UNS C92200", RHO, 0, -1, 293, 8.64, 0.005},
    {805, "UNS C92200", RES, 0, -1, 293, 1.206e-7, 0.01},   {805, "UNS C92200", K, 0, -1, 293, 0.696, 0.02},
    {805, "UNS C92200", MTE, 0, -1, 573, 18.0e-6, 0.03},    {12407, "UNS C92300", RHO, 0, -1, 293, 8.77, 0.005},
    {12407, "UNS C92300", RES, 0, -1, 293, 1.437e-7, 0.01}, {12407, "UNS C92300", K, 0, -1, 293, 0.748, 0.02},
    {12407, "UNS C92300", MTE, 0, -1, 473, 18.0e-6, 0.02},  {12408, "UNS C92600", RHO, 0, -1, 293, 8.72, 0.005},
    {12408, "UNS C92600", RES, 0, -1, 293, 1.916e-7, 0.01}, {12408, "UNS C92600", E, 0, -1, 293, 103, 0.02},
    {12409, "UNS C92700", RHO, 0, -1, 293, 8.77, 0.005},    {12409, "UNS C92700", RES, 0, -1, 293, 1.567e-7, 0.01},
    {12409, "UNS C92700", K, 0, -1, 293, 0.471, 0.02},      {12409, "UNS C92700", E, 0, -1, 293, 110, 0.02},
    {12410, "UNS C92900", RHO, 0, -1, 293, 8.86, 0.005},    {12410, "UNS C92900", RES, 0, -1, 293, 1.895e-7, 0.01},
    {12410, "UNS C92900", K, 0, -1, 293, 0.582, 0.02},      {12410, "UNS C92900", MTE, 0, -1, 473, 17.1e-6, 0.02},
    {12411, "UNS C93200", RHO, 0, -1, 293, 8.91, 0.005},    {12411, "UNS C93200", RES, 0, -1, 293, 1.437e-7, 0.01},
    {12411, "UNS C93200", K, 0, -1, 293, 0.582, 0.02},      {12411, "UNS C93200", MTE, 0, -1, 373, 18.0e-6, 0.02},
    {12411, "UNS C93200", E, 0, -1, 293, 100, 0.02},
};

const Case SOURCES_OWN[] = {
    // the ASM handbook's modulus curve of C92200: 88.7 GPa at 293 K, 8 %
    // under the copper association's 14,000 ksi
    {805, "UNS C92200", E, 0, -1, 293, 96.5, 0.03, Q},
};

}  // namespace CuAlloysP60Handbook
