// Handbook values of Haynes 214 (zDefineNiAlloysP56) in the storage units
// (g/cm3, 1/K, W/cm-K, ohm-m, GPa, MPa): the producer's density, mean
// expansion, conductivity, resistivity, modulus and the solution-annealed
// sheet's and plate's strengths at room temperature.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP56 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1932, "Haynes 214", RHO, 0, -1, 293, 8.05, 0.01},
    {1932, "Haynes 214", MTE, 0, -1, 373, 12.2e-6, 0.08},
    {1932, "Haynes 214", K, 0, -1, 293, 0.12, 0.1},
    {1932, "Haynes 214", RES, 0, -1, 293, 1.35e-6, 0.05},
    {1932, "Haynes 214", E, 0, -1, 293, 218, 0.05},
    {1932, "Haynes 214", UTS, 0, 1, 293, 995, 0.05},
    {1932, "Haynes 214", UTS, 0, 0, 293, 955, 0.06},
    {1932, "Haynes 214", YS, 0, 0, 293, 565, 0.1},
};

}  // namespace NiAlloysHandbookP56
