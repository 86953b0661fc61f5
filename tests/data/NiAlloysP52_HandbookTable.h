// Handbook values of Hastelloy G-50 and HYBRID-BC1 (zDefineNiAlloysP52) in
// the storage units (g/cm3, 1/K, W/cm-K, ohm-m, GPa, MPa): the producer's
// densities, mean expansion, conductivity, resistivity, modulus and the
// annealed sheet's and the tubes' strengths at room temperature and above.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP52 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1927, "Hastelloy G-50", RHO, 0, -1, 293, 8.30, 0.02},
    {1927, "Hastelloy G-50", MTE, 0, -1, 373, 13.0e-6, 0.06},
    {14912, "Hastelloy HYBRID-BC1", RHO, 0, -1, 293, 8.50, 0.01},
    {14912, "Hastelloy HYBRID-BC1", MTE, 0, -1, 373, 11.6e-6, 0.05},
    {14912, "Hastelloy HYBRID-BC1", K, 0, -1, 293, 0.0925, 0.1},
    {14912, "Hastelloy HYBRID-BC1", RES, 0, -1, 293, 1.28e-6, 0.06},
    {14912, "Hastelloy HYBRID-BC1", E, 0, 0, 293, 217, 0.05},
    {14912, "Hastelloy HYBRID-BC1", UTS, 0, 0, 293, 848, 0.05},
    {14912, "Hastelloy HYBRID-BC1", YS, 0, 0, 293, 414, 0.08},
    {14912, "Hastelloy HYBRID-BC1", YS, 0, 0, 700, 275, 0.1},
};

}  // namespace NiAlloysHandbookP52
