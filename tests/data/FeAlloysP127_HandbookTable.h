// Handbook values of the lean duplex 2304 and the 3.5 % nickel steels 2315
// and 2330 (zDefineFeAlloysP127), the reference their data sets are checked
// against.
//
// Basis: 2304 (S32304, the makers' sheets): density 7.8 g/cm^3, mean
// expansion 13.0e-6/K from 293 K to 373 K and 14.0e-6/K to 573 K,
// conductivity 15 W/(m-K) at 293 K and 20 W/(m-K) at 673 K, specific heat
// 0.48 J/(g-K), resistivity 0.8e-6 ohm-m, E 200 GPa; 3.5 % nickel steel
// (A203 D and E): density 7.85 g/cm^3, conductivity 37 W/(m-K) at 293 K and
// 35 W/(m-K) at 773 K.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP127Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, cal/(g-K), 1/K, W/(cm-K), GPa, ohm-m.
const Case CASES[] = {
    {1057, "2304", RHO, 0, -1, 293, 7.8, 0.02},
    {1057, "2304", MTE, 0, -1, 373, 13.0e-6, 0.06},
    {1057, "2304", MTE, 0, -1, 573, 14.0e-6, 0.06},
    {1057, "2304", K, 0, -1, 293, 0.15, 0.1},
    {1057, "2304", K, 0, -1, 673, 0.20, 0.1},
    {1057, "2304", CP, 0, -1, 293, 0.48 / 4.184, 0.05},
    {1057, "2304", RES, 0, -1, 293, 0.8e-6, 0.05},
    {1057, "2304", E, 0, -1, 293, 200, 0.03},
    {1058, "2315", RHO, 0, -1, 293, 7.85, 0.02},
    {1058, "2315", K, 0, 0, 293, 0.37, 0.1},
    {1058, "2315", K, 0, 0, 773, 0.35, 0.1},
};

// The sources' own departures, kept as they give them.
const Case SOURCES_OWN[] = {
    // the estimated density of 2330, 8.06 g/cm^3, is 3 % above that of 3.5 %
    // nickel steel
    {8925, "2330", RHO, 0, -1, 293, 7.85, 0.02, S},
};

}  // namespace FeAlloysP127Handbook
