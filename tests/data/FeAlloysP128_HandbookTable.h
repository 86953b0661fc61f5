// Handbook values of the super duplex 2507, the 5 % nickel steel 2515 and
// Maraging 200 (zDefineFeAlloysP128), the reference their data sets are
// checked against.
//
// Basis: 2507 (S32750, the makers' sheets): density 7.8 g/cm^3, mean
// expansion 13.0e-6/K from 293 K to 373 K, conductivity 14.5 W/(m-K) at 293
// K and 20 W/(m-K) at 673 K, specific heat 0.48 J/(g-K), E 200 GPa;
// low-carbon nickel steels (3.5-9 % Ni): density 7.85 g/cm^3, mean expansion
// 11.5e-6/K from 293 K to 373 K and 13.3e-6/K to 600 K, conductivity 34
// W/(m-K); 18 Ni maraging steel (200 grade): density 8.0 g/cm^3, E 183 GPa,
// mean expansion 10.1e-6/K, conductivity 20 W/(m-K).
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP128Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, cal/(g-K), 1/K, W/(cm-K), GPa.
const Case CASES[] = {
    {1059, "2507", RHO, 0, -1, 293, 7.8, 0.02},
    {1059, "2507", MTE, 0, -1, 373, 13.0e-6, 0.06},
    {1059, "2507", K, 0, -1, 293, 0.145, 0.1},
    {1059, "2507", K, 0, -1, 673, 0.20, 0.1},
    {1059, "2507", CP, 0, -1, 293, 0.48 / 4.184, 0.05},
    {1059, "2507", E, 0, -1, 293, 200, 0.03},
    {1060, "2515", RHO, 0, -1, 293, 7.85, 0.02},
    {1060, "2515", MTE, 0, -1, 600, 13.3e-6, 0.06},
    {1060, "2515", K, 0, 0, 293, 0.34, 0.1},
    {1061, "Maraging 200 (C-type)", RHO, 0, -1, 293, 8.0, 0.02},
    {1061, "Maraging 200 (C-type)", E, 0, -1, 293, 183, 0.03},
    {1061, "Maraging 200 (C-type)", MTE, 0, -1, 755, 10.1e-6, 0.05},
    {1061, "Maraging 200 (C-type)", K, 0, -1, 293, 0.20, 0.1},
};

// The sources' own departures, kept as they give them.
const Case SOURCES_OWN[] = {
    // the handbook's constant coefficient of 2515 from 293 K, 12.85e-6/K, is
    // 12 % above a nickel steel's at room temperature
    {1060, "2515", MTE, 0, -1, 373, 11.5e-6, 0.08, Q},
    // the maker gives Maraging 200's mean coefficient at 755 K only; the
    // temperature dependence it estimates puts 8.9e-6/K at 373 K, 12 % under
    // the grade's
    {1061, "Maraging 200 (C-type)", MTE, 0, -1, 373, 10.1e-6, 0.08, Q},
};

}  // namespace FeAlloysP128Handbook
