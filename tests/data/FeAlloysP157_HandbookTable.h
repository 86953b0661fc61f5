// Handbook values of the sheet and plate steels of zDefineFeAlloysP157, the
// reference their data sets are checked against.
//
// Basis: advanced high-strength and HSLA sheet steels 7.8-7.87 g/cm^3, E near
// 207 GPa and 11-13e-6/K at 20 C; the grades' tensile strength near their
// number in MPa (DUAL-TEN 590 about 620 MPa with 380 MPa yield, DUAL-TEN 780
// about 820 MPa with 500 MPa yield, a 1 GPa TRIP grade about 1000 MPa, HSLA
// 280 about 400 MPa with 300 MPa yield), the true stress at the uniform
// strain the tensile strength times exp(e); quenched and tempered HSLA-100
// plate yielding near 760 MPa with 830 MPa tensile strength.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP157Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, GPa, MPa; the stress-strain cases, in tension and in
// compression, at a true strain in place of a temperature.
constexpr int TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, CSS = DefinePropNames::COMP_TRUE_STRESS_STRAIN;
const Case CASES[] = {
    {8980, "TRIP 1000", RHO, 0, -1, 293, 7.8, 0.01},
    {8980, "TRIP 1000", E, 0, -1, 293, 207, 0.03},
    {8980, "TRIP 1000", TSS, 0, 0, 0.29, 1000 * 1.3364, 0.05},
    {8980, "TRIP 1000", TSS, 0, 2, 0.21, 1000 * 1.2337, 0.05},
    {8980, "TRIP 1000", TSS, 1, 0, 0.21, 1000 * 1.2337, 0.05},
    {8980, "TRIP 1000", TSS, 1, 5, 0.15, 1000 * 1.1618, 0.05},
    {1134, "DUAL-TEN 590", RHO, 0, -1, 293.15, 7.85, 0.01},
    {1134, "DUAL-TEN 590", TSS, 0, 0, 0, 380, 0.1},
    {1134, "DUAL-TEN 590", TSS, 0, 0, 0.1875, 620 * 1.2062, 0.05},
    {1136, "DUAL-TEN 780", RHO, 0, -1, 293.15, 7.8, 0.01},
    {1136, "DUAL-TEN 780", TSS, 0, 0, 0, 500, 0.1},
    {1136, "DUAL-TEN 780", TSS, 0, 0, 0.145, 820 * 1.1560, 0.05},
    {1138, "HSLA 100", RHO, 0, -1, 293.15, 7.87, 0.01},
    {1138, "HSLA 100", CSS, 0, 0, 0, 760, 0.1},
    {1138, "HSLA 100", CSS, 0, 0, 0.095, 830 * 1.0997, 0.05},
    {12764, "H220LAD", RHO, 0, -1, 293, 7.85, 0.01},
    {12764, "H220LAD", CTE, 0, -1, 293, 11.5e-6, 0.05},
    {12764, "H220LAD", E, 0, -1, 773, 175, 0.05},
    {1141, "HSLA 280", TSS, 0, 0, 0, 300, 0.1},
    {1141, "HSLA 280", TSS, 0, 0, 0.16, 400 * 1.1735, 0.05},
};

// The sources' own departures, kept as they give them.
const Case SOURCES_OWN[] = {
    // the manganese TRIP lot's expansion is one straight line from 229 K to
    // 912 K: its constant slope is the mean over the range, above the
    // room-temperature coefficient of such steels
    {8980, "TRIP 1000", CTE, 0, -1, 293, 12.5e-6, 0.1, Q},
};

}  // namespace FeAlloysP157Handbook
