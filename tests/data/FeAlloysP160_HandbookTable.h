// Handbook values of the sheet steels of zDefineFeAlloysP160, the reference
// their data sets are checked against.
//
// Basis: dual-phase, quench-and-partition and drawing sheet steels 7.87
// g/cm^3 (as the carbon steel whose expansion they carry), E near 207 GPa,
// an electrical resistivity near 0.25e-6 ohm-m at 20 C and 0.65e-6 ohm-m at
// 500 C; tensile strengths near the grades' numbers (DP 965 and DP 980 about
// 980-1020 MPa at yield ratios of 0.55-0.7, QP 980 about 980 MPa at 700-750
// MPa yield, QP 1180 about 1200-1300 MPa yielding near 1050 MPa), drawing
// quality special killed sheet about 180 MPa yield and 300 MPa tensile
// strength, interstitial-free extra deep drawing sheet about 150 and 295
// MPa; the true stress at the uniform strain the tensile strength times
// exp(e).
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP160Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, GPa, ohm-m, MPa; the stress-strain cases at a true strain in
// place of a temperature.
constexpr int TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, CSS = DefinePropNames::COMP_TRUE_STRESS_STRAIN;
const Case CASES[] = {
    {10328, "DP 965", RHO, 0, -1, 293, 7.87, 0.01},
    {10328, "DP 965", UTS, 0, -1, 293.15, 1000, 0.05},
    {10328, "DP 965", YS, 0, -1, 293.15, 650, 0.08},
    {1148, "DP 980", E, 0, -1, 293, 207, 0.03},
    {1148, "DP 980", RES, 0, -1, 293, 0.25e-6, 0.1},
    {1148, "DP 980", RES, 0, -1, 773, 0.65e-6, 0.1},
    {1148, "DP 980", TSS, 0, 0, 0, 558, 0.05},
    {1148, "DP 980", TSS, 1, 0, 0.076, 1024 * 1.0790, 0.05},
    {1148, "DP 980", TSS, 4, 0, 0.071, 1088 * 1.0736, 0.05},
    {9447, "QP 980 (3GAHSS)", TSS, 0, 0, 0.17, 955 * 1.1853, 0.05},
    {9447, "QP 980 (3GAHSS)", CSS, 0, 0, 0, 750, 0.05},
    {15071, "QP 1180", TSS, 0, 0, 0, 1050, 0.05},
    {15071, "QP 1180", TSS, 0, 0, 0.08, 1281 * 1.0833, 0.05},
    {1149, "DQSK", TSS, 0, 0, 0, 180, 0.1},
    {1149, "DQSK", TSS, 0, 0, 0.25, 305 * 1.2840, 0.05},
    {1150, "EDDS", TSS, 4, 0, 0, 150, 0.1},
    {1150, "EDDS", TSS, 4, 0, 0.2, 295 * 1.2214, 0.05},
};

}  // namespace FeAlloysP160Handbook
