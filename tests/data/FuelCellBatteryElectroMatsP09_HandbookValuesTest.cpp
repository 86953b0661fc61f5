// The lanthanum gallates, the n-type strontium titanates and the yttrium
// chromites against well-established handbook values, the sources' own
// deviations, and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include <string>

#include "data/FuelCellBatteryElectroMatsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace ElectroMatsTest::Shorthand;

const HandbookCheck::Family& materials() {
  static const HandbookCheck::Family f(ElectroMatsTest::classNames(9, 9), 33, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const Case CASES[] = {
    // LSGM about 1.15e-5 /K mean to 1273 K; cobalt and iron raise it.
    {1377, "CC(La0.9Sr0.1Ga0.8Mg0.2O2.85)CC", MTE, 0, -1, 1273, 1.15e-5, 0.06},
    {1379, "CC(La0.9Sr0.1Ga0.8Mg0.2O3)CC", MTE, 0, -1, 1273, 1.15e-5, 0.06},
    {1385, "CC(La0.9Sr0.1Ga0.64Mg0.16Fe0.2O3)CC", MTE, 0, -1, 1273, 1.25e-5, 0.08},
    {1382, "CC(La0.9Sr0.1Ga0.48Mg0.12Co0.4O3)CC", MTE, 0, -1, 1273, 1.7e-5, 0.1},
    // Heavily doped n-type SrTiO3: about -170 uV/K and 5 to 6 W/m-K near
    // 600 K; the niobate-titanates' disordered lattice about 3.3 W/m-K at
    // 800 K.
    {15614, "CC(SrTi1-xTaxO3)CC", SEEBECK, 0, 1, 600, -170, 0.1},
    {15614, "CC(SrTi1-xTaxO3)CC", K, 0, 0, 600, 0.058, 0.12},
    {15478, "CC(SrTiO3)CC - 0.1 CC(La0.33NbO3)CC", K, 0, -1, 800, 0.034, 0.15},
    // The sources' own: the 2016 module study's La-doped titanate conducts
    // heat at 15.7 W/m-K, twice a doped SrTiO3 ceramic's 8.
    {16092, "CC(Sr0.87La0.13TiO3)CC", K, 0, -1, 293, 0.08, 0.3, Q},
};

}  // namespace

TEST(FuelCellBatteryElectroMatsP09_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (c.source == HandbookCheck::Source::NONE && materials().expectAgrees(c)) ++checked;
  EXPECT_EQ(7, checked);
}

TEST(FuelCellBatteryElectroMatsP09_HandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : CASES)
    if (c.source != HandbookCheck::Source::NONE) materials().expectSourcesOwn(c);
}

TEST(FuelCellBatteryElectroMatsP09_HandbookValues, SuppliedCurvesArePositive) {
  materials().expectNonNegative({CTE, MTE, K, RES, UTS});
}

// dL/L and the coefficients rise; the titanates' conduction of heat falls.
TEST(FuelCellBatteryElectroMatsP09_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = materials();
  ElectroMatsTest::expectExpansionTrends(f);
  f.expectTrend(CTE, 1, 0.002, 1e9);
  f.expectTrend(MTE, 1, 0.002, 1e9);
  f.expectTrend(K, -1, 0.002, 1e9);
}

// Every titanate is n-type: each Seebeck coefficient stays negative.
TEST(FuelCellBatteryElectroMatsP09_HandbookValues, SeebeckCoefficientsAreNegative) {
  EXPECT_EQ(6, ElectroMatsTest::expectSeebeckSign(materials(), -1));
}
