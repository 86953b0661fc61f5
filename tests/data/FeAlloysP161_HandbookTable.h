// Handbook values of the steels of zDefineFeAlloysP161, the reference their
// data sets are checked against.
//
// Basis: carbon, low-alloy and spring steels 7.8-7.87 g/cm^3 and E near 207
// GPa at 20 C; drawing sheet (ASTM A1008 DDS and DS Type B) yielding near
// 170-205 MPa with 310-335 MPa tensile strength; quenched and tempered
// silicon-chromium spring steel drawing 1700-1800 MPa at 1500-1600 MPa
// yield; third-generation 980 MPa sheet yielding near 680 MPa; CT80 coiled
// tubing yielding near 80 ksi (552 MPa) as rolled; the true stress at the
// uniform strain the tensile strength times exp(e).
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP161Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, GPa, MPa; the stress-strain cases at a true strain in place
// of a temperature.
constexpr int TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN;
const Case CASES[] = {
    {1151, "DDS", RHO, 0, -1, 293, 7.87, 0.01},
    {1151, "DDS", TSS, 0, 0, 0, 170, 0.1},
    {1151, "DDS", TSS, 0, 0, 0.2, 310 * 1.2214, 0.05},
    {1152, "DS Type B", E, 0, -1, 293, 207, 0.03},
    {1152, "DS Type B", TSS, 1, 0, 0.2, 335 * 1.2214, 0.05},
    {18894, "SAE 9254", RHO, 0, -1, 293.15, 7.85, 0.01},
    {18894, "SAE 9254", UTS, 0, -1, 293.15, 1750, 0.04},
    {18894, "SAE 9254", E, 0, -1, 293.15, 207, 0.03},
    {15115, "S700", RHO, 0, -1, 293.15, 7.85, 0.01},
    {15081, "800DH", TSS, 0, 0, 0.135, 787 * 1.1445, 0.05},
    {15081, "800DH", TSS, 3, 0, 0.117, 934 * 1.1241, 0.05},
    {10212, "980 XG3", TSS, 0, 0, 0, 680, 0.08},
    {10212, "980 XG3", TSS, 0, 0, 0.15, 1000 * 1.1618, 0.05},
    {10219, "55SiCrVNb", TSS, 0, 0, 0.086, 2237 * 1.0898, 0.05},
    {10219, "55SiCrVNb", TSS, 4, 0, 0, 870, 0.05},
    {9663, "API 5ST CT80", RHO, 0, -1, 293, 7.87, 0.01},
    {9663, "API 5ST CT80", TSS, 0, 0, 0, 580, 0.06},
    {9663, "API 5ST CT80", TSS, 3, 0, 0.2, 430 * 1.2214, 0.05},
};

// The sources' own departures, kept as they give them: estimated densities
// of sheet and spring steels above or below the 7.8-7.87 g/cm^3 of steels.
const Case SOURCES_OWN[] = {
    {10207, "FB 780", RHO, 0, -1, 293.15, 7.85, 0.01, S},
    {15081, "800DH", RHO, 0, -1, 293.15, 7.85, 0.01, S},
    {10212, "980 XG3", RHO, 0, -1, 293.15, 7.85, 0.01, S},
    {10219, "55SiCrVNb", RHO, 0, -1, 293.15, 7.85, 0.01, S},
};

}  // namespace FeAlloysP161Handbook
