// Handbook values of Nimonic 90 (zDefineNiAlloysP40) in the storage units
// (g/cm3, W/cm-K, cm2/s, cal/g-K, ohm-m, 1/K, GPa, MPa), at room temperature
// and one elevated temperature: the maker's density, resistivity, specific
// heat and conductivity (8.18 g/cm3, 1.18e-6 ohm-m, 446 J/kg-K, 0.115 W/cm-K)
// and the values of the age-hardened alloy.  The bar conductivity of the 1995
// nickel-industry tables lies 15 % below the maker's.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP40 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1902, "Nimonic 90", RHO, 0, -1, 293, 8.18, 0.01},
    {1902, "Nimonic 90", RHO, 0, -1, 1073, 7.93, 0.02},
    {1902, "Nimonic 90", MTE, 0, -1, 373, 12.7e-6, 0.05},
    {1902, "Nimonic 90", RES, 0, -1, 293, 1.18e-6, 0.03},
    {1902, "Nimonic 90", CP, 0, -1, 293, 0.1066, 0.05},
    {1902, "Nimonic 90", K, 0, 1, 293, 0.115, 0.05},
    {1902, "Nimonic 90", K, 0, 0, 293, 0.115, 0.05, Q, -1, "0.0975 W/cm-K"},
    {1902, "Nimonic 90", E, 0, 0, 293, 220, 0.05},
    {1902, "Nimonic 90", E, 0, 0, 1073, 175, 0.1},
    {1902, "Nimonic 90", UTS, 0, 1, 293, 1180, 0.05},
    {1902, "Nimonic 90", YS, 0, 3, 293, 780, 0.08},
};

}  // namespace NiAlloysHandbookP40
