// Handbook values of 17-4 PH (zDefineFeAlloysP110), the reference its data
// sets are checked against.
//
// Basis: 17-4 PH (AK Steel, Carpenter, ASM, MIL-HDBK-5): density 7.75
// g/cm^3 solution treated, 7.78 in H900; mean expansion 10.8e-6/K from 294 K
// to 366 K and 11.6e-6/K to 589 K in H900; conductivity 17.8 W/(m-K) near
// room temperature and 22.6 at 755 K; specific heat 0.46 J/(g-K); E 197 GPa
// in tension and 207 in compression, 180 at 589 K; G 77 GPa; resistivity
// 0.98e-6 ohm-m in condition A, 0.80e-6 aged; bar UTS / 0.2% yield 1379 /
// 1276 MPa in H900, 1310 / 1207 in H925, 1000 / 862 in H1150, about 1130 MPa
// in H900 at 700 K.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP110Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), cal/(g-K), GPa, ohm-m, MPa.
const Case CASES[] = {
    {1027, "17-4 PH", RHO, 0, 0, 293, 7.75, 0.01},
    {1027, "17-4 PH", RHO, 0, 1, 293, 7.78, 0.01},
    {1027, "17-4 PH", RHO, 0, 1, 700, 7.67, 0.01},
    {1027, "17-4 PH", MTE, 0, 1, 366, 10.8e-6, 0.08},
    {1027, "17-4 PH", MTE, 0, 1, 589, 11.6e-6, 0.08},
    {1027, "17-4 PH", K, 0, 2, 293, 0.178, 0.1},
    {1027, "17-4 PH", K, 0, 2, 755, 0.226, 0.1},
    {1027, "17-4 PH", K, 0, 1, 293, 0.178, 0.16},
    {1027, "17-4 PH", CP, 0, 0, 293, 0.110, 0.1},
    {1027, "17-4 PH", CP, 0, 1, 293, 0.110, 0.1},
    {1027, "17-4 PH", E, 1, 0, 293, 197, 0.03},
    {1027, "17-4 PH", E, 1, 0, 588, 180, 0.04},
    {1027, "17-4 PH", E, 1, 1, 293, 207, 0.03},
    {1027, "17-4 PH", G, 1, -1, 293, 77, 0.03},
    {1027, "17-4 PH", RES, 0, 0, 293, 0.98e-6, 0.06},
    {1027, "17-4 PH", RES, 0, 1, 293, 0.80e-6, 0.06},
    {1027, "17-4 PH", UTS, 1, 0, 293, 1379, 0.05},
    {1027, "17-4 PH", UTS, 1, 0, 698, 1130, 0.1},
    {1027, "17-4 PH", YS, 1, 0, 293, 1276, 0.05},
    {1027, "17-4 PH", UTS, 1, 1, 293, 1310, 0.05},
    {1027, "17-4 PH", YS, 1, 1, 293, 1207, 0.06},
    {1027, "17-4 PH", UTS, 1, 5, 293, 1000, 0.05},
    {1027, "17-4 PH", YS, 1, 5, 293, 862, 0.05},
};

// The sources' own departures, kept as they give them.
const Case SOURCES_OWN[] = {
    // the WADD measurement on wrought bar reads half the producers' value
    // at room temperature
    {1027, "17-4 PH", K, 0, 0, 293, 0.178, 0.3, Q},
};

}  // namespace FeAlloysP110Handbook
