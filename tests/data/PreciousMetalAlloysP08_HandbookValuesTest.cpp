// The gold-tin alloys of 22 to 68 at % tin against well-established
// values: room-temperature densities by the specific volumes of gold
// (19.32 g/cm3) and tin (7.29); the melts' resistivities against the 1966
// thesis's 22, 40 and 50 at % tin melts (75.6, 73.5 and 70.0 uohm-cm at
// 900 K) and its 70 % one (65.2); AuSn's heat capacity by the
// Neumann-Kopp rule (gold's 25.4 and tin's 27.0 J/mol-K).
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PreciousMetalAlloysP07_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace PreciousMetalAlloysTest;

const HandbookCheck::Family& alloys() {
  static const HandbookCheck::Family f = ownHandbookFamily(8, 26);
  return f;
}

// The density of gold with `tin` at % tin.
double goldTin(double tin) {
  const double* w = ElementTest::atomicWeights();
  const double sn = tin * w[49], au = (100 - tin) * w[78];
  return mixtureDensity({{19.32, au}, {7.29, sn}});
}

const Case CASES[] = {
    {9588, "Au - 22 Sn (at %)", RHO, 0, -1, 293, goldTin(22), 0.01},
    {9596, "Au - 30 Sn (at %)", RHO, 0, -1, 293, goldTin(30), 0.01},
    {9602, "Au - 40 Sn (at %)", RHO, 0, -1, 293, goldTin(40), 0.01},
    {9606, "Au - 52 Sn (at %)", RHO, 0, -1, 293, goldTin(52), 0.01},
    {9613, "Au - 68 Sn (at %)", RHO, 0, -1, 293, goldTin(68), 0.01},
    {9605, "Au - 50 Sn (at %) (AuSn)", RHO, 0, -1, 293, goldTin(50), 0.03},
    {9605, "Au - 50 Sn (at %) (AuSn)", CP, 0, -1, 298, (25.4 + 27.0) / 4.184 / 315.66, 0.08},
    {9592, "Au - 26 Sn (at %)", RES, 1, -1, 900, 75.2e-8, 0.03},
    {9599, "Au - 34 Sn (at %)", RES, 1, -1, 900, 74.2e-8, 0.03},
    {9603, "Au - 45 Sn (at %)", RES, 1, -1, 900, 71.7e-8, 0.03},
    {9608, "Au - 60 Sn (at %)", RES, 1, -1, 900, 67.6e-8, 0.03},
    {9613, "Au - 68 Sn (at %)", RES, 1, -1, 900, 65.7e-8, 0.03},
};

}  // namespace

TEST(PreciousMetalAlloysP08_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  expectHandbookCases(alloys(), CASES);
}

// The melts' resistivities stay within 3 % of their lowest, as the
// thesis's curves do, and above zero.
TEST(PreciousMetalAlloysP08_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  alloys().expectNonNegative({RES});
  alloys().expectTrend(RES, +1, 3e-2, 2000);
}
