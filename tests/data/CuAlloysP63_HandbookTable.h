// Handbook values of the aluminium bronzes C95500 to C95800 and the
// copper-nickels C96200 and C96300 (zDefineCuAlloysP63).
//
// Basis: Copper Development Association values for the casting alloys.
// C95500: 0.272 lb/in^3 (7.53 g/cm^3), 8 % IACS (2.155e-7 ohm-m), 24.2
// Btu/(ft-h-F) (0.419 W/(cm-K)), 16,000 ksi (110 GPa), as cast 90 ksi (620
// MPa) and 40 ksi (276 MPa) yield.  C95600: 0.278 lb/in^3 (7.69 g/cm^3),
// 8.5 % IACS (2.028e-7 ohm-m), 22.3 Btu/(ft-h-F) (0.386 W/(cm-K)), 15,000
// ksi (103 GPa), 75 ksi (517 MPa) and 34 ksi (234 MPa).  C95700: 0.272
// lb/in^3, 3.1 % IACS (5.56e-7 ohm-m), 7.0 Btu/(ft-h-F) (0.121 W/(cm-K)),
// 18,000 ksi (124 GPa), 95 ksi (655 MPa) and 45 ksi (310 MPa).  C95800:
// 0.276 lb/in^3 (7.64 g/cm^3), 7 % IACS (2.463e-7 ohm-m), 20.8
// Btu/(ft-h-F) (0.360 W/(cm-K)), 17,000 ksi (117 GPa), 85 ksi (586 MPa)
// and 35 ksi (241 MPa).  The aluminium bronzes' mean coefficient 9.0e-6/F
// (16.2e-6/K) from 68 F to 572 F, C95600's 10.0e-6/F (18.0e-6/K) to 392 F
// and C95700's 9.8e-6/F (17.6e-6/K).  C96200: 0.323 lb/in^3 (8.94 g/cm^3),
// 11 % IACS (1.567e-7 ohm-m), 26.1 Btu/(ft-h-F) (0.452 W/(cm-K)), 18,000
// ksi (124 GPa), 9.5e-6/F (17.1e-6/K).  C96300: 0.323 lb/in^3, 6 % IACS
// (2.874e-7 ohm-m), 21.3 Btu/(ft-h-F) (0.369 W/(cm-K)), 20,000 ksi (138
// GPa), 9.1e-6/F (16.4e-6/K).
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP63Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {808, "UNS C95500", RHO, 0, -1, 293, 7.53, 0.005},      {808, "UNS C95500", RES, 0, -1, 293, 2.155e-7, 0.06},
    {808, "UNS C95500", K, 0, -1, 293, 0.419, 0.01},        {808, "UNS C95500", E, 0, 0, 293, 110, 0.05},
    {808, "UNS C95500", MTE, 0, -1, 573, 16.2e-6, 0.01},    {808, "UNS C95500", UTS, 0, -1, 293, 620, 0.01},
    {808, "UNS C95500", YS, 0, -1, 293, 276, 0.01},         {12423, "UNS C95600", RHO, 0, -1, 293, 7.69, 0.005},
    {12423, "UNS C95600", RES, 0, -1, 293, 2.028e-7, 0.02}, {12423, "UNS C95600", K, 0, -1, 293, 0.386, 0.01},
    {12423, "UNS C95600", E, 0, -1, 293, 103, 0.01},        {12423, "UNS C95600", MTE, 0, -1, 473, 18.0e-6, 0.01},
    {12423, "UNS C95600", UTS, 0, 0, 293, 517, 0.01},       {12423, "UNS C95600", YS, 0, 0, 293, 234, 0.01},
    {12424, "UNS C95700", RHO, 0, -1, 293, 7.53, 0.005},    {12424, "UNS C95700", RES, 0, -1, 293, 5.56e-7, 0.01},
    {12424, "UNS C95700", K, 0, -1, 293, 0.121, 0.01},      {12424, "UNS C95700", E, 0, -1, 293, 124, 0.01},
    {12424, "UNS C95700", MTE, 0, -1, 573, 17.6e-6, 0.01},  {12424, "UNS C95700", UTS, 0, 0, 293, 655, 0.01},
    {12424, "UNS C95700", YS, 0, 0, 293, 310, 0.01},        {809, "UNS C95800", RHO, 0, -1, 293, 7.64, 0.005},
    {809, "UNS C95800", RES, 0, -1, 293, 2.463e-7, 0.015},  {809, "UNS C95800", K, 0, -1, 293, 0.360, 0.01},
    {809, "UNS C95800", E, 0, -1, 293, 117, 0.01},          {809, "UNS C95800", MTE, 0, -1, 573, 16.2e-6, 0.01},
    {809, "UNS C95800", YS, 0, -1, 293, 241, 0.01},         {12425, "UNS C96200", RHO, 0, -1, 293, 8.94, 0.005},
    {12425, "UNS C96200", RES, 0, -1, 293, 1.567e-7, 0.01}, {12425, "UNS C96200", K, 0, -1, 293, 0.452, 0.01},
    {12425, "UNS C96200", E, 0, -1, 293, 124, 0.05},        {12425, "UNS C96200", MTE, 0, -1, 573, 17.1e-6, 0.01},
    {12426, "UNS C96300", RHO, 0, -1, 293, 8.94, 0.005},    {12426, "UNS C96300", RES, 0, -1, 293, 2.874e-7, 0.04},
    {12426, "UNS C96300", K, 0, -1, 293, 0.369, 0.01},      {12426, "UNS C96300", E, 0, -1, 293, 138, 0.01},
    {12426, "UNS C96300", MTE, 0, -1, 573, 16.4e-6, 0.01},
};

const Case SOURCES_OWN[] = {
    // the 1983 survey's cast tube of C95800: 638 MPa at 293 K, 9 % over the
    // copper association's 85 ksi
    {809, "UNS C95800", UTS, 0, -1, 293, 586, 0.05, Q},
};

}  // namespace CuAlloysP63Handbook
