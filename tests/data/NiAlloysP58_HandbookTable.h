// Handbook values of Haynes 233, 242 and 244 (zDefineNiAlloysP58) in the
// storage units (g/cm3, 1/K, W/cm-K, cal/g-K, ohm-m, GPa, MPa): the
// producer's densities, the expansion, thermal and electrical values of the
// grades or of their class at room and elevated temperature, the 242
// modulus, and the aged tensile data at room temperature and 1400 F.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP58 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    // the source's 233 density, 8.18 g/cm3, stands 1.6% above the producer's 8.05
    {14916, "Haynes 233", RHO, 0, -1, 293, 8.05, 0.02},
    {14916, "Haynes 233", MTE, 0, -1, 293, 12.5e-6, 0.05},
    {14916, "Haynes 233", MTE, 0, -1, 873, 14.0e-6, 0.05},
    {14916, "Haynes 233", K, 0, -1, 873, 0.20, 0.1},
    {14916, "Haynes 233", CP, 0, -1, 873, 0.13, 0.1},
    {14916, "Haynes 233", RES, 0, -1, 873, 1.33e-6, 0.05},
    {14916, "Haynes 233", UTS, 0, 0, 293, 1186, 0.03},
    {14916, "Haynes 233", YS, 0, 0, 293, 810, 0.05},
    {14916, "Haynes 233", UTS, 0, 0, 1033, 807, 0.05},
    {1934, "Haynes 242", RHO, 0, -1, 293, 9.05, 0.005},
    {1934, "Haynes 242", MTE, 0, -1, 473, 11.6e-6, 0.05},
    {1934, "Haynes 242", K, 0, -1, 293, 0.113, 0.05},
    {1934, "Haynes 242", CP, 0, -1, 293, 0.092, 0.05},
    {1934, "Haynes 242", RES, 0, -1, 293, 1.20e-6, 0.05},
    {1934, "Haynes 242", E, 0, -1, 293, 229, 0.02},
    {1934, "Haynes 242", E, 0, -1, 1073, 174, 0.05},
    {1934, "Haynes 242", UTS, 0, 2, 293, 1280, 0.06},
    {1934, "Haynes 242", YS, 0, 1, 293, 844, 0.06},
    {1934, "Haynes 242", YS, 0, 2, 293, 860, 0.06},
    {3226, "Haynes 244", RHO, 0, -1, 293, 8.97, 0.005},
    {3226, "Haynes 244", MTE, 0, -1, 373, 10.9e-6, 0.08},
    {3226, "Haynes 244", CP, 0, -1, 293, 0.093, 0.05},
    {3226, "Haynes 244", YS, 1, 0, 293, 843, 0.05},
    {3226, "Haynes 244", UTS, 1, 0, 293, 1290, 0.06},
    {3226, "Haynes 244", YS, 0, 0, 293, 400, 0.05},
};

}  // namespace NiAlloysHandbookP58
