// Handbook values of Haynes 556 (zDefineFeAlloysP139), the reference its data
// sets are checked against.
//
// Basis: the producer's typical values of the alloy solution annealed at
// 2150 F: density 8.23 g/cm^3, mean expansion 14.7e-6/K from 293 K to 373 K,
// conductivity 11.1 W/(m-K), E 205 GPa, resistivity 0.94 uohm-m; tensile
// strength about 800 MPa for plate and 815 MPa for sheet, yield strength
// about 375 MPa for plate and 410 MPa for sheet, tensile strength about 610
// MPa at 923 K.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP139Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), GPa, ohm-m, MPa.
const Case CASES[] = {
    {1088, "Haynes 556", RHO, 0, -1, 293, 8.23, 0.01},
    {1088, "Haynes 556", MTE, 0, -1, 373, 14.7e-6, 0.04},
    {1088, "Haynes 556", K, 0, -1, 293, 0.111, 0.05},
    {1088, "Haynes 556", E, 0, -1, 293, 205, 0.02},
    {1088, "Haynes 556", RES, 0, -1, 293, 0.94e-6, 0.03},
    {1088, "Haynes 556", UTS, 0, 1, 293, 800, 0.04},
    {1088, "Haynes 556", UTS, 0, 0, 293, 815, 0.04},
    {1088, "Haynes 556", UTS, 0, 1, 923, 610, 0.06},
    {1088, "Haynes 556", YS, 0, 1, 293, 375, 0.05},
    {1088, "Haynes 556", YS, 0, 0, 293, 410, 0.05},
};

}  // namespace FeAlloysP139Handbook
