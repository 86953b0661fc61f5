// Handbook values of Hastelloy N (zDefineNiAlloysP53) in the storage units
// (g/cm3, 1/K, W/cm-K, cal/g-K, ohm-m, GPa, MPa): the producer's density,
// mean expansion, conductivity, specific heat, resistivity, modulus and the
// annealed sheet's strengths at room temperature and 1200 K.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP53 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1928, "Hastelloy N", RHO, 0, -1, 293, 8.86, 0.01},
    {1928, "Hastelloy N", MTE, 0, -1, 373, 11.6e-6, 0.05},
    {1928, "Hastelloy N", K, 0, -1, 293, 0.110, 0.1},
    {1928, "Hastelloy N", CP, 0, -1, 293, 0.0985, 0.06},
    {1928, "Hastelloy N", RES, 0, -1, 293.16, 1.20e-6, 0.05},
    {1928, "Hastelloy N", E, 0, -1, 293, 217, 0.05},
    {1928, "Hastelloy N", UTS, 0, 0, 293, 795, 0.05},
    {1928, "Hastelloy N", YS, 0, 0, 293, 315, 0.15},
};

}  // namespace NiAlloysHandbookP53
