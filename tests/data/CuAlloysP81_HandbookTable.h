// Handbook values of the copper-zinc alloys (zDefineCuAlloysP81).
//
// Basis: copper's 1.70e-8 ohm-m at room temperature and 3.6e-8 ohm-m at
// 573 K plus the residual resistivity of zinc in copper (0.3e-8 ohm-m per
// at %) for the dilute alloys; the brasses of about the same zinc: gilding
// metal C21000 (95 Cu) 8.86 g/cm^3, 3.08e-8 ohm-m (56 % IACS), 2.34
// W/(cm-K); commercial bronze C22000 (90 Cu) 8.80 g/cm^3, 3.92e-8 ohm-m
// (44 % IACS), 1.89 W/(cm-K); red brass C23000 (85 Cu) 8.75 g/cm^3,
// 4.66e-8 ohm-m (37 % IACS), 1.59 W/(cm-K); low brass C24000 (80 Cu) 8.67
// g/cm^3, 5.39e-8 ohm-m (32 % IACS), 1.40 W/(cm-K); cartridge brass
// C26000 (70 Cu) 6.16e-8 ohm-m (28 % IACS), 1.21 W/(cm-K); Muntz metal
// C28000 (60 Cu) 1.23 W/(cm-K).  At 573 K the Wiedemann-Franz conductivity
// (L0 = 2.44e-8 W-ohm/K^2) of commercial bronze's resistivity, its room
// temperature value plus copper's rise to 573 K times 1.24, the brass's
// larger phonon part.  Liquid copper's viscosity of 3.74e-3 Pa-s at 1400 K
// (log10 of it in mPa-s -0.422 + 1393.4 / T), a few wt % zinc lowering it
// a little.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP81Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int MU = DefinePropNames::VISCOSITY;

// Units: ohm-m, W/(cm-K), g/cm^3, Pa-s.
const Case CASES[] = {
    // 0.486 at % Zn, at room temperature and 573 K
    {15278, "Cu - 0.5 Zn (wt %)", RES, 0, -1, 293.15, 1.85e-8, 0.03},
    {15278, "Cu - 0.5 Zn (wt %)", K, 0, -1, 293.15, 3.87, 0.05},
    {15278, "Cu - 0.5 Zn (wt %)", RES, 0, -1, 573.15, 3.75e-8, 0.03},
    // 0.972 at % Zn, at room temperature and 573 K
    {15279, "Cu - 1 Zn (wt %)", RES, 0, -1, 293.15, 1.99e-8, 0.03},
    {15279, "Cu - 1 Zn (wt %)", K, 0, -1, 293.15, 3.59, 0.05},
    {15279, "Cu - 1 Zn (wt %)", RES, 0, -1, 573.15, 3.89e-8, 0.05},
    {15281, "Cu - 5 Zn (wt %)", RHO, 0, -1, 293.15, 8.86, 0.01},
    {15281, "Cu - 5 Zn (wt %)", RES, 0, -1, 293.15, 3.08e-8, 0.02},
    {15281, "Cu - 5 Zn (wt %)", K, 0, -1, 293.15, 2.34, 0.04},
    {15282, "Cu - 10 Zn (wt %)", RHO, 0, -1, 293.15, 8.80, 0.015},
    {15282, "Cu - 10 Zn (wt %)", RES, 0, -1, 293.15, 3.92e-8, 0.02},
    {15282, "Cu - 10 Zn (wt %)", K, 0, -1, 293.15, 1.89, 0.04},
    {15282, "Cu - 10 Zn (wt %)", K, 0, -1, 573.15, 2.22, 0.04},
    {15283, "Cu - 15 Zn (wt %)", RHO, 0, -1, 293.15, 8.75, 0.02},
    {15283, "Cu - 15 Zn (wt %)", RES, 0, -1, 293.15, 4.66e-8, 0.02},
    {15283, "Cu - 15 Zn (wt %)", K, 0, -1, 293.15, 1.59, 0.04},
    {15284, "Cu - 20 Zn (wt %)", RHO, 0, -1, 293.15, 8.67, 0.02},
    {15284, "Cu - 20 Zn (wt %)", RES, 0, -1, 293.15, 5.39e-8, 0.02},
    {15284, "Cu - 20 Zn (wt %)", K, 0, -1, 293.15, 1.40, 0.04},
    {15286, "Cu - 30 Zn (wt %)", RES, 0, -1, 293.15, 6.16e-8, 0.02},
    {15286, "Cu - 30 Zn (wt %)", K, 0, -1, 293.15, 1.21, 0.04},
    {16099, "Cu - 40 Zn (wt %)", K, 0, -1, 293.15, 1.23, 0.05},
    {12776, "Cu - 10 Zn - 0.1 S (wt %)", MU, 1, -1, 1400, 3.74e-3, 0.15},
    {12777, "Cu - 10 Zn - 0.4 S (wt %)", MU, 1, -1, 1400, 3.74e-3, 0.15},
};

const Case SOURCES_OWN[] = {
    // the 2011 paper's antimony and selenium melts flow about 28% more
    // easily than liquid copper
    {12766, "Cu - 5 Zn - 0.1 Sb (wt %)", MU, 1, -1, 1400, 3.74e-3, 0.15, Q},
    {12775, "Cu - 10 Zn - 0.4 Se (wt %)", MU, 1, -1, 1400, 3.74e-3, 0.15, Q},
};

}  // namespace CuAlloysP81Handbook
