// The barium and bismuth oxides against well-established handbook values:
// room temperature and one elevated temperature, the sources' own stated
// densities that part from the X-ray densities, and every supplied curve
// sampled for sign, trend and magnitude.
#include <gtest/gtest.h>

#include <cmath>

#include "data/FuelCellBatteryElectroMatsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace ElectroMatsTest::Shorthand;

const HandbookCheck::Family& oxides() {
  static const HandbookCheck::Family f(ElectroMatsTest::classNames(1, 1), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const Case CASES[] = {
    // BaFe12O19: X-ray density 5.29 g/cm3, a mean expansion about 1.0e-5 /K
    // to 850 C.
    {14640, "CC(BaFe12O19)CC (Co doped)", RHO, 0, -1, 293, 5.29, 0.01},
    {14640, "CC(BaFe12O19)CC (Co doped)", MTE, 0, 0, 1123, 1.0e-5, 0.15},
    // BiFeO3: X-ray density 8.34 g/cm3, a mean expansion about 1.3e-5 /K to
    // 800 C.
    {1283, "CC(BiFeO3)CC", RHO, 0, -1, 293, 8.34, 0.01},
    {1283, "CC(BiFeO3)CC", MTE, 0, -1, 1073, 1.3e-5, 0.15},
    // Bi12.5Nd1.5CoO22.3 at 298 K: the oxides' sum, 6.25 Bi2O3 (113.5
    // J/mol-K), 0.75 Nd2O3 (111.3), CoO (55.2) and 0.3 O, 853 J/mol-K.
    {18556, "CC(Bi12.5Nd1.5CoO22.3)CC", CPM, 0, -1, 298.15, 853.0 / 4.184, 0.05},
};

// The sources' own densities: Ba2SnO4's X-ray density (a = 4.14 A,
// c = 13.28 A, two formula units) is 6.67 g/cm3, Ba2CoWO6's (cubic,
// a = 8.10 A, four formula units) 7.67 g/cm3.
const Case STATED[] = {
    {14620, "CC(Ba2SnO4)CC", RHO, 0, 0, 293.15, 6.67, 0.03, S, -1, "stated by its source, 13 % above the X-ray cell's"},
    {1282, "CC(Ba2CoWO6)CC", RHO, 0, 0, 293.15, 7.67, 0.03, S, -1, "the computed cell of its database entry, 5 % low"},
};

}  // namespace

TEST(FuelCellBatteryElectroMatsP01_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (oxides().expectAgrees(c)) ++checked;
  EXPECT_EQ(5, checked);
}

TEST(FuelCellBatteryElectroMatsP01_HandbookValues, StatedDensitiesAreTheSourcesOwn) {
  for (const Case& c : STATED) oxides().expectSourcesOwn(c);
}

TEST(FuelCellBatteryElectroMatsP01_HandbookValues, SuppliedCurvesArePositive) {
  oxides().expectNonNegative({RHO, MTE, CTE, K, CPM, CP, EPS, TAND});
}

// Densities fall and dL/L rises with temperature; conductivities rise;
// the holmium oxide's heat capacity rises up to its peak (the neodymium
// oxide's specific heat follows its quoted heat capacity, which dips near
// 800 K); permittivity and loss fall with frequency, Brastow's loss up to
// 7.3 MHz, past which it turns up with the quoted permittivity.
TEST(FuelCellBatteryElectroMatsP01_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = oxides();
  ElectroMatsTest::expectExpansionTrends(f);
  f.expectTrend(COND, 1, 0.002, 1e9);
  for (int p : {CPM, CP}) f.expectTrend(p, 1, 0.002, 988, {18556});
  f.expectTrend(EPS, -1, 0.002, 1e12);
  f.forEachSuppliedCurve({TAND}, [](const Material& m, int p, int q, int r, const BlockOfData& d) {
    HandbookCheck::Family::expectMonotone(m, p, q, r, d, true, 0.002, d.getTemperature(0) < 1e6 ? 7.3e6 : NAN, true);
  });
}

// The oxide crystals' thermal conductivity lies between 1 and 10 W/m-K, as
// the thermoelectric oxides' does.
TEST(FuelCellBatteryElectroMatsP01_HandbookValues, CrystalConductivitiesAreThoseOfOxides) {
  oxides().forEachSuppliedCurve({K}, [](const Material& m, int p, int, int, const BlockOfData& d) {
    for (int k = 0; k <= 20; ++k) {
      double T = d.getTemperature(0) + (d.getTemperature(d.getNumOfEqu()) - d.getTemperature(0)) * k / 20;
      double v = DataChecker::value(d, p, T);
      EXPECT_GT(v, 0.01) << m.getFullName().text() << " " << T;
      EXPECT_LT(v, 0.1) << m.getFullName().text() << " " << T;
    }
  });
}
