// Handbook values of Haynes R-41 (zDefineNiAlloysP65) in the storage units
// (g/cm3, 1/K, W/cm-K, cal/g-K, ohm-m, GPa, MPa): the producer's density,
// mean expansion, conductivity, specific heat, resistivity and moduli at
// room temperature and above, the tensile data of aged sheet and bar, and
// the 100 h rupture strength at 1200 F of sheet aged at 1400 F.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP65 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1939, "Haynes R-41 (Rene 41)", RHO, 0, -1, 293, 8.25, 0.005},
    {1939, "Haynes R-41 (Rene 41)", MTE, 0, -1, 373, 12.0e-6, 0.05},
    {1939, "Haynes R-41 (Rene 41)", MTE, 0, -1, 1073, 15.5e-6, 0.06},
    {1939, "Haynes R-41 (Rene 41)", K, 0, -1, 293, 0.09, 0.05},
    {1939, "Haynes R-41 (Rene 41)", K, 0, -1, 1173, 0.23, 0.08},
    {1939, "Haynes R-41 (Rene 41)", CP, 0, -1, 293, 0.108, 0.05},
    {1939, "Haynes R-41 (Rene 41)", RES, 0, -1, 293, 1.30e-6, 0.05},
    {1939, "Haynes R-41 (Rene 41)", E, 0, -1, 293, 219, 0.02},
    {1939, "Haynes R-41 (Rene 41)", E, 0, -1, 1033, 172, 0.05},
    {1939, "Haynes R-41 (Rene 41)", G, 0, -1, 293, 83.5, 0.04},
    {1939, "Haynes R-41 (Rene 41)", UTS, 0, 1, 293, 1420, 0.03},
    {1939, "Haynes R-41 (Rene 41)", YS, 0, 1, 293, 1060, 0.08},
    {1939, "Haynes R-41 (Rene 41)", UTS, 0, 1, 1033, 1130, 0.05},
    {1939, "Haynes R-41 (Rene 41)", YS, 1, 0, 293, 965, 0.05},
    {1939, "Haynes R-41 (Rene 41)", DefinePropNames::STRESS_RUPTURE, 1, 0, 100, 965, 0.1},
};

}  // namespace NiAlloysHandbookP65
