// Vanadium pentoxide to zinc oxide (zDefineSimpleOxidesP20) against
// well-established handbook values, the source's own deviation, and the
// supplied curves sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SimpleOxidesP04_HandbookSupport.h"
#include "data/SimpleOxidesTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& oxides() { return SimpleOxidesHandbook::family(20, 12); }
constexpr long V2O5 = 2731, WO3 = 6665, Y2O3 = 2732, YB2O3 = 2733, ZNO = 2734;
constexpr int HC = DefinePropNames::HEAT_CAPACITY;

// The handbook value of each row is named in its comment.
const Case CASES[] = {
    {V2O5, "CC(V2O5)CC", HC, 0, -1, 298, 30.51, 0.03},    // 127.7 J/mol-K
    {Y2O3, "CC(Y2O3)CC", HC, 0, -1, 298, 24.5, 0.03},     // 102.5 J/mol-K
    {YB2O3, "CC(Yb2O3)CC", HC, 0, -1, 298, 27.6, 0.03},   // 115.4 J/mol-K
    {ZNO, "ZnO", HC, 0, -1, 298, 9.62, 0.03},             // 40.25 J/mol-K
    {ZNO, "ZnO", HC, 0, -1, 1000, 12.3, 0.04},            // 51.6 J/mol-K
    {V2O5, "CC(V2O5)CC", RHO, 0, -1, 293, 3.36, 0.01},    // orthorhombic
    {Y2O3, "CC(Y2O3)CC", RHO, 0, -1, 293, 5.01, 0.01},    // cubic C-type
    {YB2O3, "CC(Yb2O3)CC", RHO, 0, -1, 293, 9.17, 0.01},  // cubic C-type
    {ZNO, "ZnO", RHO, 0, -1, 293, 5.61, 0.015},           // wurtzite
    {Y2O3, "CC(Y2O3)CC", K, 0, -1, 293, 0.135, 0.1},      // dense yttria, W/cm-K
    {Y2O3, "CC(Y2O3)CC", E, 0, -1, 293, 172, 0.05},       // GPa
    {Y2O3, "CC(Y2O3)CC", NU, 0, -1, 293, 0.30, 0.05},     // dense yttria
};

// The source's own deviation: the estimated tungsten trioxide heat capacity
// reads 19.47 cal/mol-K at 298 K against the tables' 73.8 J/mol-K (17.6).
const Case DEVIATIONS[] = {
    {WO3, "CC(WO3)CC", HC, 0, -1, 298, 17.64, 0.05, HandbookCheck::Source::QUOTED},
};

}  // namespace

TEST(SimpleOxidesP20_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(12, SimpleOxidesHandbook::expectAgree(oxides(), CASES));
}

TEST(SimpleOxidesP20_HandbookValues, TheSourcesOwnDeviationsAreRecorded) {
  for (const Case& c : DEVIATIONS) oxides().expectSourcesOwn(c);
}

TEST(SimpleOxidesP20_HandbookValues, SuppliedCurvesHaveTheirSign) {
  oxides().expectNonNegative({RHO, K, DIF, CP, HC, E, G, NU, B, UTS, DefinePropNames::ELECTRICAL_RESISTIVITY});
}

// Heat capacities rise; densities, conductivities, diffusivities, the
// moduli and the strength fall as the oxides warm.
TEST(SimpleOxidesP20_HandbookValues, SuppliedCurvesRunTheRightWay) {
  for (int p : {HC, CP}) oxides().expectTrend(p, 1, 0.002, 1e9);
  for (int p : {RHO, K, DIF, G, B, UTS}) oxides().expectTrend(p, -1, 0.001, 1e9);
}
