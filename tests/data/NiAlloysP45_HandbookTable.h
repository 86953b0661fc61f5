// Handbook values of Rene 95, SX Rene N5, SX Rene N515 and Hastelloy A
// (zDefineNiAlloysP45) in the storage units (g/cm3, W/cm-K, cal/g-K, 1/K,
// GPa, MPa, %), at room temperature and one elevated temperature: the disk
// alloy's density, modulus and strengths (8.7 g/cm3, 30 Msi, 190 and 175 ksi
// yield at room temperature and 1200 F), the single crystals' density,
// expansion and [001] modulus, and annealed Hastelloy A at room temperature
// and 77 K.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP45 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

constexpr int EL = DefinePropNames::PERCENT_ELONGATION;

const Case CASES[] = {
    {1910, "Rene 95", RHO, 0, -1, 293, 8.7, 0.01},
    {1910, "Rene 95", K, 0, -1, 293, 0.089, 0.1},
    {1910, "Rene 95", E, 0, -1, 293, 207, 0.05},
    {1910, "Rene 95", E, 0, -1, 922, 182, 0.05},
    {1910, "Rene 95", UTS, 0, -1, 293, 1620, 0.05},
    {1910, "Rene 95", YS, 0, -1, 293, 1310, 0.05},
    {1910, "Rene 95", YS, 0, -1, 922.04, 1207, 0.03},
    {1910, "Rene 95", EL, 0, -1, 293, 14, 0.15},
    {1889, "SX Rene N5", RHO, 0, -1, 293, 8.63, 0.02},
    {1889, "SX Rene N5", MTE, 0, -1, 1073, 15.0e-6, 0.1},
    {1889, "SX Rene N5", K, 0, -1, 293, 0.08, 0.15},
    {1889, "SX Rene N5", CP, 0, -1, 293, 0.105, 0.08},
    {1889, "SX Rene N5", E, 0, -1, 293, 130, 0.05},
    {1889, "SX Rene N5", E, 0, -1, 1273, 97, 0.08},
    {3231, "SX Rene N515", RHO, 0, -1, 293, 8.6, 0.02},
    {3231, "SX Rene N515", MTE, 0, -1, 1073, 14.6e-6, 0.1},
    {3231, "SX Rene N515", K, 0, -1, 1173, 0.205, 0.15},
    {1911, "Hastelloy A", RHO, 0, -1, 293, 8.8, 0.02},
    {1911, "Hastelloy A", K, 0, -1, 293, 0.10, 0.15},
    {1911, "Hastelloy A", UTS, 0, -1, 300, 765, 0.08},
    {1911, "Hastelloy A", YS, 0, -1, 300, 345, 0.1},
    {1911, "Hastelloy A", UTS, 0, -1, 77, 1000, 0.1},
};

}  // namespace NiAlloysHandbookP45
