// Handbook values of V-57 and W545 (zDefineFeAlloysP124), the reference
// their data sets are checked against.
//
// Basis: age-hardened Fe-26Ni-15Cr-Ti alloys (A-286 class): density 7.94
// g/cm^3, E 201 GPa at 293 K and 166 GPa at 811 K, Poisson's ratio 0.30,
// mean expansion 16.5e-6/K from 293 K to 373 K and 17.3e-6/K to 811 K,
// conductivity 13.5 W/(m-K) at 293 K.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP124Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), GPa.
const Case CASES[] = {
    {1053, "V-57 (AISI 663)", RHO, 0, -1, 293, 7.94, 0.02},
    {1053, "V-57 (AISI 663)", E, 0, -1, 293, 201, 0.03},
    {1053, "V-57 (AISI 663)", E, 0, -1, 811, 166, 0.05},
    {1053, "V-57 (AISI 663)", NU, 0, -1, 293, 0.30, 0.05},
    {1053, "V-57 (AISI 663)", MTE, 0, -1, 373, 16.5e-6, 0.06},
    {1053, "V-57 (AISI 663)", MTE, 0, -1, 811, 17.3e-6, 0.06},
    {1053, "V-57 (AISI 663)", K, 0, 0, 293, 0.135, 0.1},
    {1054, "W545 (AISI 665)", RHO, 0, -1, 293, 7.94, 0.02},
    {1054, "W545 (AISI 665)", E, 0, -1, 293, 201, 0.03},
    {1054, "W545 (AISI 665)", E, 0, -1, 811, 166, 0.05},
    {1054, "W545 (AISI 665)", MTE, 0, -1, 373, 16.5e-6, 0.08},
    {1054, "W545 (AISI 665)", MTE, 0, -1, 811, 17.3e-6, 0.08},
};

// The sources' own departures, kept as they give them.
const Case SOURCES_OWN[] = {
    // the alloy makers' expansion of V-57 from 293 K to 373 K, 1.62e-3, is a
    // fifth above its own mean coefficient (16.2e-6/K) and the class
    {1053, "V-57 (AISI 663)", DLL, 0, -1, 373, 16.5e-6 * 80, 0.1, Q},
    // the handbook's conductivity of W545 is 10.0 W/(m-K) at room
    // temperature, a quarter under the class
    {1054, "W545 (AISI 665)", K, 0, -1, 293, 0.135, 0.15, Q},
    // its Poisson's ratio, from its E and G, is 0.23 at room temperature
    {1054, "W545 (AISI 665)", NU, 0, -1, 293, 0.30, 0.1, Q},
};

}  // namespace FeAlloysP124Handbook
