// Isobutane (zDefineOrganicsHydrocarbonsP004) against well-established
// values: the saturated liquid's density at the normal boiling point and at
// 298.15 K with its expansion at 293 K, the saturated vapour at the boiling
// point, the gas at 0 C, the conductivity, the heat capacity, the specific
// heat, the diffusivity, the viscosity and the vapour pressure; the supplied
// curves of sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP002_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::P002::handbook;

constexpr const char* C4H10 = "CC(C4H10)CC (isobutane)";

const Case CASES[] = {
    // The saturated liquid: 0.5938 g/cm^3 at the normal boiling point
    // (261.4 K), 0.551 at 298.15 K; volume expansion about 2.2e-3/K at 293 K.
    {2108, C4H10, RHO, 1, -1, 261.4, 0.5938, 0.005},
    {2108, C4H10, RHO, 1, -1, 298.15, 0.551, 0.005},
    {2108, C4H10, CTE, 1, -1, 293, 2.2e-3 / 3, 0.08},
    {2108, C4H10, MTE, 1, -1, 293, 2.2e-3 / 3, 0.08},
    // The saturated vapour: 2.86 kg/m^3 at the boiling point.
    {2108, C4H10, RHO, 3, -1, 261.4, 2.86e-3, 0.02, Q},
    // The gas at 0 C and 1 atm: 2.65 kg/m^3.
    {2108, C4H10, RHO, 2, -1, 273.15, 2.65e-3, 0.01, Q},
    // The compressed liquid: 0.594 g/cm^3 at its boiling point and one
    // atmosphere, 0.5497 at 300 K and 1 MPa.
    {2108, C4H10, RHO, 0, 3, 261.53, 0.594, 0.005},
    {2108, C4H10, RHO, 0, 10, 300, 0.5497, 0.005},
    // Thermal conductivity: the saturated liquid 0.090 W/(m K) at 300 K (the
    // supplied excess of the density stands 11 % above it), the gas at one
    // atmosphere 0.0165 at 300 K and 0.059 at 600 K.
    {2108, C4H10, K, 1, -1, 300, 9.0e-4, 0.12},
    {2108, C4H10, K, 2, -1, 300, 1.65e-4, 0.05},
    {2108, C4H10, K, 4, 3, 300, 1.65e-4, 0.05},
    {2108, C4H10, K, 2, -1, 600, 5.9e-4, 0.08},
    // Heat capacity: the saturated liquid 2.25 J/(g K) at the boiling point
    // (130.6 J/(mol K)), the ideal gas 96.6 J/(mol K) at 298.15 K, the gas at
    // one atmosphere and 300 K about 98.
    {2108, C4H10, HC, 1, -1, 261.4, 130.6 / 4.184, 0.04},
    {2108, C4H10, HC, 2, -1, 298.15, 96.6 / 4.184, 0.02},
    {2108, C4H10, HC, 4, 3, 300, 98.0 / 4.184, 0.03},
    // Specific heat: the saturated liquid 2.25 J/(g K) at the boiling point,
    // the ideal gas 1.662 at 298.15 K.
    {2108, C4H10, CP, 1, -1, 261.4, 2.25 / 4.184, 0.04},
    {2108, C4H10, CP, 2, -1, 298.15, 1.662 / 4.184, 0.02},
    // Thermal diffusivity: the gas at one atmosphere and 300 K 0.0416 cm^2/s
    // (0.0165 W/(m K) over 2.36 kg/m^3 and 1.68 J/(g K)); the record's
    // conductivity of the gas, 3 % below that, carries into it.
    {2108, C4H10, DIF, 2, -1, 300, 0.0416, 0.08},
    {2108, C4H10, DIF, 4, 3, 300, 0.0416, 0.08},
    // Viscosity: the saturated liquid 0.225 mPa-s at the boiling point and
    // 0.151 at 300 K, the gas at one atmosphere and 300 K 7.5 uPa-s.
    {2108, C4H10, VIS, 1, -1, 261.4, 2.25e-4, 0.06},
    {2108, C4H10, VIS, 1, -1, 300, 1.51e-4, 0.05},
    {2108, C4H10, VIS, 2, -1, 300, 7.5e-6, 0.03},
    {2108, C4H10, VIS, 4, 3, 300, 7.5e-6, 0.03},
    // The vapour pressure: one atmosphere, 760 mm Hg, at the normal boiling
    // point (the supplier's curve 1.8 % above it).
    {2108, C4H10, VP, 2, -1, 261.4, 760, 0.02, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP004_HandbookValues, BoilingPointAndRoomTemperatureValuesAgree) {
  EXPECT_EQ(24, handbook().expectAgreeing(CASES));
}

// The saturated liquid, the liquid isobars and the fluid isobars thin (and
// the liquid expands) as they warm, faster towards the critical point;
// nothing supplied goes below zero.
TEST(OrganicsHydrocarbonsP004_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, CTE, MTE}, [&](const Material& m, int p, int, int, const BlockOfData& d) {
    if (m.getUniqueID() != 2108) return;
    ++supplied;
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    const double sign = p == RHO ? -1 : 1;
    for (int k = 1; k <= 60; ++k) {
      const double a = DataChecker::value(d, p, lo + (hi - lo) * (k - 1) / 60);
      const double b = DataChecker::value(d, p, lo + (hi - lo) * k / 60);
      EXPECT_GT(sign * (b - a), 0) << p << " at " << lo + (hi - lo) * k / 60;
      EXPECT_GT(b, p == DLL ? -1 : 0) << p;
    }
  });
  EXPECT_EQ(4 + 4 * 22 - 4 + 47 - 4, supplied);
}

// Below the critical pressure the supplied isobars' liquid holds more heat
// and thins (less viscous) as it warms; up to 2 MPa its vapour resists shear
// more as it warms (above, the dense vapour thins faster than it heats just
// past its boiling temperature), and the gas at 1 bar too; every supplied
// heat-capacity, specific-heat, diffusivity and viscosity set stays above
// zero.
TEST(OrganicsHydrocarbonsP004_HandbookValues, SuppliedFluidIsobarsRunTheHandbookWay) {
  handbook().expectNonNegative({HC, CP, DIF, VIS});
  int liquids = 0, gas = 0;
  handbook().forEachSuppliedCurve({HC, VIS}, [&](const Material& m, int p, int q, int r, const BlockOfData& d) {
    if (m.getUniqueID() != 2108) return;
    if (p == VIS && q == 2) {
      ++gas;
      for (double T = 300; T < 5000; T += 100) EXPECT_GT(DataChecker::value(d, p, T + 100), DataChecker::value(d, p, T));
    }
    if (q != 4 || r > 21) return;
    ++liquids;
    const double lo = d.getTemperature(0), boil = OrganicsHydrocarbonsTest::P002::isobutaneIsobars()[r].boiling;
    const double sign = p == HC ? 1 : -1;
    for (int k = 1; k <= 40; ++k) {
      const double a = DataChecker::value(d, p, lo + (boil - 1 - lo) * (k - 1) / 40);
      const double b = DataChecker::value(d, p, lo + (boil - 1 - lo) * k / 40);
      EXPECT_GT(sign * (b - a), 0) << p << " at " << r << ", step " << k;
    }
    if (p == VIS && r <= 15) {
      for (double T = boil + 5; T < 595; T += 10) EXPECT_GT(DataChecker::value(d, p, T + 5), DataChecker::value(d, p, T)) << r;
    }
  });
  EXPECT_EQ(20 + 20, liquids);
  EXPECT_EQ(1, gas);
}
