// Handbook values of Hastelloy B, B-2, B-3, C, C-4 and C-22 HS
// (zDefineNiAlloysP46) in the storage units (g/cm3, 1/K, W/cm-K, cal/g-K,
// ohm-m, GPa, MPa), at room temperature and one elevated temperature: the
// producer's densities (0.334, 0.333, 0.323 and 0.312 lb/in3), mean
// expansion to about 1000 F, conductivity, specific heat, resistivity and
// modulus of the grades, and their annealed plate and sheet strengths.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP46 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1912, "Hastelloy B", RHO, 0, -1, 293, 9.24, 0.01},
    {1912, "Hastelloy B", MTE, 0, -1, 811, 11.5e-6, 0.1},
    {1912, "Hastelloy B", K, 0, -1, 293, 0.111, 0.1},
    {1912, "Hastelloy B", CP, 0, -1, 293, 0.089, 0.08},
    {1912, "Hastelloy B", RES, 0, -1, 293, 1.37e-6, 0.05},
    {1912, "Hastelloy B", E, 0, -1, 293, 217, 0.05},
    {1912, "Hastelloy B", E, 0, -1, 873, 188, 0.05},
    {1912, "Hastelloy B", UTS, 0, -1, 293, 925, 0.06},
    {1912, "Hastelloy B", YS, 0, -1, 293, 390, 0.12},
    {1913, "Hastelloy B-2", RHO, 0, -1, 293, 9.22, 0.01},
    {1913, "Hastelloy B-2", MTE, 0, -1, 373, 10.3e-6, 0.08},
    {1913, "Hastelloy B-2", K, 0, -1, 293, 0.111, 0.1},
    {1913, "Hastelloy B-2", CP, 0, -1, 293, 0.089, 0.08},
    {1913, "Hastelloy B-2", RES, 0, -1, 293, 1.37e-6, 0.05},
    {1913, "Hastelloy B-2", E, 0, -1, 293, 217, 0.05},
    {1913, "Hastelloy B-2", UTS, 0, 1, 293, 900, 0.06},
    {1913, "Hastelloy B-2", YS, 0, 1, 293, 405, 0.12},
    {1914, "Hastelloy B-3", RHO, 0, -1, 293, 9.22, 0.01},
    {1914, "Hastelloy B-3", MTE, 0, -1, 773, 11.9e-6, 0.08},
    {1914, "Hastelloy B-3", K, 0, -1, 293, 0.112, 0.1},
    {1914, "Hastelloy B-3", K, 0, -1, 873, 0.184, 0.1},
    {1914, "Hastelloy B-3", RES, 0, -1, 293, 1.37e-6, 0.05},
    {1914, "Hastelloy B-3", E, 0, -1, 293, 216, 0.05},
    {1914, "Hastelloy B-3", E, 0, -1, 1073, 180, 0.06},
    {1914, "Hastelloy B-3", UTS, 0, 1, 293, 885, 0.06},
    {1914, "Hastelloy B-3", YS, 0, 1, 293, 420, 0.12},
    {1915, "Hastelloy C", RHO, 0, -1, 293, 8.94, 0.01},
    {1915, "Hastelloy C", MTE, 0, -1, 811, 13.1e-6, 0.08},
    {1915, "Hastelloy C", K, 0, -1, 293, 0.10, 0.15},
    {1915, "Hastelloy C", K, 0, -1, 873, 0.18, 0.12},
    {1915, "Hastelloy C", CP, 0, -1, 293, 0.102, 0.08},
    {1915, "Hastelloy C", RES, 0, -1, 293, 1.30e-6, 0.06},
    {1915, "Hastelloy C", UTS, 0, -1, 300, 830, 0.08},
    {1915, "Hastelloy C", UTS, 0, -1, 77, 1000, 0.1},
    {1916, "Hastelloy C-4", RHO, 0, -1, 293, 8.64, 0.01},
    {1916, "Hastelloy C-4", MTE, 0, -1, 811, 12.8e-6, 0.1},
    {1916, "Hastelloy C-4", K, 0, -1, 293, 0.101, 0.1},
    {1916, "Hastelloy C-4", CP, 0, -1, 293, 0.097, 0.08},
    {1916, "Hastelloy C-4", RES, 0, -1, 293, 1.25e-6, 0.05},
    {1916, "Hastelloy C-4", E, 0, -1, 293, 211, 0.05},
    {1916, "Hastelloy C-4", E, 0, -1, 1073, 177, 0.06},
    {1916, "Hastelloy C-4", UTS, 0, 1, 293, 785, 0.06},
    {1916, "Hastelloy C-4", YS, 0, 1, 293, 405, 0.12},
    {1917, "Hastelloy C-22 HS", RHO, 0, -1, 293.15, 8.6, 0.02},
};

}  // namespace NiAlloysHandbookP46
