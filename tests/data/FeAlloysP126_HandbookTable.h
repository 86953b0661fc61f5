// Handbook values of the duplex stainless steel 2205 (zDefineFeAlloysP126),
// the reference its data sets are checked against.
//
// Basis: 2205 (S32205, the makers' sheets): density 7.8 g/cm^3, mean
// expansion 13.0e-6/K from 293 K to 373 K and 14.0e-6/K to 573 K,
// conductivity 15 W/(m-K) at 293 K and 20 W/(m-K) at 673 K, specific heat
// 0.48 J/(g-K), resistivity 0.8e-6 ohm-m, E 200 GPa at 293 K and 180 GPa at
// 573 K, Poisson's ratio 0.30.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP126Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, cal/(g-K), 1/K, W/(cm-K), GPa, ohm-m.
const Case CASES[] = {
    {1056, "2205", RHO, 0, 0, 293, 7.8, 0.02},
    {1056, "2205", MTE, 0, 2, 373, 13.0e-6, 0.08},
    {1056, "2205", MTE, 0, 2, 573, 14.0e-6, 0.06},
    {1056, "2205", K, 0, -1, 293, 0.15, 0.1},
    {1056, "2205", K, 0, -1, 673, 0.20, 0.1},
    {1056, "2205", CP, 0, -1, 293, 0.48 / 4.184, 0.05},
    {1056, "2205", RES, 0, -1, 293, 0.8e-6, 0.05},
    {1056, "2205", E, 0, -1, 293, 200, 0.03},
    {1056, "2205", E, 0, -1, 573, 180, 0.08},
};

// The sources' own departures, kept as they give them.
const Case SOURCES_OWN[] = {
    // the maker's shear modulus of 75 GPa against E 200 GPa gives Poisson's
    // ratio 0.333 at room temperature
    {1056, "2205", NU, 0, -1, 293, 0.30, 0.05, Q},
};

}  // namespace FeAlloysP126Handbook
