// Cyclopentane (zDefineOrganicsHydrocarbonsP006) against well-established
// values at room temperature and one elevated temperature: the liquid's
// density at one bar and compressed, its conductivity, specific heat,
// diffusivity, surface tension and vapour pressure, the ideal gas's heat
// capacity; and the supplied curves of sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP005_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::LightLine::handbook;

constexpr long ID = 17588;
constexpr const char* C5H10 = "CC(C5H10)CC (cyclopentane)";

const Case CASES[] = {
    // One bar: 0.7457 g/cm^3 at 293 K, 0.7208 at 318 K.
    {ID, C5H10, RHO, 1, 0, 293, 0.7457, 0.002, Q},
    {ID, C5H10, RHO, 1, 0, 318, 0.7208, 0.004, Q},
    // Compressed, with a compressibility near 1.2e-4 per bar at 293 K:
    // 0.757 at 100 bar, 0.782 at 500 bar; 0.796 at 1100 bar and 320 K.
    {ID, C5H10, RHO, 1, 11, 293, 0.757, 0.005},
    {ID, C5H10, RHO, 1, 25, 293, 0.782, 0.01},
    {ID, C5H10, RHO, 1, 36, 320, 0.796, 0.005, Q},
    // Conductivity 0.1345 W/(m-K) at 300 K, 0.120 at 350 K.
    {ID, C5H10, K, 1, -1, 300, 1.345e-3, 0.04},
    {ID, C5H10, K, 1, -1, 350, 1.20e-3, 0.05},
    // Specific heat 128.8 J/(mol-K) of the liquid at 298.15 K (0.439
    // cal/(g-K)); the ideal gas 82.93 J/(mol-K) at 298.15 K and 209.7 at
    // 1000 K.
    {ID, C5H10, CP, 1, -1, 298.15, 128.8 / 4.184 / 70.134, 0.02},
    {ID, C5H10, HC, 1, -1, 298.15, 128.8 / 4.184, 0.02},
    {ID, C5H10, HC, 2, -1, 298.15, 82.93 / 4.184, 0.02},
    {ID, C5H10, HC, 2, -1, 1000, 209.7 / 4.184, 0.01},
    // Diffusivity k / (rho cp) = 9.8e-4 cm^2/s at 298 K.
    {ID, C5H10, DIF, 1, -1, 298, 9.8e-4, 0.04},
    // Surface tension 22.4 mN/m at 293 K, 18.0 at 323 K.
    {ID, C5H10, ST, 1, -1, 293.15, 0.0224, 0.03},
    {ID, C5H10, ST, 1, -1, 323.15, 0.0180, 0.04},
    // Vapour pressure 317.5 mm Hg (42.3 kPa) at 298.15 K, one atmosphere at
    // the boiling point 322.4 K, 0.42 MPa (3150 mm Hg) at 373 K.
    {ID, C5H10, VP, 1, -1, 298.15, 317.5, 0.03, Q},
    {ID, C5H10, VP, 1, -1, 322.4, 760, 0.02, Q},
    {ID, C5H10, VP, 1, -1, 373.15, 3150, 0.04},
    // Refractive index 1.4065 at 293 K.
    {ID, C5H10, DefinePropNames::REFRACTIVE_INDEX_VS_T, 0, 0, 293, 1.4065, 0.001, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP006_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(18, handbook().expectAgreeing(CASES));
}

// The supplied isobars thin and expand as they warm, the liquid conducts
// less and holds more heat, the vapour pressure rises; nothing supplied
// goes below zero.
TEST(OrganicsHydrocarbonsP006_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, CTE, MTE, K, HC, CP, DIF, ST, VP});
  for (int p : {RHO, K, DIF, ST}) handbook().expectTrend(p, -1, 0, 1e4, {}, {ID});
  for (int p : {DLL, CTE, HC, CP, VP}) handbook().expectTrend(p, +1, 0, 1e4, {}, {ID});
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, CTE, MTE, K, HC, CP, DIF, ST, VP},
                                  [&](const Material& m, int, int, int, const BlockOfData&) {
                                    if (m.getUniqueID() == ID) ++supplied;
                                  });
  // All but the quoted 1 bar and 1100 bar densities and 1 bar dL/L and the
  // refractive index.
  EXPECT_EQ(191 - 4, supplied);
}
