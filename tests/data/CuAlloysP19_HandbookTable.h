// Handbook values of the chromium and leaded coppers C18200 to C18700
// (zDefineCuAlloysP19), and the sources' own departures from them.
//
// Basis: Copper Development Association and ASM values.  Chromium copper
// C18200, C18400, C18500: 8.89 g/cm^3, 80 % IACS (2.16e-8 ohm-m) and 187
// Btu/(ft-h-F) (3.24 W/(cm-K)) aged, at 293 K; 17.6e-6/K from 293 K to
// 573 K (9.8e-6/F); 17,000 ksi (117 GPa); aged rod about 430 MPa at 293 K
// and 330 MPa at 623 K, solution treated 235 MPa.  Leaded copper C18700:
// 8.94 g/cm^3, 96 % IACS (1.80e-8 ohm-m), 218 Btu/(ft-h-F) (3.77
// W/(cm-K)); 17.7e-6/K from 293 K to 573 K; annealed rod 221 MPa (32 ksi).
// Copper's specific heat 0.0942 cal/(g-K) at 373 K and 0.0972 at 600 K; its
// density 8.62 g/cm^3 at 873 K from 8.89 at 293 K.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP19Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {9746, "UNS C18200", RHO, 0, -1, 293, 8.89, 0.005},
    {9746, "UNS C18200", RHO, 0, -1, 873, 8.62, 0.005},
    {9746, "UNS C18200", K, 0, 0, 293, 3.24, 0.03},
    {9746, "UNS C18200", RES, 0, 0, 293, 2.16e-8, 0.02},
    {9746, "UNS C18200", MTE, 0, -1, 573, 17.6e-6, 0.03},
    {9746, "UNS C18200", CP, 0, -1, 373, 0.0942, 0.02},
    {9746, "UNS C18200", CP, 0, -1, 600, 0.0972, 0.03},
    {9746, "UNS C18200", E, 0, -1, 293.15, 117, 0.04},
    {9746, "UNS C18200", UTS, 0, 4, 293, 430, 0.05},
    {9746, "UNS C18200", UTS, 0, 4, 623, 330, 0.06},
    {9746, "UNS C18200", UTS, 1, 0, 293, 235, 0.05},
    {9747, "UNS C18400", RHO, 0, -1, 293, 8.89, 0.005},
    {9747, "UNS C18400", K, 0, -1, 293, 3.24, 0.03},
    {9747, "UNS C18400", RES, 0, -1, 293.15, 2.16e-8, 0.02},
    {9747, "UNS C18400", CP, 0, -1, 293.15, 0.0923, 0.02},
    {9747, "UNS C18400", E, 0, -1, 293.15, 117, 0.04},
    {9748, "UNS C18500", RHO, 0, -1, 293, 8.89, 0.005},
    {9748, "UNS C18500", K, 0, -1, 373, 3.22, 0.03},
    {9748, "UNS C18500", CP, 0, -1, 293.15, 0.0923, 0.02},
    {9671, "UNS C18700", RHO, 0, -1, 293, 8.94, 0.005},
    {9671, "UNS C18700", RHO, 0, -1, 573, 8.81, 0.005},
    {9671, "UNS C18700", K, 0, -1, 293, 3.77, 0.03},
    {9671, "UNS C18700", RES, 0, -1, 293.15, 1.80e-8, 0.02},
    {9671, "UNS C18700", MTE, 0, -1, 573, 17.7e-6, 0.03},
    {9671, "UNS C18700", E, 0, -1, 293.15, 117, 0.04},
    {9671, "UNS C18700", UTS, 0, 0, 293.15, 221, 0.02},
};

const Case SOURCES_OWN[] = {
    // the technical note's batch expands more than copper above 573 K: its
    // quoted mean coefficient gives 20.0e-6/K from 293 K to 873 K, 8 %
    // above copper's 18.5e-6/K
    {9746, "UNS C18200", MTE, 0, -1, 873, 18.5e-6, 0.05, Q},
};

}  // namespace CuAlloysP19Handbook
