// Handbook values of 15-5 PH (zDefineFeAlloysP108), the reference its data
// sets are checked against.
//
// Basis: 15-5 PH (MIL-HDBK-5, Carpenter, ATI, AK Steel): density 7.80
// g/cm^3, mean expansion 10.8e-6/K (H900) to 11.2e-6/K (H1150) from 294 K
// to 366 K, conductivity 17.8 W/(m-K) at room temperature, E 196.5 GPa in
// tension and 203 GPa in compression; bar UTS 1310 MPa and 0.2% yield 1172
// MPa in H900, 1069 and 1000 MPa in H1025, 931 and 724 MPa in H1150, about
// 0.8 of them at 700 K; saturation near 1.3 T.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP108Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), GPa, MPa.
const Case CASES[] = {
    {1025, "15-5 PH", RHO, 0, -1, 293, 7.80, 0.015},
    {1025, "15-5 PH", RHO, 0, -1, 700, 7.71, 0.015},
    {1025, "15-5 PH", MTE, 0, 1, 373, 10.8e-6, 0.12},
    {1025, "15-5 PH", MTE, 0, 3, 700, 12.0e-6, 0.12},
    {1025, "15-5 PH", K, 0, 0, 293, 0.178, 0.1},
    {1025, "15-5 PH", K, 0, 0, 811, 0.23, 0.15},
    {1025, "15-5 PH", E, 0, 0, 293, 196.5, 0.06},
    {1025, "15-5 PH", E, 0, 1, 293, 203, 0.06},
    {1025, "15-5 PH", UTS, 0, 0, 293, 1310, 0.1},
    {1025, "15-5 PH", UTS, 0, 0, 700, 1050, 0.1},
    {1025, "15-5 PH", YS, 0, 0, 293, 1172, 0.1},
    {1025, "15-5 PH", UTS, 0, 2, 293, 1069, 0.1},
    {1025, "15-5 PH", UTS, 0, 5, 293, 931, 0.1},
    {1025, "15-5 PH", YS, 0, 5, 293, 724, 0.1},
};

}  // namespace FeAlloysP108Handbook
