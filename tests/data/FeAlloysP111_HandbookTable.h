// Handbook values of 17-7 PH (zDefineFeAlloysP111), the reference its data
// sets are checked against.
//
// Basis: 17-7 PH (AK Steel, ASM, MIL-HDBK-5): density 7.80 g/cm^3, mean
// expansion 11.9e-6/K from 294 K to 589 K in TH1050, conductivity 16.4
// W/(m-K) and specific heat 0.46 J/(g-K) near room temperature, resistivity
// 0.80e-6 ohm-m annealed; E 204 GPa in tension, 183 at 589 K, 207 in
// compression, G 76 GPa; sheet UTS / 0.2% yield 1379 / 1275 MPa in TH1050,
// 1620 / 1517 in RH950, UTS 1793 in CH900, about 1120 MPa in TH1050 at 589 K.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP111Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), cal/(g-K), GPa, ohm-m, MPa.
const Case CASES[] = {
    {1028, "17-7 PH", RHO, 0, -1, 293, 7.80, 0.01},
    {1028, "17-7 PH", MTE, 0, -1, 589, 11.9e-6, 0.08},
    {1028, "17-7 PH", E, 0, -1, 293, 204, 0.03},
    {1028, "17-7 PH", E, 0, -1, 589, 183, 0.04},
    {1028, "17-7 PH", E, 1, -1, 293, 207, 0.03},
    {1028, "17-7 PH", G, 0, -1, 293, 76, 0.06},
    {1028, "17-7 PH", UTS, 0, 0, 293, 1379, 0.05},
    {1028, "17-7 PH", UTS, 0, 0, 589, 1120, 0.06},
    {1028, "17-7 PH", UTS, 0, 1, 293, 1620, 0.05},
    {1028, "17-7 PH", UTS, 0, 3, 293, 1793, 0.05},
    {1028, "17-7 PH", YS, 0, 0, 293, 1275, 0.05},
    {1028, "17-7 PH", YS, 0, 1, 293, 1517, 0.05},
};

// The sources' own departures, kept as they give them.
const Case SOURCES_OWN[] = {
    // the combined handbook curves read 13.3 W/(m-K) and 0.34 J/(g-K) at
    // room temperature, the strip maker 0.90e-6 ohm-m
    {1028, "17-7 PH", K, 0, -1, 293, 0.164, 0.1, Q},
    {1028, "17-7 PH", CP, 0, -1, 293, 0.110, 0.1, Q},
    {1028, "17-7 PH", RES, 0, 0, 293, 0.80e-6, 0.1, Q},
};

}  // namespace FeAlloysP111Handbook
