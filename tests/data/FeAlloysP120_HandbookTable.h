// Handbook values of Nitronic 60 and the SINOXX grades (zDefineFeAlloysP120),
// the reference their data sets are checked against.
//
// Basis: Nitronic 60 (S21800, the makers' sheets): density 7.62 g/cm^3, E
// 180 GPa, mean expansion 17.5e-6/K from 293 K to 811 K; high-manganese
// austenitic (1.3816 class): E 195 GPa; 316Nb (1.4580, 316 class): density
// 8.0 g/cm^3, conductivity 15 W/(m-K) at 293 K, E 200 GPa; high-chromium
// martensitic valve and tool steels (1.4748, 1.4120 class): resistivity
// 0.65e-6 ohm-m, E 215 GPa.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP120Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), GPa, ohm-m.
const Case CASES[] = {
    {1044, "Nitronic 60", RHO, 0, -1, 293, 7.62, 0.02},
    {1044, "Nitronic 60", MTE, 0, -1, 811, 17.5e-6, 0.06},
    {11632, "SINOXX 3816", E, 0, -1, 293, 195, 0.03},
    {11683, "SINOXX 4580", RHO, 0, -1, 293, 8.0, 0.02},
    {11683, "SINOXX 4580", K, 0, -1, 293, 0.15, 0.1},
    {11683, "SINOXX 4580", E, 0, -1, 293, 200, 0.03},
    {11689, "SINOXX 4748", RES, 0, -1, 293, 0.65e-6, 0.1},
    {11686, "SINOXX 4120", E, 0, -1, 293, 215, 0.05},
};

// The sources' own departures, kept as they give them.
const Case SOURCES_OWN[] = {
    // the cryogenic report's modulus of annealed bar ends at 164 GPa at room
    // temperature, 9 % under the makers' 180 GPa
    {1044, "Nitronic 60", E, 0, -1, 293, 180, 0.05, Q},
};

}  // namespace FeAlloysP120Handbook
