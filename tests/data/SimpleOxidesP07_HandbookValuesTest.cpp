// Germania (zDefineSimpleOxidesP07) against well-established handbook
// values, and its supplied curves sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SimpleOxidesP04_HandbookSupport.h"
#include "data/SimpleOxidesTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int CPM = DefinePropNames::HEAT_CAPACITY;

const HandbookCheck::Family& germania() { return SimpleOxidesHandbook::family(7, 10); }

// Quartz-type GeO2 4.25 g/cm3, 52.1 J/mol-K at 298 K and about 71.5 at
// 1000 K; rutile-type GeO2 50.2 J/mol-K at 298 K; germania glass 3.66
// g/cm3 and a Young's modulus of 43.3 GPa at room temperature.
const Case CASES[] = {
    {2677, "CC(GeO2)CC (crystalline)", RHO, 0, -1, 293, 4.25, 0.01},
    {2677, "CC(GeO2)CC (crystalline)", CPM, 0, -1, 298, 52.1 / 4.184, 0.02},
    {2677, "CC(GeO2)CC (crystalline)", CPM, 0, -1, 1000, 71.5 / 4.184, 0.03},
    {2677, "CC(GeO2)CC (crystalline)", CPM, 1, -1, 298, 50.2 / 4.184, 0.02},
    {2678, "CC(GeO2)CC (vitreous)", RHO, 0, -1, 293, 3.66, 0.01},
    {2678, "CC(GeO2)CC (vitreous)", E, 0, -1, 293, 43.3, 0.03},
};

}  // namespace

TEST(SimpleOxidesP07_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(6, SimpleOxidesHandbook::expectAgree(germania(), CASES));
}

TEST(SimpleOxidesP07_HandbookValues, SuppliedCurvesRunTheRightWay) {
  germania().expectNonNegative({RHO, MTE, CTE, CP, CPM, E});
  germania().expectTrend(RHO, -1, 0.0005, 1e9);
  germania().expectTrend(E, -1, 0.002, 1e9);
  germania().expectTrend(CP, 1, 0.002, 1e9);
  germania().expectTrend(CPM, 1, 0.002, 1e9);
}
