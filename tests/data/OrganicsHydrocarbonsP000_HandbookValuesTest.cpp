// Methane (zDefineOrganicsHydrocarbonsP000) against well-established values:
// the saturated liquid's density and expansion at the normal boiling point
// and at 150 K, the compressed liquid at 100 K, the saturated vapour's
// density there, the fluid at 200 K to 600 K, the conductivity, viscosity,
// vapour pressure and surface tension at the boiling point, the gas at 0 C
// and the conductivity of the gas at 300 K and 600 K, the heat capacity of
// the gas at 25 C and of the liquid at the boiling point, the heat capacity
// along the isobars in the liquid at 100 K and the gas at 300 K and 600 K,
// the thermal diffusivity of the gas at 300 K and of the liquid at the
// boiling point, and the supplied curves of sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsHandbookSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;

// The class alone, loaded once at index 30, its record looked up by unique ID.
const HandbookCheck::Family& methane() {
  static const HandbookCheck::Family f(OrganicsHydrocarbonsTest::classNames(0, 0), 30,
                                       HandbookCheck::Family::BY_UNIQUE_ID, ElementTest::atomicWeights());
  return f;
}

constexpr const char* CH4 = "CC(CH4)CC (methane)";

const Case CASES[] = {
    // Saturated liquid: 422.6 kg/m^3 at the normal boiling point (111.67 K),
    // 357 kg/m^3 at 150 K; volume expansion 3.5e-3/K at the boiling point.
    {2102, CH4, RHO, 1, -1, 111.67, 0.4226, 0.005, Q},
    {2102, CH4, RHO, 1, -1, 150, 0.357, 0.01, Q},
    {2102, CH4, CTE, 1, -1, 111.67, 3.5e-3 / 3, 0.06},
    {2102, CH4, DLL, 1, -1, 150, 0.0807, 0.03},
    {2102, CH4, MTE, 1, -1, 150, 1.37e-3, 0.05},
    // Saturated vapour: 1.82 kg/m^3 at the boiling point, 16.9 at 150 K.
    {2102, CH4, RHO, 3, -1, 111.67, 1.82e-3, 0.03},
    {2102, CH4, RHO, 3, -1, 150, 1.69e-2, 0.05},
    // The compressed liquid: 438.9 kg/m^3 at 100 K and 0.1 MPa, 442 at
    // 100 K and 4 MPa (a compressibility near 1.8e-3 per MPa).
    {2102, CH4, RHO, 0, 2, 100, 0.4389, 0.005},
    {2102, CH4, RHO, 0, 19, 100, 0.442, 0.005},
    // 442.4 kg/m^3 at 100 K and 4.55 MPa.
    {2102, CH4, RHO, 0, 23, 100, 0.4424, 0.005},
    // The fluid: 0.653 kg/m^3 at 300 K and 1 atm, 0.970 at 200 K and
    // 0.1 MPa, 74.8 kg/m^3 at 300 K and 10 MPa (a compressibility factor near
    // 0.86), 300.4 at 600 K and 200 MPa.
    {2102, CH4, RHO, 4, 3, 300, 0.653e-3, 0.01},
    {2102, CH4, RHO, 4, 2, 200, 0.970e-3, 0.01},
    {2102, CH4, RHO, 4, 38, 300, 0.0748, 0.02},
    {2102, CH4, RHO, 4, 56, 600, 0.3004, 0.005, Q},
    // The vapour pressure: one atmosphere at the normal boiling point,
    // 1.041 MPa at 150 K; the surface tension 0.0134 N/m at the boiling point.
    {2102, CH4, VP, 0, -1, 111.67, 760, 0.01, Q},
    {2102, CH4, VP, 0, -1, 150, 1.041 * 7500.6, 0.03, Q},
    {2102, CH4, ST, 1, -1, 111.67, 0.0134, 0.02, Q},
    // The viscosity: 0.118 mPa-s for the liquid at the boiling point, 0.0112
    // mPa-s for the gas at 300 K and 0.1 MPa, 0.0114 at 300 K and 1 MPa.
    {2102, CH4, VIS, 1, -1, 111.67, 1.18e-4, 0.05},
    {2102, CH4, VIS, 2, -1, 300, 1.12e-5, 0.02, Q},
    {2102, CH4, VIS, 4, 10, 300, 1.14e-5, 0.03},
    // The gas at 0 C and 1 atm: 0.717 kg/m^3.
    {2102, CH4, RHO, 2, -1, 273.15, 0.717e-3, 0.005, Q},
    // The thermal conductivity: 0.184 W/(m-K) for the liquid at the boiling
    // point (the data's 0.1885 lie 2.4 % above), 0.0344 W/(m-K) for the gas
    // at 300 K and 1 atm (the dilute gas and the isobar), 0.0841 at 600 K
    // and 1 atm.
    {2102, CH4, K, 1, -1, 111.67, 1.84e-3, 0.03, Q},
    {2102, CH4, K, 2, -1, 300, 3.44e-4, 0.01, Q},
    {2102, CH4, K, 4, 3, 300, 3.44e-4, 0.02},
    {2102, CH4, K, 4, 3, 600, 8.41e-4, 0.03},
    // The heat capacity: 35.7 J/(mol-K) for the gas at 298.15 K, 55.6 for
    // the saturated liquid at the boiling point.
    {2102, CH4, HC, 2, -1, 298.15, 35.7 / 4.184, 0.01, Q},
    {2102, CH4, HC, 1, -1, 111.67, 55.6 / 4.184, 0.02},
    // Along the isobars: 54.3 J/(mol-K) for the liquid at 100 K and 0.1 MPa,
    // 35.8 for the gas at 300 K and 1 atm, 52.2 at 600 K (the data's 12.25
    // cal/(mol-K) lie 1.9 % under it, the gas set's 12.60 above).
    {2102, CH4, HC, 4, 2, 100, 54.3 / 4.184, 0.02},
    {2102, CH4, HC, 4, 3, 300, 35.8 / 4.184, 0.01, Q},
    {2102, CH4, HC, 4, 3, 600, 52.2 / 4.184, 0.025, Q},
    {2102, CH4, CP, 4, 3, 300, 35.8 / 4.184 / 16.043, 0.01, Q},
    // The thermal diffusivity k / (rho cp): 2.36e-5 m^2/s for the gas at
    // 300 K and 1 atm, 1.25e-7 for the liquid at the boiling point (the
    // data's 1.29e-7 lie 3.4 % above), 2.39e-4 for the gas at 300 K and
    // 0.01 MPa, ten times as thin.
    {2102, CH4, DIF, 4, 3, 300, 0.236, 0.02, Q},
    {2102, CH4, DIF, 4, 3, 111.6, 1.25e-3, 0.05, Q},
    {2102, CH4, DIF, 2, -1, 300, 0.236, 0.02, Q},
    {2102, CH4, DIF, 4, 0, 300, 2.39, 0.03},
    {2102, CH4, DIF, 1, -1, 111.67, 1.25e-3, 0.05},
};

}  // namespace

TEST(OrganicsHydrocarbonsP000_HandbookValues, BoilingPointAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(36, methane().expectAgreeing(CASES));
}

// The saturated liquid thins and expands faster towards the critical point,
// the saturated vapour grows denser; nothing supplied goes below zero.
TEST(OrganicsHydrocarbonsP000_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  methane().expectNonNegative({RHO, CTE, MTE, K, HC, CP, VIS, DIF});
  for (int p : {CTE, MTE, DLL}) methane().expectTrend(p, +1, 1e-3, 1e4);
  int vapour = 0;
  methane().forEachSuppliedCurve({RHO}, [&](const Material&, int p, int q, int, const BlockOfData& d) {
    if (q != 3) return;
    ++vapour;
    double last = DataChecker::value(d, p, d.getTemperature(0));
    for (double T = d.getTemperature(0) + 1; T <= d.getTemperature(d.getNumOfEqu()); T += 1) {
      const double v = DataChecker::value(d, p, T);
      EXPECT_GT(v, last) << T << " K";
      last = v;
    }
  });
  EXPECT_EQ(1, vapour);
  // The liquid isobars thin and expand as they warm.
  int isobars = 0;
  methane().forEachSuppliedCurve({RHO, DLL}, [&](const Material&, int p, int q, int r, const BlockOfData& d) {
    if (q != 0) return;
    ++isobars;
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    for (int k = 1; k <= 40; ++k) {
      const double a = lo + (hi - lo) * (k - 1) / 40, b = lo + (hi - lo) * k / 40;
      if (p == RHO) {
        EXPECT_LT(DataChecker::value(d, p, b), DataChecker::value(d, p, a)) << r << " at " << b << " K";
      } else {
        EXPECT_GT(DataChecker::value(d, p, b), DataChecker::value(d, p, a)) << r << " at " << b << " K";
      }
    }
  });
  EXPECT_EQ(41, isobars);
}
