// Handbook values of AMPCO M4, AMPCO 863 and the AMPCO AMS alloys
// (zDefineCuAlloysP68), against their class.
//
// Basis: Copper Development Association values.  The nickel aluminium
// bronzes of AMPCO M4's and AMS 4590's composition (C63200, C95800):
// 0.276 lb/in^3 (7.64 g/cm^3), 17,000 ksi (117 GPa), 9.0e-6/F (16.2e-6/K)
// from 68 F to 572 F.  Those of AMS 4640's and 4880's (C63000): 0.274
// lb/in^3 (7.58 g/cm^3), 17,500 ksi (121 GPa), 9.0e-6/F.  The high-strength
// manganese bronze of AMPCO 863's composition, C86300: 0.283 lb/in^3 (7.83
// g/cm^3), 8 % IACS (2.155e-7 ohm-m), 20.5 Btu/(ft-h-F) (0.355 W/(cm-K)),
// 14,200 ksi (98 GPa), 12.0e-6/F (21.6e-6/K) from 68 F to 572 F.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP68Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    // the producer's density of AMPCO M4 and AMS 4590, 7.45 g/cm^3, is 2.5 %
    // under the class's 0.276 lb/in^3
    {12362, "AMPCO M4", RHO, 0, -1, 293, 7.64, 0.03},
    {12363, "AMPCO AMS 4590", RHO, 0, -1, 293, 7.64, 0.03},
    {12362, "AMPCO M4", E, 0, -1, 293, 117, 0.07},
    {12362, "AMPCO M4", MTE, 0, -1, 573, 16.2e-6, 0.02},
    {12361, "AMPCO 863", RHO, 0, -1, 293, 7.83, 0.005},
    {12361, "AMPCO 863", MTE, 0, -1, 573, 21.6e-6, 0.01},
    {12363, "AMPCO AMS 4590", E, 0, -1, 293, 117, 0.07},
    {12363, "AMPCO AMS 4590", MTE, 0, -1, 573, 16.2e-6, 0.02},
    {12364, "AMPCO AMS 4640", RHO, 0, -1, 293, 7.58, 0.01},
    {12364, "AMPCO AMS 4640", E, 0, -1, 293, 121, 0.04},
    {12364, "AMPCO AMS 4640", MTE, 0, -1, 573, 16.2e-6, 0.01},
    {12365, "AMPCO AMS 4880", RHO, 0, -1, 293, 7.58, 0.01},
    {12365, "AMPCO AMS 4880", MTE, 0, -1, 573, 16.2e-6, 0.01},
};

const Case SOURCES_OWN[] = {
    // the producer's AMPCO 863 against C86300: a modulus of 110 GPa, 12 %
    // over 14,200 ksi, 0.41 W/(cm-K), 15 % over 20.5 Btu/(ft-h-F), and 10 %
    // IACS against 8 %
    {12361, "AMPCO 863", E, 0, -1, 293, 98, 0.05, S},
    {12361, "AMPCO 863", K, 0, -1, 293, 0.355, 0.05, S},
    {12361, "AMPCO 863", RES, 0, -1, 293, 2.155e-7, 0.05, S},
    // the horizontal continuous castings of AMS 4880: 108 GPa, 11 % under
    // C63000's 17,500 ksi
    {12365, "AMPCO AMS 4880", E, 0, -1, 293, 121, 0.05, S},
};

}  // namespace CuAlloysP68Handbook
