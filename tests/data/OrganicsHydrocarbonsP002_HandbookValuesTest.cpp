// Propane (zDefineOrganicsHydrocarbonsP002) against well-established values:
// the saturated liquid's density and expansion at the normal boiling point
// and at 293 K, the compressed liquid, the fluid isobars' gas and liquid,
// the saturated vapour at the boiling point, the gas at 0 C, the thermal
// conductivity, heat capacity, specific heat, thermal diffusivity and
// viscosity of the liquid and the gas, the vapour pressure and surface
// tension at the boiling point, and the supplied curves of sound sign and
// trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP002_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::P002::handbook;

constexpr const char* C3H8 = "CC(C3H8)CC (propane)";

const Case CASES[] = {
    // Saturated liquid: 0.581 g/cm^3 at the normal boiling point (231.04 K),
    // 0.500 at 293 K; volume expansion about 3.1e-3/K at 293 K.
    {2107, C3H8, RHO, 1, -1, 231.04, 0.581, 0.005, Q},
    {2107, C3H8, RHO, 1, -1, 293, 0.500, 0.005, Q},
    {2107, C3H8, CTE, 1, -1, 293, 3.1e-3 / 3, 0.08},
    {2107, C3H8, MTE, 1, -1, 293, 3.1e-3 / 3, 0.08},
    {2107, C3H8, DLL, 1, -1, 231.04, -0.049, 0.05},
    // The compressed liquid: 0.581 g/cm^3 at its boiling point and one
    // atmosphere, 0.5005 at 293 K and 1 MPa, about 0.613 at 200 K and 2 MPa.
    {2107, C3H8, RHO, 0, 3, 231.07, 0.581, 0.005},
    {2107, C3H8, RHO, 0, 10, 293, 0.5005, 0.005},
    {2107, C3H8, RHO, 0, 15, 200, 0.618, 0.005},
    // The gas: 1.82 kg/m^3 at 300 K and one atmosphere, 8.99 kg/m^3 at
    // 600 K and 1 MPa (Z = 0.983); the liquid at 20 MPa and 300 K, 0.531
    // g/cm^3.
    {2107, C3H8, RHO, 4, 3, 300, 1.82e-3, 0.01},
    {2107, C3H8, RHO, 4, 10, 600, 8.99e-3, 0.01},
    {2107, C3H8, RHO, 4, 40, 300, 0.531, 0.02},
    // Saturated vapour: 2.42 kg/m^3 at the boiling point.
    {2107, C3H8, RHO, 3, -1, 231.04, 2.42e-3, 0.03, Q},
    // The gas at 0 C and 1 atm: 2.01 kg/m^3.
    {2107, C3H8, RHO, 2, -1, 273.15, 2.01e-3, 0.005, Q},
    // Thermal conductivity: the saturated liquid 0.129 W/(m K) at the
    // boiling point and 0.094 at 300 K, the gas 0.0183 at 300 K and one
    // atmosphere, 0.0590 at 600 K.
    {2107, C3H8, K, 1, -1, 231.04, 1.29e-3, 0.05},
    {2107, C3H8, K, 1, -1, 300, 9.4e-4, 0.05},
    {2107, C3H8, K, 2, -1, 300, 1.83e-4, 0.05},
    {2107, C3H8, K, 4, 3, 300, 1.83e-4, 0.05},
    {2107, C3H8, K, 2, -1, 600, 5.9e-4, 0.08},
    // Heat capacity: the saturated liquid 98.4 J/(mol K) at the boiling
    // point, the ideal gas 73.6 at 298.15 K and 174.6 at 1000 K, the gas
    // at one atmosphere and 300 K 74.5.
    {2107, C3H8, HC, 1, -1, 231.04, 98.4 / 4.184, 0.05},
    {2107, C3H8, HC, 2, -1, 298.15, 73.6 / 4.184, 0.02},
    {2107, C3H8, HC, 2, -1, 1000, 174.6 / 4.184, 0.02},
    {2107, C3H8, HC, 4, 3, 300, 74.5 / 4.184, 0.03},
    // Specific heat: the saturated liquid 2.23 J/(g K) at the boiling point,
    // the ideal gas 1.669 at 298.15 K.
    {2107, C3H8, CP, 1, -1, 231.04, 2.23 / 4.184, 0.05},
    {2107, C3H8, CP, 2, -1, 298.15, 1.669 / 4.184, 0.02},
    // Thermal diffusivity: the saturated liquid 9.96e-4 cm^2/s at the
    // boiling point (0.129 W/(m K) over 581 kg/m^3 and 2.23 J/(g K)), the gas
    // at one atmosphere and 300 K 0.0596 cm^2/s.
    {2107, C3H8, DIF, 1, -1, 231.04, 9.96e-4, 0.05},
    {2107, C3H8, DIF, 2, -1, 300, 0.0596, 0.05},
    {2107, C3H8, DIF, 4, 3, 300, 0.0596, 0.05},
    // Viscosity: the saturated liquid 0.198 mPa-s at the boiling point and
    // 0.097 at 300 K, the gas at one atmosphere and 300 K 8.2 uPa-s.
    {2107, C3H8, VIS, 1, -1, 231.04, 1.98e-4, 0.05},
    {2107, C3H8, VIS, 1, -1, 300, 9.7e-5, 0.05},
    {2107, C3H8, VIS, 2, -1, 300, 8.2e-6, 0.03},
    {2107, C3H8, VIS, 4, 3, 300, 8.2e-6, 0.03},
    // The vapour pressure: one atmosphere, 760 mm Hg, at the normal boiling
    // point; the source's surface tension stands 10 % below the 15.6 mN/m
    // of the liquid there.
    {2107, C3H8, VP, 2, -1, 231.04, 760, 0.02, Q},
    {2107, C3H8, ST, 1, -1, 231.04, 15.6e-3, 0.12, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP002_HandbookValues, BoilingPointAndRoomTemperatureValuesAgree) {
  EXPECT_EQ(33, handbook().expectAgreeing(CASES));
}

// The liquid thins and expands as it warms, faster towards the critical
// point (the cubic 0.4 MPa isobar's expansion may wander back by 0.5 % just
// above its freezing line, fit ripple); nothing supplied goes below zero.
TEST(OrganicsHydrocarbonsP002_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, CTE, MTE, K, HC, CP, DIF, VIS});
  // The gas conducts, diffuses heat and resists shear better as it warms,
  // the saturated liquid worse.
  handbook().forEachSuppliedCurve({K, DIF, VIS}, [&](const Material& m, int p, int q, int, const BlockOfData& d) {
    if ((q != 1 && q != 2) || m.getUniqueID() != 2107) return;  // the propane record's
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    for (int k = 1; k <= 40; ++k) {
      const double a = DataChecker::value(d, p, lo + (hi - lo) * (k - 1) / 40);
      const double b = DataChecker::value(d, p, lo + (hi - lo) * k / 40);
      if (q == 2) {
        EXPECT_GT(b, a) << k;
      } else {
        EXPECT_LT(b, a) << k;
      }
    }
  });
  for (int p : {CTE, MTE, DLL}) handbook().expectTrend(p, +1, 1e-2, 1e4);
  handbook().expectTrend(RHO, -1, 1e-2, 1e4);
  // The liquid isobars thin and expand as they warm, in 40 steps each.
  int isobars = 0;
  handbook().forEachSuppliedCurve({RHO, DLL}, [&](const Material&, int p, int q, int r, const BlockOfData& d) {
    if (q != 0) return;
    ++isobars;
    const double lo = d.getTemperature(0), step = (d.getTemperature(d.getNumOfEqu()) - lo) / 40;
    const double sign = p == RHO ? -1 : 1;
    for (double T = lo + step; T <= lo + 40.5 * step; T += step) {
      EXPECT_GT(sign * (DataChecker::value(d, p, T) - DataChecker::value(d, p, T - step)), 0) << r << " at " << T;
    }
  });
  EXPECT_LE(40, isobars);
}
