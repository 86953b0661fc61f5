// Handbook values of Nimonic 901 (zDefineNiAlloysP50) in the storage units
// (g/cm3, 1/K, W/cm-K, cal/g-K, ohm-m, GPa, MPa), at room temperature and
// one elevated temperature: the alloy's density (8.14 g/cm3), mean
// expansion, conductivity, specific heat, resistivity and modulus, and the
// aged bar's strengths at room temperature and 1200 F.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP50 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1922, "Nimonic 901 (Alloy 901)", RHO, 0, -1, 293, 8.14, 0.01},
    {1922, "Nimonic 901 (Alloy 901)", MTE, 0, -1, 373, 13.5e-6, 0.1},
    {1922, "Nimonic 901 (Alloy 901)", K, 0, -1, 293, 0.133, 0.1},
    {1922, "Nimonic 901 (Alloy 901)", CP, 0, -1, 293, 0.094, 0.1},
    {1922, "Nimonic 901 (Alloy 901)", RES, 0, -1, 293.15, 1.12e-6, 0.05},
    {1922, "Nimonic 901 (Alloy 901)", E, 0, -1, 293, 206, 0.05},
    {1922, "Nimonic 901 (Alloy 901)", E, 0, -1, 873, 176, 0.06},
    {1922, "Nimonic 901 (Alloy 901)", UTS, 0, -1, 293, 1205, 0.05},
    {1922, "Nimonic 901 (Alloy 901)", UTS, 0, -1, 922, 990, 0.08},
    {1922, "Nimonic 901 (Alloy 901)", YS, 0, -1, 293, 895, 0.08},
    {1922, "Nimonic 901 (Alloy 901)", YS, 0, -1, 922, 790, 0.1},
};

}  // namespace NiAlloysHandbookP50
