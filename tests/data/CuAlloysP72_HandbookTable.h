// Handbook values of GRCop-84 (zDefineCuAlloysP72), against the alloy's
// own documented values.
//
// Basis: GRCop-84 (Cu-8 Cr-4 Nb at %) as its developers document it: 8.76
// to 8.81 g/cm^3, about 0.38 J/(g-K) (0.092 cal/(g-K)) and 3.2 W/(cm-K) at
// room temperature, 3.1 W/(cm-K) at 500 C; a resistivity of about 2.3
// uohm-cm; extruded bar 410 MPa tensile and 220 MPa yield strength at room
// temperature, 150 and 140 MPa at 500 C; HIPed material some 10 % to 15 %
// weaker; the simulated brazing cycle costs the extruded bar little.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP72Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {815, "GRCop-84", RHO, 0, -1, 293, 8.785, 0.01},  {815, "GRCop-84", CP, 0, -1, 293, 0.092, 0.04},
    {815, "GRCop-84", K, 0, 0, 293, 3.2, 0.07},       {815, "GRCop-84", K, 0, 0, 773, 3.1, 0.05},
    {815, "GRCop-84", RES, 0, -1, 293, 2.3e-8, 0.08}, {815, "GRCop-84", UTS, 0, -1, 293, 410, 0.08},
    {815, "GRCop-84", YS, 0, -1, 293, 220, 0.1},      {815, "GRCop-84", UTS, 0, -1, 773, 150, 0.15},
    {815, "GRCop-84", YS, 0, -1, 773, 140, 0.15},     {815, "GRCop-84", UTS, 1, -1, 293, 375, 0.08},
    {815, "GRCop-84", YS, 1, -1, 293, 195, 0.1},      {815, "GRCop-84", UTS, 2, 0, 293, 400, 0.08},
    {815, "GRCop-84", YS, 2, 0, 293, 205, 0.1},
};

const Case SOURCES_OWN[] = {
    // the memorandum's mean coefficient, 14.7e-6/K from 20 C to 100 C, is
    // 12 % under copper's 16.8e-6/K: the alloy's Cr2Nb lowers it
    {815, "GRCop-84", MTE, 0, -1, 373, 16.8e-6, 0.08, Q},
    // the 1996 report's diffusivity, 0.82 cm^2/s at 293 K, is 14 % under
    // k / (rho cp) of the documented 3.2 W/(cm-K), 8.78 g/cm^3 and 0.38
    // J/(g-K), 0.96 cm^2/s
    {815, "GRCop-84", DIF, 0, -1, 293, 0.96, 0.1, Q},
};

}  // namespace CuAlloysP72Handbook
