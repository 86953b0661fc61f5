// Handbook values of the TRIP sheet steels of zDefineFeAlloysP156, the
// reference their data sets are checked against.
//
// Basis: TRIP sheet steels 7.8-7.85 g/cm^3, E near 207 GPa and 12-13e-6/K at
// 20 C; the grades' tensile strength near their number in MPa, yielding at
// 0.55-0.7 of it, the true stress at 0.15-0.2 true strain the tensile
// strength times exp(e); a carbon steel slab's hot strength near 100 MPa at
// 900 C and 50 MPa at 1100 C.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP156Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

constexpr int TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN;

// Units: g/cm^3, 1/K, GPa, MPa; the stress-strain cases at a true strain in
// place of a temperature.
const Case CASES[] = {
    {1130, "TRIP 600", RHO, 0, -1, 293.15, 7.85, 0.01},
    {1130, "TRIP 600", TSS, 0, 0, 0, 380, 0.1},
    {1130, "TRIP 600", TSS, 0, 0, 0.2, 620 * 1.2214, 0.08},
    {1131, "TRIP 700", RHO, 0, -1, 293, 7.8, 0.01},
    {1131, "TRIP 700", CTE, 0, -1, 293, 12.5e-6, 0.1},
    {1131, "TRIP 700", TSS, 1, 0, 0.2, 749 * 1.2214, 0.05},
    {1132, "TRIP 780", E, 0, -1, 293, 207, 0.03},
    {1132, "TRIP 780", TSS, 0, 0, 0.2, 831 * 1.2214, 0.05},
    {1132, "TRIP 780", TSS, 0, 2, 0.2, 1045 * 1.2214, 0.05},
    {1133, "TRIP 800", RHO, 0, -1, 293.15, 7.8, 0.01},
    {1133, "TRIP 800", TSS, 1, 0, 0.15, 810 * 1.1618, 0.08},
    {3221, "TRIP 980", UTS, 0, 0, 1173, 100, 0.15},
    {3221, "TRIP 980", UTS, 0, 0, 1373, 50, 0.15},
};

}  // namespace FeAlloysP156Handbook
