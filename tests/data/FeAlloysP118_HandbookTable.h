// Handbook values of Nitronic 40 (21-6-9, zDefineFeAlloysP118), the
// reference its data sets are checked against.
//
// Basis: 21-6-9 (ASM and the maker's sheets): density 7.83 g/cm^3, E 196
// GPa, conductivity 13 W/(m-K) at 293 K, resistivity 0.72e-6 ohm-m, mean
// expansion 18.5e-6/K from 293 K to 811 K; annealed sheet 690 MPa UTS and
// 414 MPa YS at room temperature, 1400 MPa UTS at 77 K.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP118Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), GPa, ohm-m, MPa.
const Case CASES[] = {
    {1043, "Nitronic 40", RHO, 0, -1, 293, 7.83, 0.02},
    {1043, "Nitronic 40", K, 0, 0, 293, 0.13, 0.1},
    {1043, "Nitronic 40", RES, 0, -1, 293, 0.72e-6, 0.06},
    {1043, "Nitronic 40", MTE, 0, -1, 811, 18.5e-6, 0.06},
    {1043, "Nitronic 40", E, 0, 0, 293, 196, 0.05},
    {1043, "Nitronic 40", UTS, 0, 0, 293, 690, 0.1},
    {1043, "Nitronic 40", YS, 0, 0, 293, 414, 0.15},
    {1043, "Nitronic 40", UTS, 0, 0, 77, 1400, 0.1},
};

}  // namespace FeAlloysP118Handbook
