// Carbon dioxide, calcium oxide and cadmium oxide against well-established
// handbook values: room temperature and one elevated temperature of each,
// and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SimpleOxidesP04_HandbookSupport.h"
#include "data/SimpleOxidesP04_Support.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int CPM = DefinePropNames::HEAT_CAPACITY;
constexpr int ST = DefinePropNames::SURFACE_TENSION;
constexpr int VIS = DefinePropNames::VISCOSITY;
constexpr int VP = DefinePropNames::VAPOR_PRESSURE;
constexpr int SB = DefinePropNames::SEEBECK_COEFF;

const HandbookCheck::Family& oxides() { return SimpleOxidesHandbook::family(4, 20); }

const char* const CO2 = "CC(CO2)CC";
const char* const CAO = "CaO";
const char* const CDO = "CdO";

// Carbon dioxide (44.01 g/mol): gas Cp 37.13 J/mol-K at 298 K and 54.31 at
// 1000 K; gas viscosity 15.0e-6 Pa s and conductivity 1.68e-4 W/cm-K at
// 300 K; dry ice 1.562 g/cm3 at its sublimation point 194.7 K (1 atm);
// saturated liquid 0.928 g/cm3 at 273 K, 4.5 mN/m; compressed liquid about
// 0.88 g/cm3 at 300 K and 20 MPa.  Calcium oxide (56.08 g/mol): 3.34
// g/cm3; Cp 42.1 J/mol-K at 298 K, 52.4 at 1000 K; dense CaO about 0.16
// W/cm-K at 373 K and 0.075 at 1273 K.  Cadmium oxide (128.41 g/mol): 8.15
// g/cm3, Cp 43.6 J/mol-K at 298 K; it sublimes at 1 atm near 1832 K.
const Case CASES[] = {
    {2658, CO2, CP, 2, -1, 298, 37.13 / 4.184 / 44.01, 0.02},
    {2658, CO2, CP, 2, -1, 1000, 54.31 / 4.184 / 44.01, 0.02},
    {2658, CO2, VIS, 2, -1, 300, 15.02e-6, 0.03},
    {2658, CO2, K, 2, -1, 300, 1.68e-4, 0.05},
    {2658, CO2, RHO, 0, -1, 194.7, 1.562, 0.01},
    {2658, CO2, RHO, 2, -1, 273.15, 0.928, 0.01},
    {2658, CO2, ST, 1, -1, 273.15, 4.5e-3, 0.10},
    {2658, CO2, RHO, 1, 3, 300, 0.88, 0.03},
    {2659, CAO, RHO, 0, -1, 293, 3.34, 0.01},
    {2659, CAO, CP, 0, -1, 298, 42.12 / 4.184 / 56.08, 0.02},
    {2659, CAO, CP, 0, -1, 1000, 52.38 / 4.184 / 56.08, 0.02},
    {2659, CAO, K, 0, -1, 373, 0.16, 0.15},
    {2659, CAO, K, 0, -1, 1273, 0.075, 0.20},
    {2660, CDO, RHO, 0, -1, 293, 8.15, 0.01},
    {2660, CDO, CP, 0, -1, 298, 43.64 / 4.184 / 128.41, 0.03},
    {2660, CDO, VP, 0, -1, 1832, 760, 0.05},
};

}  // namespace

TEST(SimpleOxidesP04_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(16, SimpleOxidesHandbook::expectAgree(oxides(), CASES));
}

TEST(SimpleOxidesP04_HandbookValues, SuppliedCurvesHaveTheirSign) {
  oxides().expectNonNegative({RHO, MTE, CTE, K, DIF, CP, CPM, ST, VIS, VP});
  int seebeck = 0;
  oxides().forEachSuppliedCurve({SB}, [&](const Material& m, int p, int, int, const BlockOfData& d) {
    for (double x = d.getTemperature(0); x <= d.getTemperature(d.getNumOfEqu()); x += 5)
      EXPECT_LT(DataChecker::value(d, p, x), 0.0) << m.getFullName().text() << " at " << x;  // n-type
    ++seebeck;
  });
  EXPECT_EQ(1, seebeck);
}

// Densities fall with temperature, heat capacities and vapour pressures
// rise, surface tensions fall; the solid's conductivity and diffusivity
// fall while a gas's conductivity rises.
TEST(SimpleOxidesP04_HandbookValues, SuppliedCurvesRunTheRightWay) {
  oxides().expectTrend(RHO, -1, 0.0005, 1e9);
  oxides().expectTrend(CP, 1, 0.002, 1e9);
  oxides().expectTrend(CPM, 1, 0.002, 1e9);
  oxides().expectTrend(VP, 1, 0.002, 1e9);
  oxides().expectTrend(ST, -1, 0.002, 1e9);
  oxides().expectTrend(DIF, -1, 0.002, 1e9);
  oxides().forEachSuppliedCurve({K}, [](const Material& m, int p, int q, int, const BlockOfData& d) {
    const bool gas = DataTest::phaseLabel(m, p, q) == PhaseOrientationNames::GAS_PHASE;
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    double last = DataChecker::value(d, p, lo);
    for (int k = 1; k <= 200; ++k) {
      const double v = DataChecker::value(d, p, lo + (hi - lo) * k / 200);
      EXPECT_TRUE(gas ? v > last : v < last) << m.getFullName().text() << ", phase " << q << " at " << lo + (hi - lo) * k / 200;
      last = v;
    }
  });
}

// The liquid's viscosity falls with temperature along every isobar, the
// gas's rises.
TEST(SimpleOxidesP04_HandbookValues, ViscositiesOfLiquidsFallAndOfGasesRise) {
  int sampled = 0;
  oxides().forEachSuppliedCurve({VIS}, [&](const Material& m, int p, int q, int, const BlockOfData& d) {
    const bool gas = DataTest::phaseLabel(m, p, q) == PhaseOrientationNames::GAS_PHASE;
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    double last = DataChecker::value(d, p, lo);
    for (int k = 1; k <= 200; ++k) {
      const double v = DataChecker::value(d, p, lo + (hi - lo) * k / 200);
      EXPECT_TRUE(gas ? v > last : v < last) << m.getFullName().text() << ", phase " << q << " at " << lo + (hi - lo) * k / 200;
      last = v;
    }
    ++sampled;
  });
  EXPECT_EQ(20, sampled);  // 19 supplied isobars and the gas
}
