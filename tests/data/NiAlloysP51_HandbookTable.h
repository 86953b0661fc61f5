// Handbook values of Nimonic 942, Nimonic PE11, Hastelloy C-2000, G-30 and
// G-35 (zDefineNiAlloysP51) in the storage units (g/cm3, 1/K, W/cm-K,
// cal/g-K, ohm-m, GPa, MPa), at room temperature and one elevated
// temperature: the producers' densities, mean expansion, conductivity,
// moduli and annealed or aged strengths.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP51 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1923, "Nimonic 942", RHO, 0, -1, 293, 8.19, 0.03},
    {1923, "Nimonic 942", E, 0, -1, 293, 196, 0.06},
    {1923, "Nimonic 942", UTS, 0, -1, 293, 1400, 0.05},
    {1924, "Nimonic PE11", RHO, 0, -1, 293, 8.02, 0.01},
    {1924, "Nimonic PE11", MTE, 0, -1, 373, 13.5e-6, 0.05},
    {1924, "Nimonic PE11", E, 0, -1, 293, 203, 0.05},
    {1924, "Nimonic PE11", YS, 0, -1, 293, 720, 0.08},
    {1925, "Hastelloy C-2000", RHO, 0, -1, 293, 8.50, 0.01},
    {1925, "Hastelloy C-2000", MTE, 0, -1, 373, 12.4e-6, 0.05},
    {1925, "Hastelloy C-2000", K, 0, -1, 293, 0.091, 0.1},
    {1925, "Hastelloy C-2000", RES, 0, -1, 293, 1.28e-6, 0.05},
    {1925, "Hastelloy C-2000", E, 0, -1, 293, 206, 0.05},
    {1925, "Hastelloy C-2000", UTS, 0, -1, 293, 758, 0.05},
    {1925, "Hastelloy C-2000", YS, 0, -1, 293, 358, 0.08},
    {1926, "Hastelloy G-30", RHO, 0, -1, 293, 8.22, 0.01},
    {1926, "Hastelloy G-30", K, 0, -1, 293, 0.102, 0.1},
    {1926, "Hastelloy G-30", RES, 0, -1, 293, 1.16e-6, 0.05},
    {1926, "Hastelloy G-30", UTS, 0, -1, 293, 690, 0.05},
    {1926, "Hastelloy G-30", YS, 0, -1, 811, 210, 0.1},
    {14913, "Hastelloy G-35", RHO, 0, -1, 293, 8.22, 0.01},
    {14913, "Hastelloy G-35", MTE, 0, -1, 373, 12.3e-6, 0.05},
    {14913, "Hastelloy G-35", RES, 0, -1, 293, 1.18e-6, 0.05},
    {14913, "Hastelloy G-35", E, 0, -1, 293, 199, 0.05},
    {14913, "Hastelloy G-35", UTS, 0, 0, 293, 745, 0.05},
    {14913, "Hastelloy G-35", YS, 0, 0, 293, 350, 0.08},
};

}  // namespace NiAlloysHandbookP51
