// Handbook values of Hastelloy X (zDefineNiAlloysP28) in the storage units
// (g/cm3, W/cm-K, cal/g-K, ohm-m, 1/K, GPa, MPa), at room temperature and one
// elevated temperature.  The conductivity of the source is about 10 % above
// the handbook's near room temperature, as its note says; its mean expansion
// near room temperature is the low-temperature report's, 7 % below the
// handbook's.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP28 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1873, "Inconel HX / Hastelloy X / Nimonic PE13", RHO, 0, -1, 293, 8.22, 0.01},
    {1873, "Inconel HX / Hastelloy X / Nimonic PE13", K, 0, 0, 294, 0.091, 0.05, Q},
    {1873, "Inconel HX / Hastelloy X / Nimonic PE13", CP, 0, -1, 294, 0.116, 0.03},
    {1873, "Inconel HX / Hastelloy X / Nimonic PE13", RES, 0, -1, 294, 1.18e-6, 0.04},
    {1873, "Inconel HX / Hastelloy X / Nimonic PE13", MTE, 0, -1, 366, 13.9e-6, 0.05, Q},
    {1873, "Inconel HX / Hastelloy X / Nimonic PE13", MTE, 0, -1, 811, 15.1e-6, 0.03},
    {1873, "Inconel HX / Hastelloy X / Nimonic PE13", E, 0, -1, 294, 205, 0.02},
    {1873, "Inconel HX / Hastelloy X / Nimonic PE13", E, 0, -1, 811, 178, 0.04},
    {1873, "Inconel HX / Hastelloy X / Nimonic PE13", UTS, 0, -1, 294, 785, 0.07},
    {1873, "Inconel HX / Hastelloy X / Nimonic PE13", YS, 0, -1, 294, 360, 0.05},
};

}  // namespace NiAlloysHandbookP28
