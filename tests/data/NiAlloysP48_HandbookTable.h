// Handbook values of Nimonic 115 (zDefineNiAlloysP48) in the storage units
// (g/cm3, 1/K, W/cm-K, cal/g-K, ohm-m, GPa, MPa), at room temperature and
// one elevated temperature: the alloy's density (7.85 g/cm3), mean
// expansion, conductivity, specific heat, resistivity and modulus, and the
// bar's strengths at room temperature and 1400 F.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP48 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1920, "Nimonic 115", RHO, 0, -1, 293, 7.85, 0.01},
    {1920, "Nimonic 115", MTE, 0, -1, 373, 12.0e-6, 0.06},
    {1920, "Nimonic 115", K, 0, -1, 293, 0.106, 0.1},
    {1920, "Nimonic 115", CP, 0, -1, 293.15, 0.106, 0.05},
    {1920, "Nimonic 115", RES, 0, -1, 293.15, 1.39e-6, 0.05},
    {1920, "Nimonic 115", E, 0, -1, 293, 224, 0.05},
    {1920, "Nimonic 115", E, 0, -1, 1033, 183, 0.06},
    {1920, "Nimonic 115", UTS, 0, -1, 293, 1240, 0.06},
    {1920, "Nimonic 115", YS, 0, -1, 293, 865, 0.08},
    {1920, "Nimonic 115", YS, 0, -1, 1033, 800, 0.08},
};

}  // namespace NiAlloysHandbookP48
