// Handbook values of AMPCO AMS 4881, the AMPCOLOY alloys and GLIDCOP AL-15
// (zDefineCuAlloysP69), against the grade or its class.
//
// Basis: Copper Development Association values.  The nickel aluminium
// bronze of AMS 4881's composition (C95800): 0.276 lb/in^3 (7.64 g/cm^3),
// 17,000 ksi (117 GPa), 9.0e-6/F (16.2e-6/K) from 68 F to 572 F.  The
// beryllium-nickel copper C17510 of AMPCOLOY 89: 0.319 lb/in^3 (8.83
// g/cm^3), 20,000 ksi (138 GPa), 17.6e-6/K from 20 C to 200 C, hardened
// 110 ksi (760 MPa), 140 Btu/(ft-h-F) (2.42 W/(cm-K)) and 60 % IACS
// (2.87e-8 ohm-m) at the most.  The copper-nickel-silicon-chromium alloy
// C18000 of AMPCOLOY 940: 0.319 lb/in^3, 48 % IACS (3.59e-8 ohm-m),
// 19,000 ksi (131 GPa).  GLIDCOP AL-15 (C15715): 0.322 lb/in^3 (8.90
// g/cm^3), 93 % IACS (1.854e-8 ohm-m), 365 W/(m-K), 16.6e-6/K from 20 C to
// 100 C, rod 60 ksi (413 MPa) and 48 ksi (331 MPa) yield.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP69Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {12366, "AMPCO AMS 4881", RHO, 0, -1, 293, 7.64, 0.03},    {12366, "AMPCO AMS 4881", E, 0, -1, 293, 117, 0.07},
    {12366, "AMPCO AMS 4881", MTE, 0, -1, 573, 16.2e-6, 0.02}, {12348, "AMPCOLOY 89", RHO, 0, -1, 293, 8.83, 0.01},
    {12348, "AMPCOLOY 89", E, 0, -1, 293, 138, 0.03},          {12348, "AMPCOLOY 89", MTE, 0, -1, 473, 17.6e-6, 0.01},
    {12348, "AMPCOLOY 89", UTS, 0, -1, 293, 760, 0.04},        {12346, "AMPCOLOY 940", RHO, 0, -1, 293, 8.83, 0.01},
    {12346, "AMPCOLOY 940", RES, 0, -1, 293, 3.59e-8, 0.01},   {12346, "AMPCOLOY 940", E, 0, -1, 293, 131, 0.01},
    {812, "GLIDCOP AL-15", RHO, 0, -1, 293, 8.90, 0.005},      {812, "GLIDCOP AL-15", RES, 0, -1, 293, 1.854e-8, 0.01},
    {812, "GLIDCOP AL-15", K, 0, -1, 293, 3.65, 0.01},         {812, "GLIDCOP AL-15", MTE, 0, 0, 373, 16.6e-6, 0.03},
    {812, "GLIDCOP AL-15", UTS, 0, -1, 293, 413, 0.01},        {812, "GLIDCOP AL-15", YS, 0, -1, 293, 331, 0.02},
};

const Case SOURCES_OWN[] = {
    // the producer's AMPCOLOY 89 conducts better than the class allows:
    // 3.00 W/(cm-K), 24 % over 140 Btu/(ft-h-F), and 2.5e-8 ohm-m (69 %
    // IACS), 13 % under the class's least resistivity
    {12348, "AMPCOLOY 89", K, 0, -1, 293, 2.42, 0.1, Q},
    {12348, "AMPCOLOY 89", RES, 0, -1, 293, 2.87e-8, 0.1, S},
};

}  // namespace CuAlloysP69Handbook
