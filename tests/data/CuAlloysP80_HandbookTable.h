// Handbook values of the copper-palladium, -platinum, -silicon and -tin
// alloys (zDefineCuAlloysP80).
//
// Basis: copper's 1.70e-8 ohm-m at room temperature plus the residual
// resistivity of palladium in copper (0.89e-8 ohm-m per at %) and of
// platinum (2.0e-8 ohm-m per at %), copper's 4.9e-8 ohm-m at 773 K; liquid
// copper (7.99 g/cm^3 at its melting point, falling 0.835e-3 per K, a
// linear expansion of 3.5e-5 1/K) and silicon (2.57 g/cm^3) mixed by
// volume; liquid copper alloys' viscosity of about 4.5e-3 Pa-s near 1400 K;
// a 10 wt % tin bronze's thermal conductivity of 0.50 W/(cm-K) at room
// temperature.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP80Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

// Units: ohm-m, g/cm^3, Pa-s, W/(cm-K), ratio.
const Case CASES[] = {
    {9019, "Cu - 1.7 Pd (wt %)", RES, 0, 0, 293.15, 2.61e-8, 0.03},
    {9022, "Cu - 6.7 Pd (wt %)", RES, 0, 0, 293.15, 5.36e-8, 0.03},
    {9022, "Cu - 6.7 Pd (wt %)", RES, 0, 0, 773.15, 8.56e-8, 0.08},
    {9023, "Cu - 1 Pt (wt %)", RES, 0, 0, 293.15, 2.36e-8, 0.03},
    {9537, "Cu - 2.3 Si (wt %)", RHO, 1, -1, 1400, 7.59, 0.03},
    {18588, "Cu - 2.3 Si - 2.3 Al (wt %)", DefinePropNames::VISCOSITY, 1, -1, 1400, 4.5e-3, 0.15},
    {17383, "90 Cu - 10 Sn (wt %)", K, 0, -1, 293.15, 0.50, 0.08},
};

const Case SOURCES_OWN[] = {
    // the 2010 paper's Cu - 2.3 Si melt expands 14% less than copper from 1311 K
    {9537, "Cu - 2.3 Si (wt %)", DLL, 1, -1, 1500, 0.0066, 0.1, Q},
};

}  // namespace CuAlloysP80Handbook
