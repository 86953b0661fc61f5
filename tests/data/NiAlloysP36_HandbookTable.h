// Handbook values of Incoloy 890, 908, 925, 945 and 945X (zDefineNiAlloysP36)
// in the storage units (g/cm3, W/cm-K, cal/g-K, ohm-m, 1/K, GPa, MPa), at room
// temperature and one elevated temperature.  Incoloy 890's conductivity and
// resistivity are its handbook's own values, far from the alloy's.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP36 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1893, "Incoloy 890", K, 0, -1, 293.15, 0.12, 0.2, S, -1, "0.793 W/cm-K, six times the alloy's"},
    {1893, "Incoloy 890", RES, 0, -1, 293.15, 1.1e-6, 0.2, S, -1, "3.532e-7 ohm-m, a third of the alloy's"},
    {1893, "Incoloy 890", RHO, 0, -1, 293, 7.95, 0.01},
    {1893, "Incoloy 890", MTE, 0, -1, 373, 14.0e-6, 0.05},
    {1893, "Incoloy 890", E, 0, -1, 293, 196, 0.03},
    {1894, "Incoloy 908", RHO, 0, -1, 293, 8.17, 0.01},
    {1894, "Incoloy 908", MTE, 0, -1, 473, 8.4e-6, 0.05},
    {1894, "Incoloy 908", K, 0, -1, 293.15, 0.1105, 0.05},
    {1895, "Incoloy 925", RHO, 0, -1, 293, 8.08, 0.01},
    {1895, "Incoloy 925", K, 0, 0, 293, 0.121, 0.05},
    {1895, "Incoloy 925", E, 0, -1, 293, 199, 0.03},
    {1895, "Incoloy 925", UTS, 0, -1, 293, 1210, 0.05},
    {1895, "Incoloy 925", YS, 0, -1, 923.16, 730, 0.05},
    {1896, "Incoloy 945", RHO, 0, -1, 293, 8.17, 0.01},
    {1896, "Incoloy 945", CP, 0, -1, 293, 0.104, 0.05},
    {1896, "Incoloy 945", E, 0, -1, 293, 202, 0.03},
    {3012, "Incoloy 945X", CP, 0, -1, 293, 0.104, 0.05},
    {3012, "Incoloy 945X", K, 0, -1, 293, 0.116, 0.05},
    {3012, "Incoloy 945X", MTE, 0, -1, 773, 14.8e-6, 0.05},
};

}  // namespace NiAlloysHandbookP36
