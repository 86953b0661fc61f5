// Handbook values of Haynes 282 (zDefineNiAlloysP61) in the storage units
// (g/cm3, 1/K, W/cm-K, cal/g-K, ohm-m, GPa, MPa, %): the producer's density,
// mean expansion, conductivity, specific heat, resistivity and modulus at
// room temperature and 800 C, and the tensile data of age-hardened sheet and
// plate, single-aged material and welds at room temperature.  The mean
// expansion to 100 C is the producer's own interpolation between 20 C and
// 100 C, well below the handbook's.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP61 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;
using HandbookCheck::Source;

const Case CASES[] = {
    {1936, "Haynes 282", RHO, 0, -1, 293, 8.29, 0.01},
    {1936, "Haynes 282", MTE, 0, -1, 373, 12.1e-6, 0.05, Source::QUOTED},
    {1936, "Haynes 282", MTE, 0, -1, 1073, 15.0e-6, 0.05},
    {1936, "Haynes 282", K, 0, 0, 293, 0.10, 0.1},
    {1936, "Haynes 282", K, 0, 0, 1073, 0.25, 0.1},
    {1936, "Haynes 282", CP, 0, 0, 293, 0.104, 0.03},
    {1936, "Haynes 282", RES, 0, -1, 293, 1.25e-6, 0.03},
    {1936, "Haynes 282", E, 0, -1, 293, 217, 0.02},
    {1936, "Haynes 282", E, 0, -1, 1073, 170, 0.05},
    {1936, "Haynes 282", UTS, 0, -1, 293, 1145, 0.05},
    {1936, "Haynes 282", YS, 0, -1, 293, 715, 0.08},
    {1936, "Haynes 282", DefinePropNames::PERCENT_ELONGATION, 0, -1, 293, 30, 0.15},
    {1936, "Haynes 282", UTS, 1, -1, 293, 1160, 0.05},
    {1936, "Haynes 282", YS, 1, -1, 293, 750, 0.08},
    {1936, "Haynes 282", UTS, 3, -1, 293, 1150, 0.06},
    {1936, "Haynes 282", UTS, 4, -1, 293, 1100, 0.08},
};

}  // namespace NiAlloysHandbookP61
