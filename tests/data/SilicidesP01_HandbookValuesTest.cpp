// The second silicides against well-established handbook values: room
// temperature and one elevated temperature, and every supplied curve
// sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SilicidesTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int CPM = DefinePropNames::HEAT_CAPACITY;

const HandbookCheck::Family& silicides() {
  static const HandbookCheck::Family f(SilicidesTest::classNames(1, 1), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const Case CASES[] = {
    // FeSi: 6.16 g/cm3 and about 45 J/mol-K at room temperature; FeSi2
    // about 66 J/mol-K; HfSi2 8.02 g/cm3.
    {2599, "FeSi", RHO, 0, -1, 293, 6.16, 0.005},
    {2599, "FeSi", CPM, 0, -1, 298, 45.0 / 4.184, 0.04},
    {15891, "CC(FeSi2)CC", CPM, 0, -1, 298, 66.0 / 4.184, 0.05},
    {2601, "CC(HfSi2)CC", RHO, 0, -1, 293, 8.02, 0.01},
    {2601, "CC(HfSi2)CC", MTE, 0, 0, 1273, 8.0e-6, 0.15},
};

}  // namespace

TEST(SilicidesP01_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (silicides().expectAgrees(c)) ++checked;
  EXPECT_EQ(5, checked);
}

TEST(SilicidesP01_HandbookValues, SuppliedCurvesArePositive) { silicides().expectNonNegative({RHO, K, CPM, CP}); }

// Densities fall with temperature above the LaFe11.7Si1.3 transition;
// heat capacities and the axis expansion coefficients rise.
TEST(SilicidesP01_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = silicides();
  f.expectTrend(RHO, -1, 0.0005, 1e9);
  f.expectTrend(CPM, 1, 0.002, 1e9);
  f.expectTrend(CP, 1, 0.002, 1e9);
  f.expectTrend(CTE, 1, 0.002, 1e9, {2601, 2604});
}
