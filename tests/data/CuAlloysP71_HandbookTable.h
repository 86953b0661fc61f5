// Handbook values of GRCop-42 (zDefineCuAlloysP71), against its class.
//
// Basis: the copper-chromium-niobium alloys hardened by Cr2Nb, whose
// physical values are copper's lowered by the few volume per cent of
// Cr2Nb: about 8.85 g/cm^3 (copper's 8.94 with some 7 vol % of 7.7
// g/cm^3 Cr2Nb), 0.092 cal/(g-K) (copper's 0.385 J/(g-K)) and 3.4
// W/(cm-K) at room temperature, still 3.35 W/(cm-K) at 500 C; extruded or
// wrought 340 MPa tensile and 200 MPa yield strength at room temperature,
// 140 MPa tensile at 500 C; copper's 16.8e-6/K from 20 C to 100 C.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP71Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {3276, "GRCop-42", RHO, 0, -1, 293, 8.85, 0.01}, {3276, "GRCop-42", CP, 0, -1, 293, 0.092, 0.03},
    {3276, "GRCop-42", K, 0, 0, 293, 3.4, 0.05},     {3276, "GRCop-42", K, 0, 0, 773, 3.35, 0.06},
    {3276, "GRCop-42", UTS, 0, -1, 293, 340, 0.08},  {3276, "GRCop-42", YS, 0, -1, 293, 200, 0.12},
    {3276, "GRCop-42", UTS, 0, -1, 773, 140, 0.15},
};

const Case SOURCES_OWN[] = {
    // the wrought material's mean coefficient, 18.1e-6/K from 20 C to
    // 100 C, is 8 % over copper's, where the class's Cr2Nb would lower it
    {3276, "GRCop-42", MTE, 0, -1, 373, 16.8e-6, 0.05, Q},
    // laser powder bed fused material conducts 2.76 W/(cm-K) at 293 K, 19 %
    // under the class's (and the extruded powder's) 3.4
    {3276, "GRCop-42", K, 0, 1, 293, 3.4, 0.1, Q},
};

}  // namespace CuAlloysP71Handbook
