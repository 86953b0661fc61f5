// Handbook values of the nickel-tin bronzes C94700 and C94800 and the
// aluminium bronzes C95200 to C95410 (zDefineCuAlloysP62).
//
// Basis: Copper Development Association values for the casting alloys.
// C94700 and C94800: 0.320 lb/in^3 (8.86 g/cm^3), 12 % IACS (1.437e-7
// ohm-m), 31.2 and 22.3 Btu/(ft-h-F) (0.540 and 0.386 W/(cm-K)) at 68 F, a
// modulus of 15,000 ksi (103 GPa); C94700 sand cast 50 ksi (345 MPa), heat
// treated 85 ksi (586 MPa).  Their mean coefficient against the tin
// bronzes' class value, 10.0e-6/F (18.0e-6/K) from 68 F, within 10 %.
// C95200: 0.276 lb/in^3 (7.64 g/cm^3), 29.1 Btu/(ft-h-F) (0.504 W/(cm-K)),
// 15,000 ksi; its conductivity against the aluminium bronzes' 12 % IACS
// within 10 %.  C95300: 0.272 lb/in^3 (7.53 g/cm^3), 13 % IACS (1.326e-7
// ohm-m), 36.3 Btu/(ft-h-F) (0.628 W/(cm-K)), 16,000 ksi (110 GPa); sand
// cast 75 ksi (517 MPa) and 27 ksi (186 MPa) yield.  C95400 and C95410:
// 0.269 lb/in^3 (7.45 g/cm^3), 13 % IACS, 33.9 Btu/(ft-h-F) (0.587
// W/(cm-K)), 15,500 ksi (107 GPa); 85 ksi (586 MPa) as cast, 105 ksi (724
// MPa) heat treated.  The aluminium bronzes' mean coefficient 9.0e-6/F
// (16.2e-6/K) from 68 F to 572 F.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP62Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {12418, "UNS C94700", RHO, 0, -1, 293, 8.86, 0.005},    {12418, "UNS C94700", K, 0, -1, 293, 0.540, 0.01},
    {12418, "UNS C94700", E, 0, -1, 293, 103, 0.01},        {12418, "UNS C94700", MTE, 0, -1, 473, 18.0e-6, 0.1},
    {12418, "UNS C94700", UTS, 2, 0, 293, 345, 0.01},       {12418, "UNS C94700", UTS, 2, 1, 293, 586, 0.01},
    {12419, "UNS C94800", RHO, 0, -1, 293, 8.86, 0.005},    {12419, "UNS C94800", RES, 0, -1, 293, 1.437e-7, 0.01},
    {12419, "UNS C94800", K, 0, -1, 293, 0.386, 0.01},      {12419, "UNS C94800", E, 0, -1, 293, 103, 0.01},
    {12419, "UNS C94800", MTE, 0, -1, 573, 18.0e-6, 0.1},   {807, "UNS C95200", RHO, 0, -1, 293, 7.64, 0.005},
    {807, "UNS C95200", RES, 0, -1, 293, 1.437e-7, 0.1},    {807, "UNS C95200", MTE, 0, -1, 573, 16.2e-6, 0.01},
    {12420, "UNS C95300", RHO, 0, -1, 293, 7.53, 0.005},    {12420, "UNS C95300", RES, 0, -1, 293, 1.326e-7, 0.01},
    {12420, "UNS C95300", K, 0, -1, 293, 0.628, 0.01},      {12420, "UNS C95300", E, 0, -1, 293, 110, 0.01},
    {12420, "UNS C95300", MTE, 0, -1, 573, 16.2e-6, 0.01},  {12420, "UNS C95300", UTS, 0, 0, 293, 517, 0.01},
    {12420, "UNS C95300", YS, 0, 0, 293, 186, 0.01},        {12421, "UNS C95400", RHO, 0, -1, 293, 7.45, 0.005},
    {12421, "UNS C95400", RES, 0, -1, 293, 1.326e-7, 0.01}, {12421, "UNS C95400", K, 0, -1, 293, 0.587, 0.01},
    {12421, "UNS C95400", E, 0, -1, 293, 107, 0.01},        {12421, "UNS C95400", MTE, 0, -1, 573, 16.2e-6, 0.01},
    {12421, "UNS C95400", UTS, 0, 0, 293, 586, 0.01},       {12421, "UNS C95400", UTS, 0, 1, 293, 724, 0.01},
    {12422, "UNS C95410", RHO, 0, -1, 293, 7.45, 0.005},    {12422, "UNS C95410", K, 0, -1, 293, 0.587, 0.01},
    {12422, "UNS C95410", E, 0, -1, 293, 107, 0.01},
};

const Case SOURCES_OWN[] = {
    // the 1935 study's annealed and slowly cooled C95200: 0.553 W/(cm-K)
    // at 293 K, 10 % over the copper association's 29.1 Btu/(ft-h-F)
    {807, "UNS C95200", K, 0, 0, 293, 0.504, 0.05, Q},
    // the 1983 survey's chill cast C95200: 114 GPa at 293 K, 11 % over the
    // copper association's 15,000 ksi
    {807, "UNS C95200", E, 0, 0, 293, 103, 0.05, Q},
};

}  // namespace CuAlloysP62Handbook
