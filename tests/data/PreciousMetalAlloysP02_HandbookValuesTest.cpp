// The gold-rich silver-gold alloys against well-established values: the
// Nordheim residual resistivity (about 36 uohm-cm times x (1 - x) of the
// gold's atom fraction) on the ideal resistivities of silver and gold
// (2.2 uohm-cm at 293 K, 8.9 at 1000 K); the Wiedemann-Franz law for the
// conductivity; densities near the elements' specific volumes (gold
// 19.32 g/cm3); gold's mean expansion of 15.6E-6 1/K to 800 C.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PreciousMetalAlloysTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& alloys() {
  static const HandbookCheck::Family f = PreciousMetalAlloysTest::handbookFamily(2, 2, 9);
  return f;
}

const Case CASES[] = {
    {9073, "Ag - 60 Au (wt %)", RES, 0, -1, 293, 11.0e-8, 0.05},
    {9073, "Ag - 60 Au (wt %)", K, 0, 0, 300, 0.68, 0.08},
    {2776, "Ag - 65 Au (wt %)", RHO, 0, -1, 293, 14.92, 0.03},
    {2776, "Ag - 65 Au (wt %)", RES, 0, -1, 293, 11.1e-8, 0.05},
    {9075, "Ag - 74 Au (wt %)", RES, 0, -1, 293, 10.3e-8, 0.05},
    {9072, "Ag - 80 Au (wt %)", RHO, 0, -1, 293, 16.6, 0.03},
    {9072, "Ag - 80 Au (wt %)", RES, 0, -1, 293, 9.4e-8, 0.05},
    {9072, "Ag - 80 Au (wt %)", RES, 0, -1, 1000, 15.9e-8, 0.06},
    {9072, "Ag - 80 Au (wt %)", K, 0, 0, 300, 0.77, 0.08},
    {9072, "Ag - 80 Au (wt %)", RHO, 1, -1, 1400, 14.7, 0.02},
    {15255, "Ag - 90 Au (wt %)", RHO, 0, -1, 293, 17.9, 0.03},
    {15255, "Ag - 90 Au (wt %)", MTE, 0, -1, 1000, 16.0e-6, 0.06},
    {15256, "Ag - 95 Au (wt %)", RES, 0, -1, 293, 4.6e-8, 0.05},
    {15256, "Ag - 95 Au (wt %)", K, 0, 0, 300, 1.55, 0.08},
};

}  // namespace

TEST(PreciousMetalAlloysP02_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  PreciousMetalAlloysTest::expectHandbookCases(alloys(), CASES);
}

// Densities fall, the expansion coefficients and the resistivities rise,
// nothing goes below zero.
TEST(PreciousMetalAlloysP02_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  alloys().expectNonNegative({RHO, MTE, CTE, K, RES});
  alloys().expectTrend(RHO, -1, 1e-4, 2000);
  for (int p : {MTE, CTE, RES}) alloys().expectTrend(p, +1, 1e-3, 2000);
}
