// The silver-aluminium and silver-gold alloys against well-established
// values: room-temperature densities by the specific volumes of silver
// (10.49 g/cm3) and aluminium (2.70), the melts' by those of liquid silver
// (9.33 at 1235 K) and aluminium (2.377 at 933 K); aluminium's 2.65
// uohm-cm with about 0.2 uohm-cm per at % silver in solution; silver's
// 1.59 uohm-cm and 4.29 W/cm-K with the gold's residual resistivity (about
// 0.2 uohm-cm per wt %) and the Wiedemann-Franz law; silver's mean
// expansion of about 21E-6 1/K to 800 C.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PreciousMetalAlloysTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& alloys() {
  static const HandbookCheck::Family f = PreciousMetalAlloysTest::handbookFamily(0, 0, 25);
  return f;
}

constexpr int ST = DefinePropNames::SURFACE_TENSION;

const Case CASES[] = {
    {9494, "Ag - 6 Al (wt %)", RHO, 0, -1, 293, 8.94, 0.01},
    {9494, "Ag - 6 Al (wt %)", RHO, 1, -1, 1246, 7.82, 0.02},
    {9493, "Ag - 14 Al (wt %)", RHO, 0, -1, 293, 7.47, 0.02},
    {9493, "Ag - 14 Al (wt %)", RHO, 1, -1, 1179, 6.54, 0.02},
    {9491, "Ag - 50 Al (wt %)", RHO, 0, -1, 293, 4.30, 0.02},
    {15367, "Ag - 62 Al (wt %)", RHO, 0, -1, 293, 3.76, 0.02},
    {15367, "Ag - 62 Al (wt %)", RES, 0, 0, 293, 5.3e-8, 0.05},
    {9483, "Ag - 69 Al (wt %)", RHO, 0, -1, 293, 3.51, 0.03},
    {9483, "Ag - 69 Al (wt %)", RHO, 1, -1, 893, 3.11, 0.02},
    {9483, "Ag - 69 Al (wt %)", ST, 1, -1, 933, 0.94, 0.05},
    {15366, "Ag - 85 Al (wt %)", RHO, 0, -1, 293, 3.04, 0.02},
    {15366, "Ag - 85 Al (wt %)", RES, 0, 0, 293, 3.5e-8, 0.05},
    {15366, "Ag - 85 Al (wt %)", RES, 0, 0, 600, 7.3e-8, 0.06},
    {15365, "Ag - 90 Al (wt %)", RHO, 0, -1, 293, 2.92, 0.02},
    {15243, "Ag - 0.5 Au (wt %)", RHO, 0, -1, 293, 10.51, 0.01},
    {15243, "Ag - 0.5 Au (wt %)", RES, 0, -1, 293, 1.67e-8, 0.03},
    {15243, "Ag - 0.5 Au (wt %)", RES, 0, -1, 1000, 6.27e-8, 0.04},
    {15243, "Ag - 0.5 Au (wt %)", K, 0, 0, 300, 4.1, 0.05},
    {15245, "Ag - 3 Au (wt %)", RES, 0, -1, 293, 2.2e-8, 0.05},
    {15246, "Ag - 5 Au (wt %)", RHO, 0, -1, 293, 10.73, 0.01},
    {9097, "Ag - 10 Au (wt %)", RES, 0, -1, 293, 3.6e-8, 0.05},
    {9097, "Ag - 10 Au (wt %)", RES, 0, -1, 1000, 8.2e-8, 0.05},
    {9097, "Ag - 10 Au (wt %)", K, 0, 0, 300, 1.95, 0.08},
    {9097, "Ag - 10 Au (wt %)", K, 0, 0, 1000, 2.9, 0.08},
    {9097, "Ag - 10 Au (wt %)", MTE, 0, -1, 1073, 20.5e-6, 0.05},
    {9097, "Ag - 10 Au (wt %)", RHO, 1, -1, 1316, 9.71, 0.02},
    {9096, "Ag - 20 Au (wt %)", RES, 0, -1, 293, 5.6e-8, 0.05},
    {9096, "Ag - 20 Au (wt %)", K, 0, 0, 300, 1.3, 0.1},
};

// The handbook's 6.74 g/cm3 of the eutectic 27 % alloy is a stated value
// above what its elements give (5.9); the 1960 handbook's and the Gold
// Bulletin work's 10 % silver-gold density is 4 % below the elements'.
const Case SOURCES_OWN[] = {
    {9492, "Ag - 27 Al (wt %)", RHO, 0, -1, 293, 5.90, 0.05, HandbookCheck::Source::STATED},
    {9097, "Ag - 10 Au (wt %)", RHO, 0, -1, 293, 10.99, 0.02, HandbookCheck::Source::QUOTED},
};

}  // namespace

TEST(PreciousMetalAlloysP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  PreciousMetalAlloysTest::expectHandbookCases(alloys(), CASES);
}

TEST(PreciousMetalAlloysP00_HandbookValues, TheSourcesOwnDeviationsAreKept) {
  alloys().expectSourcesOwnOf(SOURCES_OWN);
}

// Densities and surface tensions fall, the expansion coefficients and the
// resistivities rise, nothing goes below zero.
TEST(PreciousMetalAlloysP00_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  alloys().expectNonNegative({RHO, MTE, CTE, K, RES, ST});
  alloys().expectTrend(RHO, -1, 1e-4, 2000);
  alloys().expectTrend(ST, -1, 1e-4, 2000);
  for (int p : {MTE, CTE, RES}) alloys().expectTrend(p, +1, 1e-3, 2000);
}
