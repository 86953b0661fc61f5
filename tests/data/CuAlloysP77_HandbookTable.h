// Handbook values of the Cu-Ce, Cu-Co, Cu-Cr, Cu-Cr-Al, Cu-Cr-Nb and Cu-Fe
// alloys (zDefineCuAlloysP77).
//
// Basis: copper's 8.96 g/cm^3 and chromium's 7.19 mixed by volume (8.79
// at 8 wt % Cr); copper's 3.9 W/(cm-K) with 8 wt % chromium (0.94) by
// Maxwell's relation, and the coating's 2 % of pores, 3.41 W/(cm-K);
// Cu-8 Cr-4 Nb (GRCop-84) as its developers document it: a resistivity of
// about 2.3e-8 ohm-m, extruded bar 410 MPa tensile and 220 MPa yield
// strength at room temperature; liquid copper's 7.85 cal/(mol-K) and
// liquid cerium's 9.0 mixed by Kopp's rule.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP77Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, W/(cm-K), ohm-m, MPa, cal/(g-K).
const Case CASES[] = {
    {8934, "Cu - 8 Cr (wt %)", RHO, 0, -1, 293.15, 8.79, 0.01},
    {8934, "Cu - 8 Cr (wt %)", K, 0, 0, 293, 3.41, 0.05},
    {16305, "Cu - 8 Cr - 4 Nb (wt %)", RES, 0, 0, 293.15, 2.3e-8, 0.08},
    {16305, "Cu - 8 Cr - 4 Nb (wt %)", UTS, 0, 0, 293, 410, 0.08},
    {16305, "Cu - 8 Cr - 4 Nb (wt %)", YS, 0, 0, 293, 220, 0.1},
};

const Case SOURCES_OWN[] = {
    // the 1980 paper's liquid 10 at % Cu alloy, 12 % under Kopp's rule
    {16544, "Cu - 90 Ce (at %)", CP, 1, -1, 1800, 0.0672, 0.08, Q},
};

}  // namespace CuAlloysP77Handbook
