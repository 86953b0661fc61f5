// Lead, palladium, praseodymium and rhenium oxides (zDefineSimpleOxidesP13)
// against well-established handbook values, and the supplied curves sampled
// for sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SimpleOxidesP04_HandbookSupport.h"
#include "data/SimpleOxidesTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int CPM = DefinePropNames::HEAT_CAPACITY;
constexpr int ST = DefinePropNames::SURFACE_TENSION;

const HandbookCheck::Family& oxides() { return SimpleOxidesHandbook::family(13, 20); }

// Densities: PbO2 9.38 g/cm3, PdO 8.30, Pr2O3 6.90, ReO3 6.90.  Heat
// capacities (J/mol-K) from the thermochemical tables at 298 K: red PbO
// 45.8, yellow PbO 46.2, PbO2 64.6, ReO3 69.0, and red PbO 53.4 at 762 K;
// molten PbO about 0.13 N/m near 1300 K.
const Case CASES[] = {
    {2700, "CC(PbO2)CC", RHO, 0, -1, 293, 9.38, 0.01},
    {2701, "PdO", RHO, 0, -1, 293, 8.30, 0.01},
    {2703, "CC(Pr2O3)CC", RHO, 0, -1, 293, 6.90, 0.01},
    {2704, "CC(ReO3)CC", RHO, 0, -1, 293, 6.90, 0.01},
    {5893, "PbO", CPM, 0, 0, 298.15, 45.8 / 4.184, 0.02},
    {5893, "PbO", CPM, 0, 0, 762, 53.4 / 4.184, 0.02},
    {5893, "PbO", CPM, 0, 1, 298.15, 46.2 / 4.184, 0.02},
    {5893, "PbO", ST, 1, -1, 1300, 0.132, 0.1},
    {2700, "CC(PbO2)CC", CPM, 0, -1, 298.15, 64.6 / 4.184, 0.02},
    {2704, "CC(ReO3)CC", CPM, 0, -1, 298.15, 69.0 / 4.184, 0.02},
};

}  // namespace

TEST(SimpleOxidesP13_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(10, SimpleOxidesHandbook::expectAgree(oxides(), CASES));
}

TEST(SimpleOxidesP13_HandbookValues, SuppliedCurvesHaveTheirSign) {
  oxides().expectNonNegative({RHO, MTE, CP, CPM, ST});
}

// Densities and the melt's surface tension fall as the oxides warm; the heat
// capacities rise.  Re2O7's specific heat follows its quoted heat capacity
// through the change near 413 K.
TEST(SimpleOxidesP13_HandbookValues, SuppliedCurvesRunTheRightWay) {
  oxides().expectTrend(RHO, -1, 0.0005, 1e9);
  oxides().expectTrend(ST, -1, 0.002, 1e9);
  for (int p : {CP, CPM}) oxides().expectTrend(p, 1, 0.002, 1e9);
}
