// Handbook values of UNS S30415, S30600, S30601 and S30615
// (zDefineFeAlloysP142), the reference their data sets are checked against.
//
// Basis: the silicon-alloyed heat-resisting austenitic stainless steels,
// annealed.  S30415 (153 MA): density 7.8 g/cm^3, mean expansion 16.2e-6/K
// from 293 K to 373 K, conductivity 15 W/(m-K), E 200 GPa, resistivity
// 0.85 uohm-m.  S30600: density 7.7 g/cm^3, E 200 GPa, resistivity 0.75
// uohm-m.  S30601: density about 7.6 g/cm^3.  S30615 (RA85H): density 7.9
// g/cm^3, E 197 GPa.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP142Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), GPa, ohm-m.
const Case CASES[] = {
    {1091, "UNS S30415", RHO, 0, -1, 293, 7.8, 0.01},
    {1091, "UNS S30415", MTE, 0, -1, 373, 16.2e-6, 0.05},
    {1091, "UNS S30415", K, 0, -1, 293, 0.15, 0.05},
    {1091, "UNS S30415", E, 0, -1, 293, 200, 0.02},
    {1091, "UNS S30415", RES, 0, -1, 293, 0.85e-6, 0.03},
    {1092, "UNS S30600", RHO, 0, 0, 293, 7.7, 0.01},
    {1092, "UNS S30600", E, 0, 0, 293, 200, 0.02},
    {1092, "UNS S30600", RES, 0, -1, 293.15, 0.75e-6, 0.03},
    {1093, "UNS S30601", RHO, 0, -1, 293.15, 7.6, 0.01},
    {1094, "UNS S30615", RHO, 0, -1, 293, 7.9, 0.01},
    {1094, "UNS S30615", E, 0, -1, 293, 197, 0.02},
};

}  // namespace FeAlloysP142Handbook
