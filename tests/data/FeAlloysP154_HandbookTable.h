// Handbook values of the melts, platinum-metal alloys and iron-silicon alloys
// of zDefineFeAlloysP154, the reference their data sets are checked against.
//
// Basis: bcc iron E 211 GPa at 20 C, a few per cent lower with platinum and
// higher with rhenium; Fe-Ni-Cr melts of stainless steels near 7.0 g/cm^3 at
// 1800 K and 6-8e-3 Pa-s; non-oriented electrical steel of 3 % Si 7.65
// g/cm^3, 0.25 W/(cm-K), 11.5e-6/K, E near 190 GPa and yielding near 350
// MPa at 20 C; iron with 1 % Si 2.4e-7 ohm-m and 0.108 cal/(g-K) at 20 C;
// 4.4 % Si 0.20 W/(cm-K), 6.5 % Si steel 0.19 W/(cm-K) at 20 C.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP154Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

constexpr int VISC = DefinePropNames::VISCOSITY;

// Units: g/cm^3, 1/K, GPa, W/(cm-K), cal/(g-K), ohm-m, MPa, Pa-s.
const Case CASES[] = {
    {17524, "CC(Fe48Ni32Cr20)CC", RHO, 1, -1, 1800, 7.0, 0.02},
    {17524, "CC(Fe48Ni32Cr20)CC", VISC, 1, -1, 1800, 6.5e-3, 0.2},
    {16415, "Fe - 3 Pt (at %)", E, 0, -1, 293, 206, 0.03},
    {16408, "Fe - 6 Re (at %)", E, 0, -1, 293, 212, 0.03},
    {16408, "Fe - 6 Re (at %)", E, 0, -1, 473, 200, 0.04},
    {16410, "Fe - 6 Ru (at %)", G, 0, -1, 293, 81, 0.04},
    {1125, "Fe - 1 Si (wt %)", RES, 0, -1, 293, 2.4e-7, 0.08},
    {1125, "Fe - 1 Si (wt %)", CP, 0, -1, 293, 0.108, 0.05},
    {1127, "Fe - 2.8 Si (wt %)", RHO, 0, -1, 293, 7.65, 0.01},
    {1127, "Fe - 2.8 Si (wt %)", K, 0, -1, 293, 0.25, 0.15},
    {1127, "Fe - 2.8 Si (wt %)", CTE, 0, -1, 293, 11.5e-6, 0.08},
    {1127, "Fe - 2.8 Si (wt %)", E, 0, -1, 293, 190, 0.06},
    {1127, "Fe - 2.8 Si (wt %)", YS, 0, -1, 293, 350, 0.1},
    {9011, "Fe - 4.4 Si (wt %)", K, 0, -1, 293, 0.2, 0.1},
};

}  // namespace FeAlloysP154Handbook
