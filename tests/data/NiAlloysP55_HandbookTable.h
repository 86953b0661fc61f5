// Handbook values of Hastelloy W and Haynes 75 (zDefineNiAlloysP55) in the
// storage units (g/cm3, 1/K, W/cm-K, ohm-m, GPa, MPa): the alloys'
// densities, mean expansion, conductivity, resistivity and modulus, and
// their annealed strengths at room temperature.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP55 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1930, "Hastelloy W", RHO, 0, -1, 293, 9.03, 0.01},
    {1930, "Hastelloy W", MTE, 0, -1, 600, 13.2e-6, 0.05},
    {1930, "Hastelloy W", UTS, 0, -1, 293, 950, 0.08},
    {1931, "Haynes 75", RHO, 0, -1, 293, 8.37, 0.01},
    {1931, "Haynes 75", MTE, 0, -1, 773, 14.0e-6, 0.05},
    {1931, "Haynes 75", K, 0, -1, 293, 0.115, 0.1},
    {1931, "Haynes 75", RES, 0, -1, 293, 1.10e-6, 0.05},
    {1931, "Haynes 75", E, 0, -1, 293, 219, 0.05},
    {1931, "Haynes 75", UTS, 0, -1, 293, 750, 0.05},
    {1931, "Haynes 75", YS, 0, -1, 293, 275, 0.1},
};

}  // namespace NiAlloysHandbookP55
