// Handbook values of NARloy-Z (zDefineCuAlloysP73), against the alloy's
// documented values.
//
// Basis: NARloy-Z (Cu-3 Ag-0.5 Zr wt %) as its users document it: 9.13
// g/cm^3 and 3.6 W/(cm-K) at room temperature, 3.5 W/(cm-K) at 500 C, a
// mean coefficient of 16.9e-6/K from 20 C to 100 C; solution treated and
// aged plate 315 MPa tensile and 145 MPa yield strength at room
// temperature, 170 MPa tensile at 500 C; liquid copper's 8.0 g/cm^3 near
// its melting point.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP73Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {3275, "NARloy-Z", RHO, 0, -1, 293, 9.13, 0.01},    {3275, "NARloy-Z", RHO, 1, -1, 1357, 8.0, 0.02},
    {3275, "NARloy-Z", MTE, 0, -1, 373, 16.9e-6, 0.05}, {3275, "NARloy-Z", K, 0, 0, 293, 3.6, 0.05},
    {3275, "NARloy-Z", K, 0, 0, 773, 3.5, 0.06},        {3275, "NARloy-Z", UTS, 0, 0, 293, 315, 0.08},
    {3275, "NARloy-Z", YS, 0, 0, 293, 145, 0.1},        {3275, "NARloy-Z", UTS, 0, 0, 773, 170, 0.1},
};

}  // namespace CuAlloysP73Handbook
