// Toluene (zDefineOrganicsHydrocarbonsP024) against well-established
// values: the liquid's density at 293 K and 298 K, compressed to 100 MPa,
// its expansion, the saturated liquid and vapour at the boiling point,
// viscosity, conductivity, caloric data, diffusivity, vapour pressure and
// refractive index; the sources' own deviations (the 1989 vapour pressure
// at the boiling point, the surface tension of the 2001 light-scattering
// measurements); and the supplied isobars of sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP023_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::Aromatics::handbook;

constexpr long TOLUENE = 3427;
constexpr const char* C7H8 = "CC(C7H8)CC (toluene)";

const Case CASES[] = {
    // One atmosphere: 0.8668 g/cm^3 at 293 K, 0.8623 at 298 K; volume
    // expansion 1.07e-3/K at 293 K.  Compressed at 298 K: 0.8897 at
    // 40 MPa, 0.920 at 100 MPa.
    {TOLUENE, C7H8, RHO, 1, 0, 293.15, 0.8668, 0.002},
    {TOLUENE, C7H8, RHO, 1, 0, 298.15, 0.8623, 0.002},
    {TOLUENE, C7H8, CTE, 1, 0, 293.15, 1.07e-3 / 3, 0.04},
    {TOLUENE, C7H8, RHO, 1, 4, 298.15, 0.8897, 0.005},
    {TOLUENE, C7H8, RHO, 1, 10, 298.15, 0.920, 0.01},
    // The saturated liquid 0.780 g/cm^3 at the boiling point, the
    // saturated vapour there about the ideal gas's 2.93 kg/m^3.
    {TOLUENE, C7H8, RHO, 1, 25, 383.75, 0.780, 0.005},
    {TOLUENE, C7H8, RHO, 4, -1, 383.75, 2.93e-3, 0.05},
    // Viscosity 0.590 mPa-s at 293 K, 0.560 at 298 K, the saturated liquid
    // 0.356 at 340 K.
    {TOLUENE, C7H8, VIS, 1, 0, 293.15, 0.590e-3, 0.02},
    {TOLUENE, C7H8, VIS, 1, 0, 298.15, 0.560e-3, 0.02},
    {TOLUENE, C7H8, VIS, 1, 43, 340, 0.356e-3, 0.03},
    // Conductivity 0.131 W/(m-K) at 298 K; the liquid 157.1 J/(mol-K) and
    // 1.705 J/(g-K) at 298 K; k / (rho cp) = 8.9e-4 cm^2/s at 298 K.
    {TOLUENE, C7H8, K, 1, 0, 298.15, 1.31e-3, 0.02},
    {TOLUENE, C7H8, HC, 1, -1, 298.15, 157.1 / 4.184, 0.01},
    {TOLUENE, C7H8, CP, 1, -1, 298.15, 1.705 / 4.184, 0.01},
    {TOLUENE, C7H8, DIF, 1, -1, 298.15, 8.9e-4, 0.03},
    // 28.4 mm Hg at 298 K; nD 1.4969 at 293 K.
    {TOLUENE, C7H8, VP, 1, -1, 298.15, 28.4, 0.02},
    {TOLUENE, C7H8, DefinePropNames::REFRACTIVE_INDEX_VS_T, 0, 2, 293.15, 1.4969, 0.0003},
    // The source's own: the surface tension of the 2001 light-scattering
    // measurements, 27.8 mN/m at 293 K, lies 2.4 % under the handbook's
    // 28.5.
    {TOLUENE, C7H8, ST, 1, -1, 293.15, 0.0285, 0.015, Q},
    // The source's own: the 1989 vapour pressure gives 772 mm Hg at the
    // stored boiling point 383.75 K, 1.5 % over one atmosphere (its own
    // boiling point lies 0.4 K lower).
    {TOLUENE, C7H8, VP, 1, -1, 383.75, 760, 0.01, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP024_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(16, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP024_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The supplied isobars grow thinner and longer as they warm and their
// expansion stays positive.
TEST(OrganicsHydrocarbonsP024_HandbookValues, SuppliedIsobarsRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, MTE, CTE});
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, {TOLUENE});
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, {TOLUENE});
  handbook().expectTrend(MTE, +1, 0, 1e4, {}, {TOLUENE});
  handbook().expectTrend(CTE, +1, 0, 1e4, {}, {TOLUENE});
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, MTE, CTE}, [&](const Material& m, int, int, int, const BlockOfData&) {
    if (m.getUniqueID() == TOLUENE) ++supplied;
  });
  // 22 density, 23 dL/L, 23 MTE and 23 CTE isobars.
  EXPECT_EQ(22 + 23 + 23 + 23, supplied);
}
