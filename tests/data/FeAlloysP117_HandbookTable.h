// Handbook values of Nitronic 32 and Nitronic 33 (zDefineFeAlloysP117), the
// reference their data sets are checked against.
//
// Basis: Nitronic 32 and 33 (Cr-Mn-N austenitic, 201 and 204 class):
// density 7.83 g/cm^3, E 197 GPa, conductivity 14 W/(m-K) at 293 K,
// resistivity 0.72e-6 ohm-m at 293 K, mean expansion 18.5e-6/K from 293 K
// to 811 K; annealed Nitronic 33 827 MPa UTS and 448 MPa YS at room
// temperature.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP117Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), GPa, ohm-m, MPa.
const Case CASES[] = {
    {12299, "Nitronic 32", RHO, 0, -1, 293, 7.83, 0.02},
    {12299, "Nitronic 32", E, 0, -1, 293, 197, 0.03},
    {12299, "Nitronic 32", MTE, 0, -1, 811, 18.5e-6, 0.06},
    {10318, "Nitronic 33", RHO, 0, -1, 293, 7.83, 0.02},
    {10318, "Nitronic 33", K, 0, -1, 293, 0.14, 0.1},
    {10318, "Nitronic 33", RES, 0, -1, 293, 0.72e-6, 0.06},
    {10318, "Nitronic 33", MTE, 0, -1, 811, 18.5e-6, 0.08},
    {10318, "Nitronic 33", UTS, 0, -1, 293, 827, 0.03},
    {10318, "Nitronic 33", YS, 0, -1, 293, 448, 0.05},
};

}  // namespace FeAlloysP117Handbook
