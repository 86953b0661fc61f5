// Handbook values of Nitronic 50 (XM-19, zDefineFeAlloysP119), the
// reference its data sets are checked against.
//
// Basis: XM-19 (ASM and the makers' sheets): density 7.88 g/cm^3, specific
// heat 0.50 J/(g-K), E 197 GPa, conductivity 13 W/(m-K) at 293 K,
// resistivity 0.82e-6 ohm-m, mean expansion 17.5e-6/K from 293 K to 811 K;
// annealed bar 830 MPa UTS and 415 MPa YS at room temperature.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP119Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, cal/(g-K), 1/K, W/(cm-K), GPa, ohm-m, MPa.
const Case CASES[] = {
    {1090, "Nitronic 50", RHO, 0, -1, 293, 7.88, 0.02},
    {1090, "Nitronic 50", CP, 0, -1, 293, 0.50 / 4.184, 0.05},
    {1090, "Nitronic 50", E, 0, -1, 293, 197, 0.03},
    {1090, "Nitronic 50", K, 0, -1, 293, 0.13, 0.1},
    {1090, "Nitronic 50", RES, 0, 0, 293, 0.82e-6, 0.05},
    {1090, "Nitronic 50", MTE, 0, -1, 811, 17.5e-6, 0.06},
    {1090, "Nitronic 50", UTS, 0, -1, 293, 830, 0.06},
    {1090, "Nitronic 50", YS, 0, -1, 293, 415, 0.1},
};

}  // namespace FeAlloysP119Handbook
