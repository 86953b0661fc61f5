// Handbook values of Nimonic 263 (zDefineNiAlloysP49) in the storage units
// (g/cm3, 1/K, W/cm-K, cal/g-K, ohm-m, GPa, MPa), at room temperature and
// one elevated temperature: the alloy's density (8.36 g/cm3), mean expansion
// of the forged billets, conductivity, specific heat, moduli and
// resistivity, and the heat-treated bar's strengths at room temperature and
// 800 C.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP49 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1921, "Nimonic 263", RHO, 0, -1, 293, 8.36, 0.01},
    {1921, "Nimonic 263", MTE, 0, 1, 373, 12.0e-6, 0.1},
    {1921, "Nimonic 263", MTE, 0, 1, 1073, 15.6e-6, 0.1},
    {1921, "Nimonic 263", K, 0, -1, 293, 0.117, 0.05},
    {1921, "Nimonic 263", K, 0, -1, 973, 0.223, 0.1},
    {1921, "Nimonic 263", CP, 0, -1, 293.15, 0.110, 0.03},
    {1921, "Nimonic 263", E, 0, -1, 293, 221, 0.05},
    {1921, "Nimonic 263", E, 0, -1, 1073, 169, 0.06},
    {1921, "Nimonic 263", G, 0, -1, 293, 86, 0.05},
    {1921, "Nimonic 263", RES, 0, -1, 293, 1.15e-6, 0.05},
    {1921, "Nimonic 263", UTS, 0, 1, 293, 1000, 0.06},
    {1921, "Nimonic 263", YS, 0, 1, 293, 585, 0.08},
    {1921, "Nimonic 263", YS, 0, 1, 1073, 455, 0.1},
};

}  // namespace NiAlloysHandbookP49
