// Handbook values of Nimonic 105 (zDefineNiAlloysP47) in the storage units
// (g/cm3, 1/K, W/cm-K, cal/g-K, ohm-m, GPa, MPa), at room temperature and
// one elevated temperature: the producer's density (8.01 g/cm3), mean
// expansion from 20 C to 100 C, modulus and resistivity, the extruded bar's
// strengths at room temperature and 800 C, and its 1,000 h rupture strength
// at 750 C.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP47 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

constexpr int RUPTURE = DefinePropNames::STRESS_RUPTURE;

const Case CASES[] = {
    {1919, "Nimonic 105", RHO, 0, -1, 293, 8.01, 0.01},
    {1919, "Nimonic 105", MTE, 0, -1, 373, 12.2e-6, 0.05},
    {1919, "Nimonic 105", K, 0, 0, 293, 0.109, 0.15},
    {1919, "Nimonic 105", CP, 0, 0, 293, 0.100, 0.08},
    {1919, "Nimonic 105", RES, 0, -1, 293, 1.31e-6, 0.05},
    {1919, "Nimonic 105", E, 0, 1, 293, 224, 0.05},
    {1919, "Nimonic 105", E, 0, 1, 1073, 176, 0.06},
    {1919, "Nimonic 105", UTS, 0, 1, 293, 1160, 0.06},
    {1919, "Nimonic 105", UTS, 0, 1, 1073, 950, 0.1},
    {1919, "Nimonic 105", YS, 0, 1, 293, 800, 0.08},
    {1919, "Nimonic 105", YS, 0, 1, 1073, 700, 0.1},
    {1919, "Nimonic 105", RUPTURE, 0, 0, 1000, 370, 0.1},
};

}  // namespace NiAlloysHandbookP47
