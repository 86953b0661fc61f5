// Handbook values of AM-350 (zDefineFeAlloysP104), the reference its data
// sets are checked against.
//
// Basis: AM-350 (MIL-HDBK-5, ASM, the producers' sheets): density 7.81
// g/cm^3, mean expansion about 11.3e-6/K from 294 K to 366 K and 12.9e-6/K
// to 811 K (SCT 850), conductivity about 14.5 W/(m-K) at room temperature,
// E 200 GPa in tension and 207 GPa in compression, G 77 GPa; sub-zero
// cooled and tempered at 850 F: UTS 1276 MPa (185 ksi) and 0.2% yield 1034
// MPa (150 ksi) at room temperature, about 86% and 87% of them at 672 K;
// resistivity about 0.78e-6 ohm-m at room temperature.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP104Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), ohm-m, GPa, MPa.
const Case CASES[] = {
    {1021, "AM-350", RHO, 0, -1, 293, 7.81, 0.015},
    {1021, "AM-350", RHO, 0, -1, 811, 7.66, 0.015},
    {1021, "AM-350", MTE, 0, -1, 373, 11.3e-6, 0.12},
    {1021, "AM-350", MTE, 0, -1, 811, 12.9e-6, 0.12},
    {1021, "AM-350", K, 0, 0, 293, 0.145, 0.1},
    {1021, "AM-350", E, 0, -1, 293, 200, 0.06},
    {1021, "AM-350", E, 0, -1, 700, 180, 0.06},
    {1021, "AM-350", E, 1, -1, 293, 207, 0.06},
    {1021, "AM-350", G, 0, -1, 293, 77, 0.06},
    {1021, "AM-350", RES, 0, 2, 293, 0.78e-6, 0.1},
    {1021, "AM-350", UTS, 0, 0, 293, 1276, 0.1},
    {1021, "AM-350", UTS, 0, 0, 672, 1100, 0.1},
    {1021, "AM-350", YS, 0, 0, 293, 1034, 0.1},
    {1021, "AM-350", YS, 0, 0, 672, 900, 0.15},
};

}  // namespace FeAlloysP104Handbook
