// Handbook values of the tin bronzes C90300, C90500 and C90700 and the
// nickel gear bronze C91600 (zDefineCuAlloysP59).
//
// Basis: Copper Development Association values for the casting alloys.
// C90300: 0.318 lb/in^3 (8.80 g/cm^3), 12 % IACS (1.437e-7 ohm-m), 43.2
// Btu/(ft-h-F) (0.748 W/(cm-K)) at 68 F, 10.0e-6/F (18.0e-6/K) from 68 F
// to 392 F, a modulus of 14,000 ksi (96.5 GPa).  C90500: 0.315 lb/in^3
// (8.72 g/cm^3), 10.9 % IACS (1.58e-7 ohm-m), 10.0e-6/F (18.0e-6/K) from
// 68 F to 572 F, 15,000 ksi (103 GPa); sand cast 45 ksi (310 MPa) tensile
// strength.  C90700: 0.317 lb/in^3 (8.77 g/cm^3), 9.6 % IACS (1.796e-7
// ohm-m), 40.8 Btu/(ft-h-F) (0.706 W/(cm-K)), 10.2e-6/F (18.4e-6/K) from
// 68 F to 392 F, 15,000 ksi.  C91600: 0.320 lb/in^3 (8.86 g/cm^3), 10 %
// IACS (1.724e-7 ohm-m), 40.8 Btu/(ft-h-F), 9.0e-6/F (16.2e-6/K) from 68
// F to 392 F, 16,000 ksi (110 GPa).
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP59Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {12403, "UNS C90300", RHO, 0, -1, 293, 8.80, 0.005},     {12403, "UNS C90300", RES, 0, -1, 293, 1.437e-7, 0.015},
    {12403, "UNS C90300", K, 0, -1, 293, 0.748, 0.02},       {12403, "UNS C90300", MTE, 0, -1, 473, 18.0e-6, 0.02},
    {12403, "UNS C90300", E, 0, -1, 293, 96.5, 0.02},        {804, "UNS C90500", RHO, 0, -1, 293, 8.72, 0.005},
    {804, "UNS C90500", RES, 0, 0, 293, 1.58e-7, 0.02},      {804, "UNS C90500", MTE, 0, -1, 573, 18.0e-6, 0.04},
    {804, "UNS C90500", E, 0, -1, 293, 103, 0.02},           {12404, "UNS C90700", RHO, 0, -1, 293, 8.77, 0.005},
    {12404, "UNS C90700", RES, 0, -1, 293, 1.796e-7, 0.015}, {12404, "UNS C90700", K, 0, -1, 293, 0.706, 0.02},
    {12404, "UNS C90700", MTE, 0, -1, 473, 18.4e-6, 0.02},   {12404, "UNS C90700", E, 0, -1, 293, 103, 0.02},
    {12405, "UNS C91600", RHO, 0, -1, 293, 8.86, 0.005},     {12405, "UNS C91600", RES, 0, -1, 293, 1.724e-7, 0.01},
    {12405, "UNS C91600", K, 0, -1, 293, 0.706, 0.02},       {12405, "UNS C91600", MTE, 0, -1, 473, 16.2e-6, 0.02},
    {12405, "UNS C91600", E, 0, -1, 293, 110, 0.02},
};

const Case SOURCES_OWN[] = {
    // the 1935 study's sand-cast specimen: 0.625 W/(cm-K) at 293 K, 16 %
    // under the copper association's 43.2 Btu/(ft-h-F), as its note says
    {804, "UNS C90500", K, 0, 0, 293, 0.748, 0.02, Q},
    // the 1983 survey's sand-cast gun metal: 273 MPa at 293 K, 12 % under
    // the copper association's typical 45 ksi
    {804, "UNS C90500", UTS, 0, -1, 293, 310, 0.05, Q},
};

}  // namespace CuAlloysP59Handbook
