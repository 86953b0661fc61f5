// Handbook values of AM-355 (zDefineFeAlloysP105), the reference its data
// sets are checked against.
//
// Basis: AM-355 (MIL-HDBK-5, ASM, the producers' sheets): density 7.81
// g/cm^3, conductivity about 15.5 W/(m-K) near room temperature, E 203 GPa
// and G 78 GPa at room temperature, resistivity about 0.75e-6 ohm-m;
// sub-zero cooled and tempered at 850 F: bar UTS 1310-1380 MPa and 0.2%
// yield 1140 MPa, elongation 10% at room temperature, and at 644 K about
// 0.88 of the tensile strength; cold-rolled and tempered sheet about 1800
// MPa at room temperature.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP105Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), ohm-m, GPa, MPa.
const Case CASES[] = {
    {1022, "AM-355", RHO, 0, -1, 293, 7.81, 0.015},
    {1022, "AM-355", RHO, 0, -1, 811, 7.64, 0.015},
    {1022, "AM-355", K, 0, -1, 293, 0.155, 0.1},
    {1022, "AM-355", K, 0, -1, 811, 0.22, 0.15},
    {1022, "AM-355", E, 0, -1, 293, 203, 0.06},
    {1022, "AM-355", G, 0, -1, 293, 78, 0.06},
    {1022, "AM-355", RES, 0, 0, 293, 0.75e-6, 0.1},
    {1022, "AM-355", UTS, 0, 0, 293, 1345, 0.1},
    {1022, "AM-355", UTS, 0, 0, 644, 1185, 0.1},
    {1022, "AM-355", YS, 0, 0, 293, 1140, 0.1},
    {1022, "AM-355", UTS, 1, 0, 293, 1310, 0.1},
    {1022, "AM-355", UTS, 5, 0, 298, 1800, 0.1},
};

}  // namespace FeAlloysP105Handbook
