// Handbook values of the SINOXX valve and creep-resisting steels, SCF 260
// alloy, 21-6-9 and 18-18 Plus (zDefineFeAlloysP121), the reference their
// data sets are checked against.
//
// Basis: 21-4N valve steel (1.4871 class): E 215 GPa, conductivity 14.5
// W/(m-K); 12 % Cr creep-resisting steel (1.4913 class): specific heat
// 0.46 J/(g-K); high-manganese Cr-Mn-N austenitic (SCF 260, 18-18 Plus):
// density 7.75 g/cm^3, E 195 GPa; 21-6-9: E 196 GPa, resistivity 0.72e-6
// ohm-m, mean expansion 18.5e-6/K from 293 K to 811 K.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP121Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, cal/(g-K), 1/K, W/(cm-K), GPa, ohm-m.
const Case CASES[] = {
    {11636, "SINOXX 4871", E, 0, -1, 293, 215, 0.03},
    {11636, "SINOXX 4871", K, 0, -1, 293, 0.145, 0.1},
    {11687, "SINOXX 4913", CP, 0, -1, 293, 0.46 / 4.184, 0.05},
    {8952, "SCF 260 alloy", E, 0, -1, 293, 195, 0.05},
    {1045, "21 Cr - 6 Ni - 9 Mn (wt %)", E, 0, -1, 293, 196, 0.03},
    {1045, "21 Cr - 6 Ni - 9 Mn (wt %)", RES, 0, -1, 293, 0.72e-6, 0.06},
    {1045, "21 Cr - 6 Ni - 9 Mn (wt %)", MTE, 0, -1, 811, 18.5e-6, 0.08},
    {1046, "18-18 Plus", RHO, 0, -1, 293, 7.75, 0.02},
};

}  // namespace FeAlloysP121Handbook
