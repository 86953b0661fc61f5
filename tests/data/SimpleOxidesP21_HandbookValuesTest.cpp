// Zirconia (zDefineSimpleOxidesP21) against well-established handbook
// values, and its supplied curves sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SimpleOxidesP04_HandbookSupport.h"
#include "data/SimpleOxidesTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& zirconia() { return SimpleOxidesHandbook::family(21, 4); }

// The handbook value of each row is named in its comment.
const Case CASES[] = {
    {2735, "CC(ZrO2)CC", DefinePropNames::HEAT_CAPACITY, 0, -1, 298, 13.43, 0.03},  // monoclinic, 56.2 J/mol-K
    {2735, "CC(ZrO2)CC", DefinePropNames::HEAT_CAPACITY, 0, -1, 1000, 17.9, 0.03},  // 74.9 J/mol-K
    {2735, "CC(ZrO2)CC", DefinePropNames::HEAT_CAPACITY, 1, -1, 2300, 21.0, 0.03},  // the melt, 87.9 J/mol-K
    {2735, "CC(ZrO2)CC", CP, 0, -1, 298, 0.109, 0.03},                              // 0.456 J/g-K
    {2735, "CC(ZrO2)CC", K, 0, -1, 300, 0.020, 0.15},                               // stabilized, W/cm-K
    {2735, "CC(ZrO2)CC", E, 0, 0, 293, 240, 0.1},                                   // dense monoclinic, GPa
    {2735, "CC(ZrO2)CC", NU, 0, 0, 293, 0.30, 0.05},                                // dense monoclinic
};

}  // namespace

TEST(SimpleOxidesP21_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(7, SimpleOxidesHandbook::expectAgree(zirconia(), CASES));
}

TEST(SimpleOxidesP21_HandbookValues, SuppliedCurvesHaveTheirSign) {
  zirconia().expectNonNegative(
      {RHO, K, DIF, CP, DefinePropNames::HEAT_CAPACITY, E, G, NU, B, DefinePropNames::NORMAL_TOTAL_EMISSIVITY});
}

// Heat capacities and the stabilized conductivity rise, the density and
// the lot's moduli fall as zirconia warms.
TEST(SimpleOxidesP21_HandbookValues, SuppliedCurvesRunTheRightWay) {
  for (int p : {int(DefinePropNames::HEAT_CAPACITY), CP, K}) zirconia().expectTrend(p, 1, 0.002, 1e9);
  for (int p : {RHO, E, G, B}) zirconia().expectTrend(p, -1, 0.001, 1e9);
}
