// Handbook values of the sheet steels of zDefineFeAlloysP158, the reference
// their data sets are checked against.
//
// Basis: HSLA, complex-phase and dual-phase sheet steels 7.8-7.87 g/cm^3, E
// near 207 GPa, 11-13e-6/K, 0.35 W/(cm-K) and 0.11 cal/(g-K) at 20 C, the
// conductivity near 0.31 W/(cm-K) and the specific heat near 0.15 cal/(g-K)
// at 500 C; the grades' strengths near their names (HSLA 340 yielding near
// 370 MPa with 460 MPa tensile strength, HSLA 550 near 580 and 650 MPa, DP
// 450 to 550 drawing 450 to 550 MPa at 300 to 530 MPa yield, the complex-phase
// 800 and 980 grades 800 to 840 and 980 to 1040 MPa at yield ratios near
// 0.9), the true stress at the uniform strain the tensile strength times
// exp(e).
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP158Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), cal/(g-K), GPa, MPa, percent; the
// stress-strain cases at a true strain in place of a temperature.
constexpr int TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, EL = DefinePropNames::PERCENT_ELONGATION;
const Case CASES[] = {
    {1139, "HSLA 340", RHO, 0, -1, 293, 7.87, 0.01},
    {1139, "HSLA 340", CTE, 0, -1, 293, 11.5e-6, 0.05},
    {1139, "HSLA 340", TSS, 0, 0, 0, 370, 0.1},
    {1139, "HSLA 340", TSS, 0, 0, 0.21, 460 * 1.2337, 0.05},
    {12765, "H380LAD", E, 0, -1, 293, 207, 0.03},
    {1140, "HSLA 550", RHO, 0, -1, 293, 7.85, 0.012},
    {1140, "HSLA 550", K, 0, -1, 293, 0.35, 0.1},
    {1140, "HSLA 550", K, 0, -1, 773, 0.31, 0.1},
    {1140, "HSLA 550", CP, 0, -1, 293, 0.11, 0.05},
    {1140, "HSLA 550", CP, 0, -1, 773, 0.15, 0.05},
    {1140, "HSLA 550", TSS, 0, 0, 0.11, 650 * 1.1163, 0.05},
    {18891, "HR CP800 SF", UTS, 0, 0, 293.15, 820, 0.04},
    {18891, "HR CP800 SF", YS, 0, 0, 293.15, 0.9 * 820, 0.08},
    {18891, "HR CP800 SF", TSS, 0, 0, 0.076, 835 * 1.079, 0.03},
    {18892, "HR CP980 SF", UTS, 0, 0, 293.15, 1010, 0.04},
    {18892, "HR CP980 SF", YS, 0, 0, 293.15, 0.9 * 1010, 0.08},
    {18892, "HR CP980 SF", TSS, 0, 0, 0, 957, 0.05},
    {1142, "DP 450", UTS, 0, -1, 293.15, 480, 0.05},
    {1142, "DP 450", TSS, 0, 0, 0.18, 491 * 1.1972, 0.05},
    {1143, "DP 500", UTS, 0, -1, 293.15, 530, 0.05},
    {1143, "DP 500", EL, 1, -1, 293.15, 28, 0.1},
    {1143, "DP 500", TSS, 1, 0, 0.17, 547 * 1.1853, 0.05},
    {10326, "DP 550", YS, 0, -1, 293.15, 530, 0.05},
    {10326, "DP 550", TSS, 0, 0, 0, 532, 0.05},
    {10326, "DP 550", TSS, 0, 0, 0.12, 660 * 1.1275, 0.05},
};

}  // namespace FeAlloysP158Handbook
