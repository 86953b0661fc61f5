// Handbook values of Astroloy, B-1900, ChS88U and FGH96 (zDefineNiAlloysP76)
// in the storage units (g/cm3, 1/K, cal/g-K, GPa, MPa): the makers'
// densities, expansion coefficients and moduli, and the tensile data of
// aged Astroloy bar and cast B-1900 at room temperature and one elevated
// temperature.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP76 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1949, "Astroloy", RHO, 0, -1, 293, 7.91, 0.005},
    {1949, "Astroloy", MTE, 0, -1, 366, 12.3e-6, 0.05},
    {1949, "Astroloy", UTS, 0, -1, 293, 1410, 0.03},
    {1949, "Astroloy", YS, 0, -1, 293, 1050, 0.05},
    {1949, "Astroloy", YS, 0, -1, 1033, 910, 0.05},
    {1950, "B-1900", RHO, 0, -1, 293, 8.22, 0.005},
    {1950, "B-1900", E, 0, -1, 293, 214, 0.03},
    {1950, "B-1900", UTS, 0, -1, 293, 970, 0.03},
    {1950, "B-1900", YS, 0, -1, 1033, 860, 0.05},
    {1950, "B-1900", CP, 0, -1, 293, 0.103, 0.05},
    {3367, "FGH96 / FGH4096", RHO, 0, -1, 293, 8.34, 0.005},
    {3367, "FGH96 / FGH4096", E, 0, 0, 753, 196, 0.03},
};

}  // namespace NiAlloysHandbookP76
