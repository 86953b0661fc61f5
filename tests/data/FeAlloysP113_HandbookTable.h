// Handbook values of Custom 450 and Custom 455 (zDefineFeAlloysP113), the
// reference their data sets are checked against.
//
// Basis (Carpenter, MIL-HDBK-5, ASM): Custom 450 density 7.75 g/cm^3, mean
// expansion 10.6e-6/K near room temperature in H900, conductivity 15.6
// W/(m-K), E 200 GPa, resistivity 0.99e-6 ohm-m annealed; condition A UTS /
// yield 980 / 810 MPa, H900 1365 / 1290, H1150 965 / 800.  Custom 455:
// density 7.76 g/cm^3, mean expansion 10.6e-6/K, E 197 GPa, G 75; H900 UTS /
// yield 1690 / 1620 MPa, H950 1620 / 1520, H1000 1500 / 1410.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP113Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), GPa, ohm-m, MPa.
const Case CASES[] = {
    {1031, "Custom 450", RHO, 0, -1, 293, 7.75, 0.01},
    {1031, "Custom 450", RHO, 0, -1, 811, 7.61, 0.01},
    {1031, "Custom 450", MTE, 0, 1, 366, 10.6e-6, 0.1},
    {1031, "Custom 450", K, 0, 0, 293, 0.156, 0.1},
    {1031, "Custom 450", E, 0, 0, 293, 200, 0.06},
    {1031, "Custom 450", E, 0, 0, 700, 170, 0.06},
    {1031, "Custom 450", RES, 0, 0, 293, 0.99e-6, 0.02},
    {1031, "Custom 450", UTS, 0, 0, 293, 980, 0.05},
    {1031, "Custom 450", YS, 0, 0, 293, 810, 0.05},
    {1031, "Custom 450", UTS, 0, 1, 293, 1365, 0.05},
    {1031, "Custom 450", YS, 0, 1, 293, 1290, 0.05},
    {1031, "Custom 450", UTS, 0, 2, 293, 965, 0.05},
    {1032, "Custom 455", RHO, 0, -1, 293, 7.76, 0.01},
    {1032, "Custom 455", MTE, 0, -1, 366, 10.6e-6, 0.1},
    {1032, "Custom 455", E, 0, 0, 293, 197, 0.03},
    {1032, "Custom 455", G, 0, -1, 293, 75, 0.03},
    {1032, "Custom 455", UTS, 0, 0, 293, 1690, 0.05},
    {1032, "Custom 455", UTS, 0, 0, 698, 1260, 0.08},
    {1032, "Custom 455", YS, 0, 1, 293, 1520, 0.05},
    {1032, "Custom 455", UTS, 0, 2, 293, 1500, 0.05},
};

}  // namespace FeAlloysP113Handbook
