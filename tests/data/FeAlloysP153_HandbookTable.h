// Handbook values of the iron-nickel alloys and melts of zDefineFeAlloysP153,
// the reference their data sets are checked against.
//
// Basis: a low-nickel martensite E 200-207 GPa and 2.0-2.1e-7 ohm-m at 300
// K; Invar (36 Ni) 8.05 g/cm^3, 8.2e-7 ohm-m and 0.105 W/(cm-K) at 300 K,
// near 0.25 W/(cm-K) at 1100 K like the austenitic steels; a 40 Ni alloy
// 6.4e-7 ohm-m, the 50 Ni alloy 4.5e-7 ohm-m and 0.17 W/(cm-K) at 300 K;
// liquid iron 1.38e-6 ohm-m and 1.87 N/m at its melting point, nickel melts
// about 1.80 N/m; Fe-Ni melts near 7.15 g/cm^3 at 1773 K (molar volumes of
// the liquid elements), Fe-Ni-Cr melts of stainless steels near 6.95 g/cm^3
// and 6.5e-3 Pa-s at 1800 K.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP153Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

constexpr int ST = DefinePropNames::SURFACE_TENSION, VISC = DefinePropNames::VISCOSITY;

// Units: g/cm^3, GPa, W/(cm-K), ohm-m, N/m, Pa-s.
const Case CASES[] = {
    {16105, "Fe - 5 Ni (wt %)", E, 0, 0, 293.15, 203, 0.03},
    {16105, "Fe - 5 Ni (wt %)", RES, 0, 0, 300, 2.05e-7, 0.1},
    {16105, "Fe - 5 Ni (wt %)", RES, 1, -1, 1800, 1.38e-6, 0.05},
    {16105, "Fe - 5 Ni (wt %)", ST, 1, -1, 1811, 1.87, 0.03},
    {16108, "Fe - 20 Ni (wt %)", E, 0, 0, 293.15, 200, 0.15},
    {16111, "Fe - 35 Ni (wt %)", RES, 0, -1, 300, 8.2e-7, 0.05},
    {16111, "Fe - 35 Ni (wt %)", K, 0, -1, 300, 0.105, 0.15},
    {16111, "Fe - 35 Ni (wt %)", K, 0, -1, 1100, 0.25, 0.15},
    {16112, "Fe - 40 Ni (wt %)", RES, 0, -1, 300, 6.4e-7, 0.1},
    {16112, "Fe - 40 Ni (wt %)", RHO, 1, -1, 1773, 7.15, 0.02},
    {16114, "Fe - 50 Ni (wt %)", RES, 0, -1, 300, 4.5e-7, 0.1},
    {16114, "Fe - 50 Ni (wt %)", K, 0, -1, 300, 0.17, 0.15},
    {16114, "Fe - 50 Ni (wt %)", ST, 1, -1, 1773, 1.8, 0.04},
    {17519, "CC(Fe72Ni18Cr10)CC", RHO, 1, -1, 1800, 6.95, 0.02},
    {17522, "CC(Fe64Ni16Cr20)CC", VISC, 1, -1, 1800, 6.5e-3, 0.15},
};

const Case SOURCES_OWN[] = {
    // the volume-weighted estimate of the elements, 8.19 g/cm^3, is 1.7 %
    // above Invar's measured density
    {16111, "Fe - 35 Ni (wt %)", RHO, 0, -1, 293.15, 8.05, 0.01, N, -1, "volume weighted average"},
    // the study's 20 at % Ni melt is 2 % lighter than its elements' molar
    // volumes make it
    {16108, "Fe - 20 Ni (wt %)", RHO, 1, -1, 1773, 7.20, 0.015, Q},
};

}  // namespace FeAlloysP153Handbook
