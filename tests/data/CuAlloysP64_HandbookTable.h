// Handbook values of the copper-nickels C96400, C96600 and C96970 and the
// nickel silvers C97300 to C97800 (zDefineCuAlloysP64).
//
// Basis: Copper Development Association values for the casting alloys.
// C96400: 0.323 lb/in^3 (8.94 g/cm^3), 5 % IACS (3.448e-7 ohm-m), 16.5
// Btu/(ft-h-F) (0.286 W/(cm-K)), 21,000 ksi (145 GPa), 68 ksi (469 MPa)
// and 37 ksi (255 MPa) yield.  C96600: 0.318 lb/in^3 (8.80 g/cm^3), 17.4
// Btu/(ft-h-F) (0.301 W/(cm-K)), 22,000 ksi (152 GPa), hardened 120 ksi
// (827 MPa) and 75 ksi (517 MPa).  C96970: 0.322 lb/in^3 (8.91 g/cm^3),
// 9.0e-6/F (16.2e-6/K).  The nickel silvers: C97300 0.321 lb/in^3 (8.89
// g/cm^3), 5.7 % IACS (3.025e-7 ohm-m), 16.5 Btu/(ft-h-F), 16,000 ksi (110
// GPa), 35 ksi (241 MPa) and 17 ksi (117 MPa); C97400 0.320 lb/in^3 (8.86
// g/cm^3), 5.5 % IACS (3.135e-7 ohm-m), 15.8 Btu/(ft-h-F) (0.273
// W/(cm-K)), 38 ksi (262 MPa); C97600 5 % IACS, 19,000 ksi (131 GPa), 45
// ksi (310 MPa) and 24 ksi (165 MPa); C97800 4.5 % IACS (3.831e-7 ohm-m),
// 14.7 Btu/(ft-h-F) (0.254 W/(cm-K)), 55 ksi (379 MPa) and 30 ksi (207
// MPa).  Mean coefficients from 68 F to 572 F: 9.0e-6/F (16.2e-6/K) for
// C96400 and C97300, 9.2e-6/F (16.6e-6/K) C97400, 9.3e-6/F (16.7e-6/K)
// C97600, 9.7e-6/F (17.5e-6/K) C97800.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP64Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {12427, "UNS C96400", RHO, 0, -1, 293, 8.94, 0.005},    {12427, "UNS C96400", RES, 0, -1, 293, 3.448e-7, 0.04},
    {12427, "UNS C96400", K, 0, -1, 293, 0.286, 0.01},      {12427, "UNS C96400", E, 0, -1, 293, 145, 0.01},
    {12427, "UNS C96400", MTE, 0, -1, 573, 16.2e-6, 0.01},  {12427, "UNS C96400", UTS, 0, 0, 293, 469, 0.01},
    {12427, "UNS C96400", YS, 0, 0, 293, 255, 0.01},        {12428, "UNS C96600", RHO, 0, -1, 293, 8.80, 0.005},
    {12428, "UNS C96600", K, 0, -1, 293, 0.301, 0.01},      {12428, "UNS C96600", E, 0, -1, 293, 152, 0.01},
    {12428, "UNS C96600", UTS, 0, 1, 293, 827, 0.01},       {12428, "UNS C96600", YS, 0, 1, 293, 517, 0.01},
    {3122, "UNS C96970", RHO, 0, -1, 293, 8.91, 0.005},     {3122, "UNS C96970", MTE, 0, -1, 473, 16.2e-6, 0.01},
    {12429, "UNS C97300", RHO, 0, -1, 293, 8.89, 0.005},    {12429, "UNS C97300", RES, 0, -1, 293, 3.025e-7, 0.01},
    {12429, "UNS C97300", K, 0, -1, 293, 0.286, 0.01},      {12429, "UNS C97300", E, 0, -1, 293, 110, 0.01},
    {12429, "UNS C97300", MTE, 0, -1, 573, 16.2e-6, 0.01},  {12429, "UNS C97300", UTS, 0, 0, 293, 241, 0.01},
    {12429, "UNS C97300", YS, 0, 0, 293, 117, 0.01},        {12430, "UNS C97400", RHO, 0, -1, 293, 8.86, 0.005},
    {12430, "UNS C97400", RES, 0, -1, 293, 3.135e-7, 0.01}, {12430, "UNS C97400", K, 0, -1, 293, 0.273, 0.01},
    {12430, "UNS C97400", MTE, 0, -1, 573, 16.6e-6, 0.01},  {12430, "UNS C97400", UTS, 0, 0, 293, 262, 0.01},
    {12431, "UNS C97600", RES, 0, -1, 293, 3.448e-7, 0.01}, {12431, "UNS C97600", E, 0, -1, 293, 131, 0.01},
    {12431, "UNS C97600", MTE, 0, -1, 573, 16.7e-6, 0.01},  {12431, "UNS C97600", UTS, 0, 0, 293, 310, 0.01},
    {12431, "UNS C97600", YS, 0, 0, 293, 165, 0.01},        {12432, "UNS C97800", RES, 0, -1, 293, 3.831e-7, 0.01},
    {12432, "UNS C97800", K, 0, -1, 293, 0.254, 0.01},      {12432, "UNS C97800", MTE, 0, -1, 573, 17.5e-6, 0.01},
    {12432, "UNS C97800", UTS, 0, 0, 293, 379, 0.01},       {12432, "UNS C97800", YS, 0, 0, 293, 207, 0.01},
};

}  // namespace CuAlloysP64Handbook
