// The rhodate series and lithium-battery materials against
// well-established handbook values: room temperature and one elevated
// temperature, and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/FuelCellBatteryElectroMatsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace ElectroMatsTest::Shorthand;

const HandbookCheck::Family& materials() {
  static const HandbookCheck::Family f(ElectroMatsTest::classNames(4, 4), 30, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const Case CASES[] = {
    // LiCoO2: X-ray density 5.05 g/cm3, 71.9 J/mol-K at 298 K.
    {8929, "CC(LiCoO2)CC", RHO, 0, -1, 293, 5.05, 0.01},
    {8929, "CC(LiCoO2)CC", CPM, 0, -1, 298.15, 71.9 / 4.184, 0.04},
    // LiTaO3: 7.46 g/cm3, about 4.6 W/m-K at room temperature.
    {1297, "CC(LiTaO3)CC", RHO, 0, -1, 293, 7.46, 0.01},
    {1297, "CC(LiTaO3)CC", K, 0, -1, 300, 0.046, 0.25},
    // MgTiO3: 91.3 J/mol-K at 298 K.
    {9254, "CC(MgTiO3)CC", CPM, 0, -1, 298.15, 91.3 / 4.184, 0.03},
    // LGPS: about 1.2e-2 S/cm at room temperature.
    {14612, "CC(Li10GeP2S12)CC", COND, 0, 0, 300, 1.2, 0.2},
};

}  // namespace

TEST(FuelCellBatteryElectroMatsP04_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (materials().expectAgrees(c)) ++checked;
  EXPECT_EQ(6, checked);
}

TEST(FuelCellBatteryElectroMatsP04_HandbookValues, SuppliedCurvesArePositive) {
  materials().expectNonNegative({RHO, MTE, CTE, K, DIF, CPM, CP, SEEBECK});
}

// Densities fall and dL/L rises; the heat capacities rise; the
// diffusivities fall; the semiconducting and ionic conductors conduct
// better as they warm.
TEST(FuelCellBatteryElectroMatsP04_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = materials();
  ElectroMatsTest::expectExpansionTrends(f);
  for (int p : {CPM, CP}) f.expectTrend(p, 1, 0.002, 1e9);
  f.expectTrend(DIF, -1, 0.002, 1e9);
  f.expectTrend(COND, 1, 0.002, 1e9);
}
