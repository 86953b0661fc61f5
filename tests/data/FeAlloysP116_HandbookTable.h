// Handbook values of Staballoy AG17, 15-15HS, 15-15LC, Nitronic 19D and
// Nitronic 30 (zDefineFeAlloysP116), the reference their data sets are
// checked against.
//
// Basis: high-manganese Cr-Mn-N austenitic (Staballoy, 15-15 and Nitronic
// 50 class): density 7.75 g/cm^3, conductivity 14 W/(m-K) at 293 K and 19
// at 673 K, mean expansion 18.5e-6/K from 293 K to 811 K; lean duplex
// (2101 and 2304 class): density 7.75 g/cm^3, mean expansion 14.5e-6/K
// from 293 K to 811 K; Nitronic 30 (201 class): density 7.83 g/cm^3, mean
// expansion 18.5e-6/K from 293 K to 811 K, annealed sheet 862 MPa UTS and
// 393 MPa YS at room temperature.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP116Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), MPa.
const Case CASES[] = {
    {8944, "15-15HS", RHO, 0, -1, 293, 7.75, 0.02},
    {8944, "15-15HS", K, 0, -1, 293, 0.14, 0.1},
    {8944, "15-15HS", MTE, 0, -1, 811, 18.5e-6, 0.06},
    {1041, "15-15LC", RHO, 0, -1, 293, 7.75, 0.02},
    {1041, "15-15LC", K, 0, -1, 293, 0.14, 0.1},
    {1041, "15-15LC", K, 0, -1, 673, 0.19, 0.1},
    {1041, "15-15LC", MTE, 0, -1, 811, 18.5e-6, 0.06},
    {10320, "Nitronic 19D", RHO, 0, -1, 293, 7.75, 0.02},
    {10320, "Nitronic 19D", MTE, 0, -1, 811, 14.5e-6, 0.06},
    {1042, "Nitronic 30", RHO, 0, -1, 293, 7.83, 0.02},
    {1042, "Nitronic 30", MTE, 0, -1, 811, 18.5e-6, 0.08},
    {1042, "Nitronic 30", UTS, 0, 0, 293, 862, 0.05},
    {1042, "Nitronic 30", YS, 0, 1, 293, 393, 0.1},
};

// The sources' own departures, kept as they give them.
const Case SOURCES_OWN[] = {
    // the maker's estimated density sits 2 % under the class's
    {3255, "Staballoy AG17", RHO, 0, -1, 293, 7.75, 0.015, S},
};

}  // namespace FeAlloysP116Handbook
