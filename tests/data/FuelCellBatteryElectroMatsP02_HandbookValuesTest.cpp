// The calcium and cerium oxides against well-established handbook values:
// room temperature and one elevated temperature, the doped ceria lots'
// stated densities above their X-ray densities, and every supplied curve
// sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/FuelCellBatteryElectroMatsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace ElectroMatsTest::Shorthand;

const HandbookCheck::Family& oxides() {
  static const HandbookCheck::Family f(ElectroMatsTest::classNames(2, 2), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const Case CASES[] = {
    // CaMnO3: X-ray density 4.58 g/cm3; undoped, about 3 W/m-K.
    {1284, "CC(CaMnO3)CC", RHO, 0, -1, 293, 4.58, 0.01},
    {1284, "CC(CaMnO3)CC", K, 0, -1, 293.15, 0.03, 0.15},
    // CaTiO3: 4.04 g/cm3, 97.7 J/mol-K at 298 K, a mean expansion about
    // 1.3e-5 /K to 1000 C, about 4 W/m-K at room temperature.
    {1285, "CC(CaTiO3)CC", RHO, 0, -1, 293, 4.04, 0.01},
    {1285, "CC(CaTiO3)CC", CPM, 0, -1, 298.15, 97.7 / 4.184, 0.03},
    {1285, "CC(CaTiO3)CC", MTE, 0, 0, 1273, 1.3e-5, 0.15},
    {1285, "CC(CaTiO3)CC", K, 0, -1, 293, 0.042, 0.2},
    // CaZrO3: 4.61 g/cm3, 100 J/mol-K at 298 K, a mean expansion about
    // 1.0e-5 /K to 1000 C.
    {9252, "CC(CaZrO3)CC", RHO, 0, -1, 293, 4.61, 0.01},
    {9252, "CC(CaZrO3)CC", CPM, 0, -1, 298.15, 100.0 / 4.184, 0.03},
    {9252, "CC(CaZrO3)CC", MTE, 0, -1, 1273, 1.0e-5, 0.15},
    // Ce0.8Sm0.2O1.9: X-ray density 7.15 g/cm3.
    {14647, "CC(Ce0.8Sm0.2O2)CC (Bi & Sb doped)", RHO, 0, 0, 293.15, 7.15, 0.01},
};

// The doped lots' stated 7.65 g/cm3 exceeds their X-ray densities (a =
// 5.43 A, four formula units): 7.40 g/cm3 with 0.1 Bi, 7.04 with 0.1 Sb,
// though the lots are 93.2 % and 80.3 % dense.
const Case STATED[] = {
    {14647, "CC(Ce0.8Sm0.2O2)CC (Bi & Sb doped)", RHO, 1, 0, 293.15, 7.40, 0.02, S, -1, "3 % above the X-ray density"},
    {14647, "CC(Ce0.8Sm0.2O2)CC (Bi & Sb doped)", RHO, 2, 0, 293.15, 7.04, 0.02, S, -1, "9 % above the X-ray density"},
};

}  // namespace

TEST(FuelCellBatteryElectroMatsP02_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (oxides().expectAgrees(c)) ++checked;
  EXPECT_EQ(10, checked);
}

TEST(FuelCellBatteryElectroMatsP02_HandbookValues, StatedDensitiesAreTheSourcesOwn) {
  for (const Case& c : STATED) oxides().expectSourcesOwn(c);
}

TEST(FuelCellBatteryElectroMatsP02_HandbookValues, SuppliedCurvesArePositive) {
  oxides().expectNonNegative({RHO, MTE, CTE, K, DIF, CPM, CP});
}

// Densities, the titanate's conductivity and diffusivity fall with
// temperature; dL/L and the heat capacities rise; the conductivities rise
// up to 560 K, where the gadolinium lot with x = 0.05 turns metallic, and
// the others over their whole range; the manganites are n-type.
TEST(FuelCellBatteryElectroMatsP02_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = oxides();
  for (int p : {RHO, K, DIF}) f.expectTrend(p, -1, 0.0005, 1e9);
  for (int p : {DLL, CPM, CP}) f.expectTrend(p, 1, 0.002, 1e9);
  f.expectTrend(COND, 1, 0.002, 560);
  f.expectTrend(COND, 1, 0.002, 1e9, {15634});
  f.forEachSuppliedCurve({SEEBECK}, [](const Material& m, int p, int, int, const BlockOfData& d) {
    for (int k = 0; k <= 20; ++k) {
      double T = d.getTemperature(0) + (d.getTemperature(d.getNumOfEqu()) - d.getTemperature(0)) * k / 20;
      EXPECT_LT(DataChecker::value(d, p, T), 0.0) << m.getFullName().text() << " " << T;
    }
  });
}
