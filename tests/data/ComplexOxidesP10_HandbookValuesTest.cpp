// The lithium complex oxides (zDefineComplexOxidesP10) against
// well-established handbook values of each compound or its class, and their
// supplied curves sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/ComplexOxidesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& lithiumCompounds() {
  static const HandbookCheck::Family f(ComplexOxidesTest::classNames(10, 10), 18, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const int HC = DefinePropNames::HEAT_CAPACITY;

// The handbook value of each row is named in its comment (heat capacities
// in cal/mol-K, conductivities in W/cm-K).
const Case CASES[] = {
    {570, "CC(LiB3O5)CC", RHO, 0, -1, 293, 2.47, 0.01},       // LBO
    {571, "CC(LiFe5O8)CC", RHO, 0, 0, 293, 4.75, 0.02},       // a = 8.33 A
    {572, "CC(LiGa5O8)CC", RHO, 0, 0, 293, 6.13, 0.02},       // a = 8.20 A
    {573, "CC(LiGaO2)CC", RHO, 0, -1, 293, 4.18, 0.02},       // LiGaO2 crystals
    {574, "CC(LiNbO3)CC", RHO, 0, -1, 293, 4.64, 0.01},       // LiNbO3
    {574, "CC(LiNbO3)CC", CTE, 0, 1, 293, 15.4e-6, 0.05},     // a-axis
    {574, "CC(LiNbO3)CC", CTE, 0, 2, 293, 7.5e-6, 0.1},       // c-axis
    {574, "CC(LiNbO3)CC", HC, 0, -1, 298, 21.4, 0.03},        // 89.6 J/mol-K
    {574, "CC(LiNbO3)CC", K, 0, -1, 300, 0.05, 0.2},          // about 4.5-5 W/m-K
    {576, "CC(Li2SiO3)CC", HC, 0, -1, 298, 23.7, 0.03},       // 99.1 J/mol-K
    {577, "CC(Li4SiO4)CC", MTE, 0, -1, 1000, 19.8e-6, 0.15},  // the breeder ceramic
    {578, "CC(Li2TiO3)CC", HC, 0, -1, 298, 26.3, 0.03},       // 110 J/mol-K
    {579, "CC(Li2ZrO3)CC", HC, 0, -1, 298, 25.7, 0.03},       // 107.5 J/mol-K
    {579, "CC(Li2ZrO3)CC", RHO, 0, -1, 293, 4.15, 0.02},      // Li2ZrO3
};

}  // namespace

TEST(ComplexOxidesP10_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (lithiumCompounds().expectAgrees(c)) ++checked;
  EXPECT_EQ(14, checked);
}

// Expansion coefficients are left out: the borate's b-axis contracts
// (checked with the record).
TEST(ComplexOxidesP10_HandbookValues, SuppliedCurvesHaveTheirSign) {
  lithiumCompounds().expectNonNegative({RHO, K, DIF, CP, HC, E, G, NU, B});
}

// Heat capacities and expansion coefficients rise; densities,
// conductivities and diffusivities fall.  The borate's axes follow its
// quoted polycrystal, whose coefficient falls with temperature, one axis of
// them contracting (the crystal's own anisotropy).
TEST(ComplexOxidesP10_HandbookValues, SuppliedCurvesRunTheRightWay) {
  for (int p : {HC, CP}) lithiumCompounds().expectTrend(p, 1, 0.002, 1e9);
  for (int p : {CTE, MTE}) lithiumCompounds().expectTrend(p, 1, 0.002, 1e9, {570});
  for (int p : {RHO, K, DIF}) lithiumCompounds().expectTrend(p, -1, 0.002, 1e9, {570});
}
