// Handbook values of the copper-aluminium alloys (zDefineCuAlloysP75),
// against the aluminium bronzes of their class and their elements.
//
// Basis: copper's 8.96 g/cm^3 and aluminium's 2.70 g/cm^3 mixed by volume
// (8.86 g/cm^3 at 0.5 wt % Al); the Copper Development Association's
// aluminium bronzes C60800 (Cu-5 Al: 8.17 g/cm^3, 0.80 W/(cm-K), 18 %
// IACS or 9.58e-8 ohm-m at 20 C) and C61000 (Cu-8 Al: 7.78 g/cm^3, 0.69
// W/(cm-K)); liquid copper's surface tension of 1.30 N/m near its melting
// point, lowered by aluminium, and its viscosity of about 4.0 mPa-s.
#pragma once

#include "data/CuAlloysP74_HandbookTable.h"
#include "data/HandbookCheckSupport.h"

namespace CuAlloysP75Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
// the melt's properties, as the copper-silver alloys' table names them
using CuAlloysP74Handbook::ST;
using CuAlloysP74Handbook::VISC;

// Units: g/cm^3, W/(cm-K), ohm-m, N/m, Pa-s.
const Case CASES[] = {
    {15345, "Cu - 0.5 Al (wt %)", RHO, 0, -1, 293.15, 8.86, 0.01},
    {9501, "Cu - 4.5 Al (wt %)", RHO, 0, -1, 293.15, 8.17, 0.02},
    {9501, "Cu - 4.5 Al (wt %)", K, 0, 0, 293, 0.80, 0.06},
    {9501, "Cu - 4.5 Al (wt %)", RES, 0, -1, 293, 9.58e-8, 0.05},
    {9501, "Cu - 4.5 Al (wt %)", VISC, 1, -1, 1400, 4.0e-3, 0.25},
    {9481, "Cu - 8 Al (wt %)", K, 0, 0, 293, 0.69, 0.03},
};

const Case SOURCES_OWN[] = {
    // the elements mixed by volume, 3 % under the alloy's: aluminium
    // bronzes are denser than their elements
    {9481, "Cu - 8 Al (wt %)", RHO, 0, -1, 293.15, 7.78, 0.02, S},
    // the 2009 paper's 1.40 N/m at 1373 K stands above liquid copper's,
    // which aluminium lowers
    {9501, "Cu - 4.5 Al (wt %)", ST, 1, -1, 1373, 1.24, 0.08, Q},
};

}  // namespace CuAlloysP75Handbook
