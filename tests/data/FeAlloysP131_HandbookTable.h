// Handbook values of Maraging 200, 250 and 300 (T-type) and Incoloy
// (zDefineFeAlloysP131), the reference their data sets are checked against.
//
// Basis: 18 Ni maraging steels, cobalt free, solution annealed and aged:
// density 8.0 g/cm^3, mean expansion 10.1e-6/K from 293 K to 755 K, E 190
// GPa; after the 3 h age at 900 F the yield strength of each grade's name
// (200, 250 and 300 ksi); the 250 grade's tensile strength at 700 K (800 F)
// about 220 ksi.  Incoloy, the 32 Ni, 21 Cr alloy annealed: density 7.94
// g/cm^3, mean expansion 14.4e-6/K from 293 K to 373 K and 18.0e-6/K to
// 1073 K, specific heat 0.48 J/(g-K) at 373 K and 0.59 J/(g-K) at 1000 K.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP131Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, cal/(g-K), 1/K, GPa, MPa.
const Case CASES[] = {
    {1065, "Maraging 200 (T-type)", RHO, 0, -1, 293, 8.0, 0.02},
    {1065, "Maraging 200 (T-type)", MTE, 0, -1, 755, 10.1e-6, 0.05},
    {1065, "Maraging 200 (T-type)", E, 0, -1, 293, 190, 0.03},
    {1065, "Maraging 200 (T-type)", YS, 1, -1, 293, 200 * 6.895, 0.06},
    {1066, "Maraging 250 (T-type)", RHO, 0, -1, 293, 8.0, 0.02},
    {1066, "Maraging 250 (T-type)", MTE, 0, -1, 373, 10.1e-6, 0.05},
    {1066, "Maraging 250 (T-type)", E, 0, -1, 293, 190, 0.03},
    {1066, "Maraging 250 (T-type)", YS, 1, -1, 293, 250 * 6.895, 0.06},
    {1066, "Maraging 250 (T-type)", UTS, 1, -1, 700, 220 * 6.895, 0.06},
    {1067, "Maraging 300 (T-type)", RHO, 0, -1, 293, 8.0, 0.02},
    {1067, "Maraging 300 (T-type)", E, 0, -1, 293, 190, 0.03},
    {1067, "Maraging 300 (T-type)", YS, 1, -1, 293, 300 * 6.895, 0.06},
    {1068, "Incoloy", RHO, 0, -1, 293, 7.94, 0.01},
    {1068, "Incoloy", MTE, 0, -1, 373, 14.4e-6, 0.05},
    {1068, "Incoloy", MTE, 0, -1, 1073, 18.0e-6, 0.05},
    {1068, "Incoloy", CP, 0, -1, 373, 0.48 / 4.184, 0.05},
    {1068, "Incoloy", CP, 0, -1, 1000, 0.59 / 4.184, 0.05},
};

// The sources' own departures, kept as they give them.
const Case SOURCES_OWN[] = {
    // the nickel institute's mean coefficient, interpolated between 20 C and
    // 100 C, falls to 11.4e-6/K towards 293 K: 13 % under the alloy's at 320 K
    {1068, "Incoloy", MTE, 0, -1, 320, 14.4e-6, 0.08, Q},
};

}  // namespace FeAlloysP131Handbook
