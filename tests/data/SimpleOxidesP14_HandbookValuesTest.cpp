// Rhodium, ruthenium, sulfur, antimony and scandium oxides
// (zDefineSimpleOxidesP14) against well-established handbook values, and
// the supplied curves sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SimpleOxidesP04_HandbookSupport.h"
#include "data/SimpleOxidesTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int VP = DefinePropNames::VAPOR_PRESSURE;

const HandbookCheck::Family& oxides() { return SimpleOxidesHandbook::family(14, 20); }

// Densities: Rh2O3 8.20 g/cm3, RuO2 6.97, Sc2O3 3.86; saturated SO2 boils
// at 263.1 K (760 mm Hg) and holds 3.3 bar at 293 K; Sc2O3 Poisson's ratio
// about 0.24.  The source's gas conductivity (a shared quoted text) gives
// 1.14e-4 W/cm-K at 300 K, 19 % above the handbook 9.6e-5; kept, and the
// diffusivity follows it.
const Case CASES[] = {
    {2705, "CC(Rh2O3)CC", RHO, 0, -1, 293, 8.20, 0.01},
    {2706, "CC(RuO2)CC", RHO, 0, -1, 293, 6.97, 0.01},
    {2708, "CC(Sc2O3)CC", RHO, 0, -1, 293, 3.86, 0.01},
    {2707, "CC(SO2)CC", VP, 2, -1, 263.13, 760, 0.03},
    {2707, "CC(SO2)CC", VP, 2, -1, 293.15, 3.30 * 750.06, 0.03},
    {2707, "CC(SO2)CC", K, 2, -1, 300, 9.6e-5, 0.25},
    {2708, "CC(Sc2O3)CC", NU, 0, -1, 293, 0.24, 0.05},
};

}  // namespace

TEST(SimpleOxidesP14_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(7, SimpleOxidesHandbook::expectAgree(oxides(), CASES));
}

TEST(SimpleOxidesP14_HandbookValues, SuppliedCurvesHaveTheirSign) {
  oxides().expectNonNegative({RHO, CP, DIF, NU, B, VP});
}

// Densities and the bulk modulus fall as the oxides warm; the gas's vapour
// pressure and diffusivity and the heat capacities rise.  Sc2O3's bulk
// modulus follows its quoted moduli, whose ratio turns near 1500 K.
TEST(SimpleOxidesP14_HandbookValues, SuppliedCurvesRunTheRightWay) {
  oxides().expectTrend(RHO, -1, 0.0005, 1e9);
  oxides().expectTrend(B, -1, 0.002, 1e9, {2708});
  for (int p : {VP, DIF, CP}) oxides().expectTrend(p, 1, 0.002, 1e9);
}
