// n-Hexane (zDefineOrganicsHydrocarbonsP010) against well-established
// values: the liquid's density and expansion at 293 K and 336 K, the
// compressed liquid at 293 K and at 400 K, the saturated vapour (the
// mended set) at room temperature and at the normal boiling point, the
// viscosity, conductivity, heat capacity, diffusivity, bulk modulus,
// surface tension, vapour pressure and refractive index, and the
// supplied isobars of sound sign and trend.
#include <gtest/gtest.h>

#include <map>

#include "data/OrganicsHydrocarbonsP008_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::Liquids::handbook;

constexpr const char* C6H14 = "CC(C6H14)CC (n-hexane)";

const Case CASES[] = {
    // One atmosphere: 0.6594 g/cm^3 at 293 K, 0.6192 at 336 K; volume
    // expansion 1.40e-3/K at 293 K.
    {2111, C6H14, RHO, 1, 0, 293, 0.6594, 0.002, Q},
    {2111, C6H14, RHO, 1, 0, 336, 0.6192, 0.005, Q},
    {2111, C6H14, CTE, 1, 0, 293, 1.40e-3 / 3, 0.05, Q},
    // Compressed, with a compressibility near 1.6e-3 per MPa at 293 K and
    // low pressure: 0.670 at 10 MPa, 0.6745 at 15 MPa, 0.686 at 30 MPa,
    // 0.778 at 250 MPa; 0.575 at 10 MPa and 400 K.
    {2111, C6H14, RHO, 1, 1, 293, 0.670, 0.005, Q},
    {2111, C6H14, RHO, 1, 2, 293, 0.6745, 0.005},
    {2111, C6H14, RHO, 1, 5, 293, 0.686, 0.005, Q},
    {2111, C6H14, RHO, 1, 34, 293, 0.778, 0.01},
    {2111, C6H14, RHO, 1, 1, 400, 0.575, 0.02, Q},
    // Viscosity 0.300 mPa-s of the saturated liquid at 298.15 K;
    // conductivity 0.120 W/(m-K) of the liquid at 298 K; heat capacity 195.6 J/(mol-K) of the
    // liquid and 143.1 J/(mol-K) of the ideal gas at 298.15 K; diffusivity
    // k / (rho cp) = 8.0e-4 cm^2/s at 298 K.
    {2111, C6H14, VIS, 2, -1, 298.15, 0.300e-3, 0.03, Q},
    {2111, C6H14, K, 2, -1, 298, 0.00120, 0.03, Q},
    {2111, C6H14, HC, 1, -1, 298.15, 195.6 / 4.184, 0.01, Q},
    {2111, C6H14, HC, 3, -1, 298.15, 143.1 / 4.184, 0.01, Q},
    {2111, C6H14, DIF, 1, 0, 298, 8.0e-4, 0.03, Q},
    // The adiabatic bulk modulus rho c^2 (1083 m/s at 293 K): 0.773 GPa;
    // surface tension 0.0184 N/m at 293 K, vapour pressure one atmosphere
    // at the boiling point, refractive index 1.3749 at 293 K.
    {2111, C6H14, B, 1, -1, 293, 0.773, 0.02, Q},
    {2111, C6H14, ST, 1, -1, 293, 0.0184, 0.02, Q},
    {2111, C6H14, VP, 4, -1, 341.9, 760, 0.01, Q},
    {2111, C6H14, DefinePropNames::REFRACTIVE_INDEX_VS_T, 0, 0, 293, 1.3749, 0.001, Q},
};

// The saturated vapour: p M / (Z R T) at 16.2 kPa and 293 K, and at one
// atmosphere and the normal boiling point (Z = 0.96), which the database's
// texts, kept as it gives them, hold 62 times over (they look like lb/ft^3).
const Case DEPARTING[] = {
    {2111, C6H14, RHO, 4, -1, 293, 5.75e-4, 0.03, Q},
    {2111, C6H14, RHO, 4, -1, 341.9, 3.2e-3, 0.05, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP010_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(17, handbook().expectAgreeing(CASES));
  handbook().expectSourcesOwnOf(DEPARTING);
}

// The supplied isobars stay positive, thin and expand as they warm; the
// supplied conductivities stay positive.
TEST(OrganicsHydrocarbonsP010_HandbookValues, SuppliedIsobarsRunTheHandbookWay) {
  OrganicsHydrocarbonsTest::Liquids::expectNonNegativeOf(2111, {RHO, DLL, CTE, MTE, K});
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, {2111});
  std::map<int, int> supplied;
  handbook().forEachSuppliedCurve(
      {RHO, DLL, CTE, MTE, K}, [&](const Material& m, int p, int q, int r, const BlockOfData& d) {
        if (m.getUniqueID() != 2111) return;
        ++supplied[p];
        if (p != RHO) return;
        const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
        for (int k = 1; k <= 40; ++k) {
          const double a = DataChecker::value(d, p, lo + (hi - lo) * (k - 1) / 40);
          const double b = DataChecker::value(d, p, lo + (hi - lo) * k / 40);
          EXPECT_TRUE(q == 4 ? b > a : b < a)
              << "phase " << q << ", orientation " << r << " at " << lo + (hi - lo) * k / 40;
        }
      });
  // Of 35 isobars the data give 10 densities and dL/L, 10 MTE and CTE (the
  // saturated vapour's density is the database's too); 11 fluid
  // conductivity isobars are interpolated.
  EXPECT_EQ((std::map<int, int>{{RHO, 25}, {DLL, 25}, {CTE, 25}, {MTE, 25}, {K, 11}}), supplied);
}
