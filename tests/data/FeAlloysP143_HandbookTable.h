// Handbook values of UNS S30815, S30908 and S31002 (zDefineFeAlloysP143),
// the reference their data sets are checked against.
//
// Basis: the heat-resisting austenitic stainless steels, annealed.  S30815
// (253 MA): density 7.8 g/cm^3, mean expansion 17.0e-6/K from 293 K to
// 373 K, conductivity 15 W/(m-K), E 200 GPa, resistivity 0.85 uohm-m, plate
// tensile strength about 650 MPa and yield about 310 MPa.  S30908 (309S):
// density 7.9 g/cm^3, conductivity 15.5 W/(m-K), E 200 GPa, resistivity
// 0.78 uohm-m, tensile strength about 620 MPa.  S31002 (310L): density 7.9
// g/cm^3, mean expansion 15.5e-6/K, E 195 GPa, resistivity 0.85 uohm-m.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP143Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), GPa, ohm-m, MPa.
const Case CASES[] = {
    {1095, "UNS S30815", RHO, 0, -1, 293, 7.8, 0.01},
    {1095, "UNS S30815", MTE, 0, -1, 373, 17.0e-6, 0.05},
    {1095, "UNS S30815", K, 0, -1, 293, 0.15, 0.05},
    {1095, "UNS S30815", E, 0, -1, 293, 200, 0.02},
    {1095, "UNS S30815", RES, 0, -1, 293, 0.85e-6, 0.03},
    {1095, "UNS S30815", UTS, 0, -1, 293, 650, 0.05},
    {1095, "UNS S30815", YS, 0, -1, 293, 310, 0.06},
    {1096, "UNS S30908", RHO, 0, -1, 293, 7.9, 0.01},
    {1096, "UNS S30908", K, 0, -1, 293, 0.155, 0.05},
    {1096, "UNS S30908", E, 0, -1, 293, 200, 0.02},
    {1096, "UNS S30908", RES, 0, -1, 293, 0.78e-6, 0.03},
    {1096, "UNS S30908", UTS, 0, -1, 293, 620, 0.05},
    {1097, "UNS S31002", RHO, 0, -1, 293, 7.9, 0.01},
    {1097, "UNS S31002", MTE, 0, -1, 373, 15.5e-6, 0.04},
    {1097, "UNS S31002", E, 0, 0, 293, 195, 0.02},
    {1097, "UNS S31002", RES, 0, -1, 293, 0.85e-6, 0.03},
};

}  // namespace FeAlloysP143Handbook
