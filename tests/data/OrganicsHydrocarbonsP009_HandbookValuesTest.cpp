// Cyclohexane (zDefineOrganicsHydrocarbonsP009) against well-established
// values: the liquid's density at one bar at 293 K and 343 K, the
// compressed liquid at 298 K and 350 K, the expansion, the saturated
// liquid, conductivity, heat capacity, diffusivity, bulk modulus,
// viscosity, surface tension, vapour pressure and refractive index, the
// liquid heat capacity of the 1996 review a little below the handbook, and
// the supplied isobars of sound sign and trend.
#include <gtest/gtest.h>

#include <map>

#include "data/OrganicsHydrocarbonsP008_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::Liquids::handbook;

constexpr const char* C6H12 = "CC(C6H12)CC (cyclohexane)";

const Case CASES[] = {
    // One bar: 0.779 g/cm^3 at 293 K, 0.7306 at 343 K (volume expansion
    // near 1.2e-3/K).
    {2117, C6H12, RHO, 1, 0, 293, 0.779, 0.003, Q},
    {2117, C6H12, RHO, 1, 0, 343, 0.7306, 0.005, Q},
    // Compressed, with a compressibility near 1.1e-3 per MPa at 298 K and
    // 1.6e-3 per MPa at 350 K: 0.7825 at 100 bar and 298 K, 0.745 at 200 bar
    // and 350 K, 0.800 at 350 bar and 298 K.
    {2117, C6H12, RHO, 1, 11, 298, 0.7825, 0.005},
    {2117, C6H12, RHO, 1, 16, 350, 0.745, 0.01},
    {2117, C6H12, RHO, 1, 22, 298, 0.800, 0.01, Q},
    // Volume expansion 1.21e-3/K at 293 K and one bar; the saturated
    // liquid 0.7739 g/cm^3 at 298.15 K.
    {2117, C6H12, CTE, 1, 0, 293, 1.21e-3 / 3, 0.06, Q},
    {2117, C6H12, RHO, 2, -1, 298.15, 0.7739, 0.003, Q},
    // Conductivity 0.123 W/(m-K) at 298 K; the ideal gas 106.3 J/(mol-K)
    // at 298.15 K; diffusivity k / (rho cp) = 8.5e-4 cm^2/s at 298 K.
    {2117, C6H12, K, 1, 0, 298, 0.00123, 0.04, Q},
    {2117, C6H12, HC, 2, -1, 298.15, 106.3 / 4.184, 0.01, Q},
    {2117, C6H12, DIF, 1, 0, 298, 8.5e-4, 0.04, Q},
    // The adiabatic bulk modulus rho c^2 (1254 m/s at 298 K): 1.22 GPa.
    {2117, C6H12, B, 1, -1, 298.15, 1.217, 0.02, Q},
    // Viscosity 0.894 mPa-s at 298.15 K, 0.98 at 293 K.
    {2117, C6H12, VIS, 1, 0, 298.15, 0.894e-3, 0.02, Q},
    {2117, C6H12, VIS, 1, 15, 293, 0.98e-3, 0.03, Q},
    // Surface tension 0.0250 N/m at 293 K, vapour pressure one atmosphere at
    // the boiling point, refractive index 1.4262 at 293 K.
    {2117, C6H12, ST, 1, -1, 293, 0.0250, 0.02, Q},
    {2117, C6H12, VP, 0, -1, 353.85, 760, 0.01, Q},
    {2117, C6H12, DefinePropNames::REFRACTIVE_INDEX_VS_T, 0, 0, 293, 1.4262, 0.001, Q},
};

// The sources' own: the 1996 review's liquid heat capacity is 148.7
// J/(mol-K) at 298.15 K, 4.7 % below the handbook's 156.0.
const Case DEVIATIONS[] = {
    {2117, C6H12, HC, 1, 0, 298.15, 156.0 / 4.184, 0.03, Q},
    {2117, C6H12, CP, 1, 0, 298.15, 156.0 / 4.184 / 84.1608, 0.03, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP009_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(16, handbook().expectAgreeing(CASES));
}

TEST(OrganicsHydrocarbonsP009_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(DEVIATIONS); }

// The supplied isobars stay positive (but the dL/L, which counts from
// 350 K, mid-range); they thin, expand and flow more easily as they warm.
TEST(OrganicsHydrocarbonsP009_HandbookValues, SuppliedIsobarsRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, CTE, MTE, VIS});
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, {2117});
  handbook().expectTrend(VIS, -1, 0, 1e4, {}, {2117});
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, {2117});
  std::map<int, int> supplied;
  handbook().forEachSuppliedCurve({RHO, DLL, CTE, MTE, VIS},
                                  [&](const Material& m, int p, int, int, const BlockOfData&) {
                                    if (m.getUniqueID() == 2117) ++supplied[p];
                                  });
  // Of 44 isobars the tables give 8 densities and dL/L, 14 CTE and 20 MTE;
  // the viscosity isobars of 5 to 25 and 40 to 70 MPa are interpolated.
  EXPECT_EQ((std::map<int, int>{{RHO, 36}, {DLL, 36}, {CTE, 30}, {MTE, 24}, {VIS, 11}}), supplied);
}
