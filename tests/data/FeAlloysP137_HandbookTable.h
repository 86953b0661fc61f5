// Handbook values of Incoloy A-286 (zDefineFeAlloysP137), the reference its
// data sets are checked against.
//
// Basis: the precipitation-hardened iron-base superalloy, solution treated
// and aged.  Density 7.94 g/cm^3, mean expansion 16.5e-6/K from 293 K to
// 366 K and 17.6e-6/K to 811 K, conductivity 13 W/(m-K) at 293 K and about
// 20 W/(m-K) at 811 K, specific heat 0.46 J/(g-K), E 201 GPa at 293 K and
// 172 GPa at 811 K, G 76 GPa, resistivity 0.91 uohm-m; bar: tensile
// strength about 1000 MPa at 293 K and 900 MPa at 811 K, yield strength
// about 720 MPa; the 1650 F sheet 1130 and 780 MPa at room temperature.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP137Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), cal/(g-K), GPa, ohm-m, MPa.
const Case CASES[] = {
    {1084, "Incoloy A-286", RHO, 0, -1, 293, 7.94, 0.01},
    {1084, "Incoloy A-286", MTE, 0, -1, 366, 16.5e-6, 0.04},
    {1084, "Incoloy A-286", MTE, 0, -1, 811, 17.6e-6, 0.04},
    {1084, "Incoloy A-286", K, 0, 0, 293, 0.13, 0.08},
    {1084, "Incoloy A-286", K, 0, 0, 811, 0.20, 0.1},
    {1084, "Incoloy A-286", CP, 0, -1, 293, 0.46 / 4.184, 0.05},
    {1084, "Incoloy A-286", E, 0, -1, 293, 201, 0.02},
    {1084, "Incoloy A-286", E, 0, -1, 811, 172, 0.04},
    {1084, "Incoloy A-286", G, 0, -1, 293, 76, 0.03},
    {1084, "Incoloy A-286", RES, 0, -1, 293, 0.91e-6, 0.03},
    {1084, "Incoloy A-286", UTS, 0, 0, 293, 1000, 0.06},
    {1084, "Incoloy A-286", UTS, 0, 0, 811, 900, 0.08},
    {1084, "Incoloy A-286", YS, 0, 0, 293, 720, 0.06},
    {1084, "Incoloy A-286", UTS, 1, 0, 293, 1130, 0.03},
    {1084, "Incoloy A-286", YS, 1, 0, 293, 780, 0.03},
};

}  // namespace FeAlloysP137Handbook
