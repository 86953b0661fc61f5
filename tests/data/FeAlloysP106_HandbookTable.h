// Handbook values of 13-8 Mo PH (zDefineFeAlloysP106), the reference its data
// sets are checked against.
//
// Basis: 13-8 Mo PH (ATI, Carpenter, MIL-HDBK-5, ASM): density 7.76 g/cm^3,
// mean expansion about 10.4-10.8e-6/K to 373 K and 11.7-12.2e-6/K to 755 K
// by condition, conductivity 14.0 W/(m-K) at room temperature, E 203 GPa
// and 199-210 GPa in compression, resistivity about 1.0e-6 ohm-m; H1000 bar
// UTS 1448 MPa (210 ksi) and 0.2% yield 1379 MPa (200 ksi), H1100 1034 and
// 931 MPa; liquid steel near 6.9-7.0 g/cm^3 at its liquidus with about
// 1.3e-6 ohm-m and, by Wiedemann-Franz, at least 34 W/(m-K).
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP106Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), ohm-m, GPa, MPa.
const Case CASES[] = {
    {1023, "13-8 Mo PH", RHO, 0, -1, 293, 7.76, 0.015},
    {1023, "13-8 Mo PH", RHO, 0, -1, 533, 7.71, 0.015},
    {1023, "13-8 Mo PH", MTE, 0, 1, 373, 10.4e-6, 0.12},
    {1023, "13-8 Mo PH", MTE, 0, 3, 755, 12.0e-6, 0.12},
    {1023, "13-8 Mo PH", K, 0, -1, 293, 0.14, 0.1},
    {1023, "13-8 Mo PH", K, 0, -1, 866, 0.21, 0.15},
    {1023, "13-8 Mo PH", E, 0, 0, 293, 203, 0.06},
    {1023, "13-8 Mo PH", E, 0, 1, 293, 207, 0.06},
    {1023, "13-8 Mo PH", RES, 0, -1, 293, 1.0e-6, 0.1},
    {1023, "13-8 Mo PH", UTS, 0, 1, 293, 1448, 0.1},
    {1023, "13-8 Mo PH", YS, 0, 1, 293, 1379, 0.1},
    {1023, "13-8 Mo PH", UTS, 0, 4, 293, 1034, 0.1},
    {1023, "13-8 Mo PH", RHO, 1, -1, 1814, 6.95, 0.03},
    {1023, "13-8 Mo PH", RES, 1, -1, 1814, 1.3e-6, 0.1},
    {1023, "13-8 Mo PH", K, 1, -1, 1814, 0.35, 0.15},
};

}  // namespace FeAlloysP106Handbook
