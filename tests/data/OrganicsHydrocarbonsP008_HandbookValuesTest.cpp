// n-Pentane (zDefineOrganicsHydrocarbonsP008) against well-established
// values: the liquid's density and expansion at 293 K and 303 K, the
// compressed liquid at 293 K and at 400 K, the saturated vapour at room
// temperature and at the normal boiling point, viscosity, conductivity,
// specific heat, diffusivity, surface tension, vapour pressure and
// refractive index, and the supplied curves of sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP008_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::Liquids::handbook;

constexpr const char* C5H12 = "CC(C5H12)CC (n-pentane)";

const Case CASES[] = {
    // The liquid at one atmosphere: 0.626 g/cm^3 at 293 K, 0.616 at 303 K;
    // volume expansion 1.58e-3/K at 293 K.
    {2110, C5H12, RHO, 1, 0, 293, 0.626, 0.003, Q},
    {2110, C5H12, RHO, 1, 0, 303.16, 0.616, 0.005, Q},
    {2110, C5H12, CTE, 1, 0, 293, 1.58e-3 / 3, 0.05, Q},
    {2110, C5H12, MTE, 1, 0, 303.16, 1.58e-3 / 3, 0.05, Q},
    // Compressed: a compressibility near 1.9e-3 per MPa at 293 K (0.638 at
    // 10 MPa, 0.666 at 40 MPa), 0.525 g/cm^3 at 10 MPa and 400 K, 0.756 at
    // 250 MPa.
    {2110, C5H12, RHO, 1, 1, 293, 0.638, 0.005, Q},
    {2110, C5H12, RHO, 1, 3, 293, 0.648, 0.005},
    {2110, C5H12, RHO, 1, 7, 293, 0.666, 0.005, Q},
    {2110, C5H12, RHO, 1, 1, 400, 0.525, 0.03, Q},
    {2110, C5H12, RHO, 1, 34, 293, 0.756, 0.005, Q},
    // The saturated vapour: p M / (Z R T) at 56.6 kPa and 293 K, and at one
    // atmosphere and the normal boiling point (309.2 K, Z = 0.96).
    {2110, C5H12, RHO, 2, -1, 293, 1.68e-3, 0.02, Q},
    {2110, C5H12, RHO, 2, -1, 309.2, 2.96e-3, 0.04, Q},
    // Viscosity 0.24 mPa-s at 293 K, 0.18 at 323 K; 0.36 at 303 K and 70 MPa.
    {2110, C5H12, VIS, 2, -1, 293, 0.24e-3, 0.03, Q},
    {2110, C5H12, VIS, 1, 0, 323.16, 0.18e-3, 0.08, Q},
    {2110, C5H12, VIS, 1, 13, 303, 0.36e-3, 0.08, Q},
    // Conductivity 0.114 W/(m-K) of the liquid at 293 K.
    {2110, C5H12, K, 1, 0, 293, 0.00114, 0.03, Q},
    // Specific heat 2.32 J/(g-K) of the liquid at 293 K; the ideal gas
    // 120.1 J/(mol-K) at 298.15 K and 162 J/(mol-K) at 430 K.
    {2110, C5H12, CP, 1, 0, 293, 2.32 / 4.184, 0.02, Q},
    {2110, C5H12, HC, 3, -1, 298.15, 120.1 / 4.184, 0.01, Q},
    {2110, C5H12, HC, 3, -1, 430, 162.0 / 4.184, 0.03, Q},
    // Thermal diffusivity k / (rho cp) = 7.85e-4 cm^2/s at 293 K.
    {2110, C5H12, DIF, 1, 0, 293, 7.85e-4, 0.03, Q},
    // Surface tension 0.0160 N/m at 293 K, vapour pressure one atmosphere
    // at the boiling point, refractive index 1.3575 at 293 K.
    {2110, C5H12, ST, 1, -1, 293, 0.0160, 0.02, Q},
    {2110, C5H12, VP, 2, -1, 309.2, 760, 0.02, Q},
    {2110, C5H12, DefinePropNames::REFRACTIVE_INDEX_VS_T, 0, 0, 293, 1.3575, 0.001, Q},
};

// The vapour's 14.9 mW/(m-K) at 300 K, which the gas set, the correlation's
// text as it gives it, holds a thousand times over.
const Case DEPARTING[] = {
    {2110, C5H12, K, 2, -1, 300, 1.49e-4, 0.03, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP008_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(22, handbook().expectAgreeing(CASES));
  handbook().expectSourcesOwnOf(DEPARTING);
}

// The supplied isobars thin, expand and flow more easily as they warm, the
// liquid conducts less and holds more heat; nothing supplied goes below
// zero.
TEST(OrganicsHydrocarbonsP008_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, CTE, MTE, VIS, K, HC, CP, DIF});
  // The dL/L from the bottom of each range: of this record (cyclohexane's
  // counts from 350 K, mid-range).
  OrganicsHydrocarbonsTest::Liquids::expectNonNegativeOf(2110, {DLL});
  for (int p : {RHO, VIS, DIF}) handbook().expectTrend(p, -1, 0, 1e4, {}, {2110});
  for (int p : {DLL, HC, CP}) handbook().expectTrend(p, +1, 0, 1e4, {}, {2110});
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, CTE, MTE, VIS, K, HC, CP, DIF},
                                  [&](const Material& m, int p, int q, int, const BlockOfData& d) {
                                    if (m.getUniqueID() != 2110) return;
                                    ++supplied;
                                    // The liquid conducts less as it warms, the gas more.
                                    if (p != K) return;
                                    const double lo = DataChecker::value(d, p, d.getTemperature(0));
                                    const double hi = DataChecker::value(d, p, d.getTemperature(1));
                                    if (q == 2) {
                                      EXPECT_GT(hi, 2 * lo);
                                    } else {
                                      EXPECT_LT(hi, lo);
                                    }
                                  });
  // 28 isobars of each of five and five of each of four.
  EXPECT_EQ(5 * 28 + 4 * 5, supplied);
}
