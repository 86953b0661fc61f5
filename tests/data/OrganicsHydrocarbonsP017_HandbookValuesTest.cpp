// n-Decane (zDefineOrganicsHydrocarbonsP017) against well-established
// values: the liquid's density at 293 K and 348 K, compressed at 293 K up
// to 230 MPa, its expansion, the saturated liquid up to 393 K, transport,
// caloric data, surface tension and vapour pressure; the source's own
// deviation (the refractive index); and the supplied isobars of sound sign
// and trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP020_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::Alkanes::handbook;

constexpr long DECANE = 2114;
constexpr const char* C10H22 = "CC(C10H22)CC (n-decane)";

const Case CASES[] = {
    // One atmosphere: 0.7300 g/cm^3 at 293 K, 0.6884 at 348 K; volume
    // expansion 1.07e-3/K on average from 293 K to 320 K.
    {DECANE, C10H22, RHO, 1, 0, 293.15, 0.7300, 0.002},
    {DECANE, C10H22, RHO, 1, 0, 348.16, 0.6884, 0.003},
    {DECANE, C10H22, MTE, 1, 0, 320, 1.07e-3 / 3, 0.04},
    // Compressed at 293 K: 0.7485 at 25 MPa, 0.786 at 100 MPa, 0.830 at
    // 230 MPa; 0.752 at 100 MPa and 348 K.
    {DECANE, C10H22, RHO, 1, 5, 293.15, 0.7485, 0.005},
    {DECANE, C10H22, RHO, 1, 15, 293.15, 0.786, 0.006},
    {DECANE, C10H22, RHO, 1, 28, 293.15, 0.830, 0.006},
    {DECANE, C10H22, RHO, 1, 15, 348.16, 0.752, 0.01},
    // Less expansion under pressure: 8.5e-4/K by volume at 100 MPa.
    {DECANE, C10H22, MTE, 1, 15, 320, 8.5e-4 / 3, 0.1},
    // The saturated liquid: 0.6884 g/cm^3 at 348 K and 0.652 at 393 K;
    // volume expansion 1.05e-3/K at 293 K.
    {DECANE, C10H22, RHO, 1, 29, 348.16, 0.6884, 0.004},
    {DECANE, C10H22, RHO, 1, 29, 393.16, 0.652, 0.006},
    {DECANE, C10H22, CTE, 1, 0, 293.15, 1.05e-3 / 3, 0.04},
    // Conductivity 0.132 W/(m-K) at 293 K and 0.123 at 333 K; about 1.6
    // times under 200 MPa.  Viscosity 0.92 mPa-s at 293 K, 0.84 at 298 K,
    // 2.0 at 100 MPa and 298 K; the saturated liquid 0.31 mPa-s at 393 K.
    {DECANE, C10H22, K, 1, 0, 293.15, 1.32e-3, 0.03},
    {DECANE, C10H22, K, 1, 0, 333.16, 1.23e-3, 0.04},
    {DECANE, C10H22, K, 1, 8, 300, 1.6 * 1.31e-3, 0.1},
    {DECANE, C10H22, VIS, 1, 0, 293.15, 0.92e-3, 0.03},
    {DECANE, C10H22, VIS, 1, 0, 298.15, 0.84e-3, 0.03},
    {DECANE, C10H22, VIS, 1, 20, 298.15, 2.0e-3, 0.15},
    {DECANE, C10H22, VIS, 1, 34, 393.16, 0.31e-3, 0.05},
    // 2.21 J/(g-K) of the liquid at 298 K; the ideal gas 233.1 J/(mol-K)
    // at 298 K; k / (rho cp) = 8.1e-4 cm^2/s at 298 K; 23.8 mN/m at 293 K;
    // one atmosphere at 447.3 K.
    {DECANE, C10H22, CP, 1, -1, 298.15, 2.21 / 4.184, 0.02},
    {DECANE, C10H22, HC, 3, -1, 298.15, 233.1 / 4.184, 0.02},
    {DECANE, C10H22, DIF, 1, -1, 298.15, 8.1e-4, 0.05},
    {DECANE, C10H22, ST, 1, -1, 293.15, 0.0238, 0.02},
    {DECANE, C10H22, VP, 1, -1, 447.3, 760, 0.01},
    // The source's own: the index of the 1950 syntheses, 1.4118 at 293 K,
    // lies 0.0016 above the handbook's nD 1.4102.
    {DECANE, C10H22, DefinePropNames::REFRACTIVE_INDEX_VS_T, 0, 0, 293.15, 1.4102, 0.0005, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP017_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(23, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP017_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The supplied isobars thin and expand as they warm; no density or mean
// expansion goes below zero (dL/L starts at zero at 293 K).
TEST(OrganicsHydrocarbonsP017_HandbookValues, SuppliedIsobarsRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, MTE, CTE, K, VIS});
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, {DECANE});
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, {DECANE});
  int supplied = 0;
  handbook().expectTrend(VIS, -1, 0, 1e4, {}, {DECANE});
  handbook().expectTrend(K, -1, 0, 1e4, {}, {DECANE});
  handbook().forEachSuppliedCurve({RHO, DLL, MTE, CTE, K, VIS}, [&](const Material& m, int, int, int, const BlockOfData&) {
    if (m.getUniqueID() == DECANE) ++supplied;
  });
  // 26 density, 27 dL/L, 26 MTE and 28 CTE isobars, the saturated
  // liquid's density and MTE, 8 conductivity isobars and 34 viscosities.
  EXPECT_EQ(26 + 27 + 26 + 28 + 2 + 8 + 34, supplied);
}
