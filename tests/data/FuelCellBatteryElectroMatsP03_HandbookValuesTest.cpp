// The perovskite-type oxides against well-established handbook values:
// room temperature and one elevated temperature, and every supplied curve
// sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/FuelCellBatteryElectroMatsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace ElectroMatsTest::Shorthand;

const HandbookCheck::Family& oxides() {
  static const HandbookCheck::Family f(ElectroMatsTest::classNames(3, 3), 40, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// X-ray densities, mean expansions to 1000 C (850 C for LaCoO3) and
// ilmenite's 99.5 J/mol-K at 298 K.
const Case CASES[] = {
    {1288, "CC(EuCoO3)CC", RHO, 0, 0, 293, 8.14, 0.01},
    {9253, "CC(FeTiO3)CC (Ilmenite)", RHO, 0, -1, 293, 4.79, 0.01},
    {9253, "CC(FeTiO3)CC (Ilmenite)", CPM, 0, -1, 298.15, 99.5 / 4.184, 0.03},
    {1290, "CC(GdMnO3)CC", RHO, 0, -1, 293, 7.46, 0.01},
    {1290, "CC(GdMnO3)CC", MTE, 0, -1, 1273, 1.1e-5, 0.15},
    {1292, "CC(KTaO3)CC", RHO, 0, -1, 293, 7.01, 0.01},
    {1293, "CC(LaAlO3)CC", RHO, 0, -1, 293, 6.52, 0.01},
    {1293, "CC(LaAlO3)CC", MTE, 0, -1, 1273, 1.05e-5, 0.15},
    {1294, "CC(LaCoO3)CC", RHO, 0, -1, 293, 7.27, 0.01},
    {1294, "CC(LaCoO3)CC", MTE, 0, -1, 1123, 2.2e-5, 0.15},
    {1295, "CC(LaCrO3)CC", RHO, 0, -1, 293, 6.77, 0.01},
    {1295, "CC(LaCrO3)CC", MTE, 0, -1, 1273, 9.5e-6, 0.15},
};

}  // namespace

TEST(FuelCellBatteryElectroMatsP03_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (oxides().expectAgrees(c)) ++checked;
  EXPECT_EQ(12, checked);
}

TEST(FuelCellBatteryElectroMatsP03_HandbookValues, SuppliedCurvesArePositive) {
  oxides().expectNonNegative({RHO, MTE, CTE, K, CPM, CP, UTS, EMISSIVITY});
}

// Densities fall and dL/L rises with temperature; the heat capacities
// rise below the lowest Neel point (136 K) (EuPd2As2's specific heat
// follows its quoted heat capacity, which falls past its magnetic
// transformation at 11 K); the conductivities of the
// semiconducting oxides rise (EuPd2As2, a metal, falls); the thermochromic
// emissivities rise through their Curie points and stay below 1.
TEST(FuelCellBatteryElectroMatsP03_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = oxides();
  ElectroMatsTest::expectExpansionTrends(f);
  for (int p : {CPM, CP}) f.expectTrend(p, 1, 0.002, 130, {16210});
  f.expectTrend(COND, 1, 0.002, 1e9, {16210});
  f.expectTrend(EMISSIVITY, 1, 0.002, 1e9);
  f.forEachSuppliedCurve({EMISSIVITY}, [](const Material& m, int p, int, int, const BlockOfData& d) {
    for (int k = 0; k <= 20; ++k) {
      double T = d.getTemperature(0) + (d.getTemperature(d.getNumOfEqu()) - d.getTemperature(0)) * k / 20;
      EXPECT_LT(DataChecker::value(d, p, T), 1.0) << m.getFullName().text() << " " << T;
    }
  });
}
