// Handbook values of Hastelloy S (zDefineNiAlloysP54) in the storage units
// (g/cm3, 1/K, W/cm-K, cal/g-K, ohm-m, GPa, MPa): the producer's density,
// mean expansion, conductivity, resistivity, modulus and the solution
// treated sheet's and plate's strengths at room temperature; the quoted
// conductivity, a quarter of the alloy's at room temperature, is the
// source's own.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP54 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1929, "Hastelloy S", RHO, 0, -1, 293, 8.75, 0.01},
    {1929, "Hastelloy S", MTE, 0, -1, 373, 11.5e-6, 0.05},
    {1929, "Hastelloy S", K, 0, -1, 293, 0.11, 0.15, Q, -1, "0.029 W/cm-K at 293 K, a quarter of the alloy's"},
    {1929, "Hastelloy S", RES, 0, -1, 293.15, 1.28e-6, 0.02},
    {1929, "Hastelloy S", E, 0, -1, 293, 212, 0.05},
    {1929, "Hastelloy S", UTS, 0, 1, 293, 845, 0.05},
    {1929, "Hastelloy S", UTS, 0, 0, 293, 820, 0.05},
    {1929, "Hastelloy S", YS, 0, 0, 293, 410, 0.1},
};

}  // namespace NiAlloysHandbookP54
