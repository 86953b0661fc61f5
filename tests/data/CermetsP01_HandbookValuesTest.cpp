// The last hard metals, the cermets and the cutting-tool grades against
// well-established handbook values: room temperature and one elevated
// temperature, and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/CermetsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int YC = DefinePropNames::COMP_YIELD_STRENGTH;
constexpr int SSC = DefinePropNames::COMP_TRUE_STRESS_STRAIN;

const HandbookCheck::Family& cermets() {
  static const HandbookCheck::Family f(CermetsTest::classNames(1, 1), 30, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const Case CASES[] = {
    // WC-13Co 14.25 and WC-15Co 14.0 g/cm3; Young's modulus WC-15Co about
    // 530, WC-20Co 490, WC-25Co 455 GPa.
    {456, "WC - 13 Co (wt %)", RHO, 0, -1, 293, 14.25, 0.005},
    {457, "WC - 15 Co (wt %)", RHO, 0, -1, 293, 14.0, 0.01},
    {457, "WC - 15 Co (wt %)", E, 0, -1, 293, 530.0, 0.04},
    {16561, "WC - 20 Co (wt %)", E, 0, -1, 293, 490.0, 0.04},
    {458, "WC - 25 Co (wt %)", E, 0, -1, 293, 455.0, 0.04},
    {457, "WC - 15 Co (wt %)", MTE, 0, -1, 673, 6.0e-6, 0.1},
    // Alumina with 20 to 27 vol % molybdenum: 5.2 to 5.7 g/cm3, mean
    // expansion about 7.5e-6 /K to 1000 C.
    {461, "CC(Al2O3)CC - 20 Mo (vol %)", RHO, 0, -1, 293, 5.23, 0.01},
    {461, "CC(Al2O3)CC - 20 Mo (vol %)", MTE, 0, -1, 1273, 7.5e-6, 0.08},
    {462, "CC(Al2O3)CC - 27 Mo (vol %)", RHO, 0, -1, 293, 5.67, 0.01},
    {462, "CC(Al2O3)CC - 27 Mo (vol %)", MTE, 0, -1, 1273, 7.3e-6, 0.08},
    {462, "CC(Al2O3)CC - 27 Mo (vol %)", E, 0, -1, 293, 335.0, 0.05},
    // Alumina-titanium: about 0.16 cal/g-K and 20 W/m-K at room temperature.
    {463, "CC(Al2O3)CC - 45 Ti (wt %)", CP, 0, -1, 293, 0.158, 0.05},
    {463, "CC(Al2O3)CC - 45 Ti (wt %)", K, 0, 0, 293, 0.22, 0.15},
    // Ferro-Titanit: 6.5 to 6.6 g/cm3 for the steel-bonded grades, the
    // mean coefficient about 9e-6 /K to 300 C.
    {2997, "Ferro-Titanit C-Spezial", RHO, 0, -1, 293, 6.6, 0.01},
    {2998, "Ferro-Titanit WFN", RHO, 0, -1, 293, 6.5, 0.015},
    {2998, "Ferro-Titanit WFN", MTE, 0, -1, 573, 9.5e-6, 0.1},
    {3001, "Ferro-Titanit Cromoni", MTE, 0, -1, 573, 10.7e-6, 0.1},
    {2999, "Ferro-Titanit Nikro 128", MTE, 0, -1, 573, 9.9e-6, 0.1},
};

}  // namespace

TEST(CermetsP01_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (cermets().expectAgrees(c)) ++checked;
  EXPECT_EQ(18, checked);
}

TEST(CermetsP01_HandbookValues, SuppliedCurvesArePositive) {
  cermets().expectNonNegative({RHO, MTE, CTE, K, DIF, CP, E, G, NU, B, YC, SSC, DefinePropNames::FATIGUE_S_N_CURVE});
}

// Densities, moduli and yield fall with temperature, diffusivities and the
// alumina-titanium conductivity too; specific heats and the hard metals'
// and alumina cermets' expansion coefficients rise; flow stresses rise
// with strain and fatigue strengths fall with cycles.
TEST(CermetsP01_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = cermets();
  f.expectTrend(RHO, -1, 0.0005, 1e9);
  f.expectTrend(CP, 1, 0.002, 1e9);
  f.expectTrend(CTE, 1, 0.002, 1e9);
  f.expectTrend(DIF, -1, 0.002, 1e9);
  // The 20 vol % Mo cermet's quoted modulus rises again from 573 to 973 K;
  // its shear and bulk moduli follow it.
  f.expectTrend(E, -1, 0.002, 1e9);
  f.expectTrend(G, -1, 0.002, 1e9, {461});
  f.expectTrend(B, -1, 0.002, 1e9, {461});
  f.expectTrend(YC, -1, 0.002, 1e9);
  f.expectTrend(SSC, 1, 0.002, 1e9);
  f.expectTrend(DefinePropNames::FATIGUE_S_N_CURVE, -1, 0.002, 1e9);
}
