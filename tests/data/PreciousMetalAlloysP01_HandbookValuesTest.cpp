// The silver-gold alloys from 25 to 55 wt % gold against well-established
// values: the Nordheim residual resistivity of silver-gold (about 36
// uohm-cm times x (1 - x) of the gold's atom fraction) on the ideal
// resistivities of silver (1.59 uohm-cm) and gold (2.2); the
// Wiedemann-Franz law for the conductivity; densities near the elements'
// specific volumes (the Gold Bulletin series a few per cent below them);
// mean expansion between silver's 21E-6 1/K and gold's 15.6E-6 to 800 C.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PreciousMetalAlloysTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& alloys() {
  static const HandbookCheck::Family f = PreciousMetalAlloysTest::handbookFamily(1, 1, 8);
  return f;
}

const Case CASES[] = {
    {15248, "Ag - 25 Au (wt %)", RES, 0, -1, 293, 6.5e-8, 0.03},
    {15248, "Ag - 25 Au (wt %)", K, 0, 0, 300, 1.12, 0.05},
    {15248, "Ag - 25 Au (wt %)", RHO, 1, -1, 1316, 10.48, 0.01},
    {15249, "Ag - 30 Au (wt %)", RES, 0, -1, 293, 7.5e-8, 0.05},
    {9095, "Ag - 40 Au (wt %)", RES, 0, -1, 293, 9.1e-8, 0.05},
    {9095, "Ag - 40 Au (wt %)", MTE, 0, -1, 1073, 19.5e-6, 0.06},
    {9095, "Ag - 40 Au (wt %)", RHO, 0, -1, 293, 12.84, 0.04},
    {15251, "Ag - 50 Au (wt %)", RHO, 0, -1, 293, 13.60, 0.04},
    {15251, "Ag - 50 Au (wt %)", RES, 0, -1, 293, 10.2e-8, 0.05},
    {15251, "Ag - 50 Au (wt %)", RES, 0, -1, 1000, 16.5e-8, 0.06},
    {15251, "Ag - 50 Au (wt %)", K, 0, 0, 300, 0.72, 0.06},
    {15251, "Ag - 50 Au (wt %)", K, 0, 0, 1000, 1.45, 0.08},
    {15251, "Ag - 50 Au (wt %)", RHO, 1, -1, 1400, 12.0, 0.02},
    {15252, "Ag - 55 Au (wt %)", RES, 0, -1, 293, 10.6e-8, 0.05},
    {15252, "Ag - 55 Au (wt %)", RHO, 1, -1, 1400, 12.4, 0.02},
};

}  // namespace

TEST(PreciousMetalAlloysP01_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  PreciousMetalAlloysTest::expectHandbookCases(alloys(), CASES);
}

// Densities fall, the expansion coefficients and the resistivities rise,
// nothing goes below zero.
TEST(PreciousMetalAlloysP01_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  alloys().expectNonNegative({RHO, MTE, CTE, K, RES});
  alloys().expectTrend(RHO, -1, 1e-4, 2000);
  for (int p : {MTE, CTE, RES}) alloys().expectTrend(p, +1, 1e-3, 2000);
}
