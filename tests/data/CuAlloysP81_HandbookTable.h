// Handbook values of the copper-zinc alloys (zDefineCuAlloysP81).
//
// Basis: copper's 1.70e-8 ohm-m at room temperature and 3.6e-8 ohm-m at
// 573 K plus the residual resistivity of zinc in copper (0.3e-8 ohm-m per
// at %); the Wiedemann-Franz conductivity of that resistivity (L0 = 2.44e-8
// W-ohm/K^2).
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP81Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

// Units: ohm-m, W/(cm-K).
const Case CASES[] = {
    // 0.486 at % Zn
    {15278, "Cu - 0.5 Zn (wt %)", RES, 0, -1, 293.15, 1.85e-8, 0.03},
    {15278, "Cu - 0.5 Zn (wt %)", K, 0, -1, 293.15, 3.87, 0.05},
    // 0.972 at % Zn, at room temperature and 573 K
    {15279, "Cu - 1 Zn (wt %)", RES, 0, -1, 293.15, 1.99e-8, 0.03},
    {15279, "Cu - 1 Zn (wt %)", K, 0, -1, 293.15, 3.59, 0.05},
    {15279, "Cu - 1 Zn (wt %)", RES, 0, -1, 573.15, 3.89e-8, 0.05},
};

}  // namespace CuAlloysP81Handbook
