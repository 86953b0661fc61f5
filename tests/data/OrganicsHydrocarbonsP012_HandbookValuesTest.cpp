// 3-Methylpentane (zDefineOrganicsHydrocarbonsP012) against well-established
// values: the liquid's density and expansion at one bar at 293 K and 323 K,
// the compressed liquid at 298 K, the saturated liquid at 400 K, the
// conductivity, the vapour pressure at room temperature and at the boiling
// point, the surface tension, the refractive index, and the supplied
// isobars of sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP011_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::Branched::handbook;

constexpr const char* C6H14 = "CC(C6H14)CC (3-methylpentane)";
constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_T;

const Case CASES[] = {
    // One bar: 0.664 g/cm^3 at 293 K, 0.636 at 323 K; volume expansion
    // 1.35e-3/K at 298 K.
    {17730, C6H14, RHO, 1, 0, 293, 0.664, 0.003, Q},
    {17730, C6H14, RHO, 1, 0, 323, 0.636, 0.005, Q},
    {17730, C6H14, CTE, 1, 0, 298, 1.35e-3 / 3, 0.05, Q},
    // Compressed, with a compressibility near 1.6e-3 per MPa at 298 K:
    // 0.670 g/cm^3 at 100 bar, 0.687 at 300 bar.
    {17730, C6H14, RHO, 1, 14, 298, 0.670, 0.005},
    {17730, C6H14, RHO, 1, 24, 298, 0.687, 0.01},
    // The saturated liquid at 400 K, 105 K below the critical point: about
    // 0.55 g/cm^3.
    {17730, C6H14, RHO, 2, -1, 400, 0.55, 0.015, Q},
    // Conductivity 0.106 W/(m-K) at 298 K; vapour pressure 190 mm Hg at
    // 298.15 K and one atmosphere at the boiling point; surface tension
    // 0.0181 N/m at 293 K; refractive index 1.3765 at 293 K.
    {17730, C6H14, K, 1, -1, 298, 1.06e-3, 0.03, Q},
    {17730, C6H14, VP, 2, -1, 298.15, 190, 0.02, Q},
    {17730, C6H14, VP, 2, -1, 336.4, 760, 0.01, Q},
    {17730, C6H14, ST, 1, -1, 293, 0.0181, 0.03, Q},
    {17730, C6H14, RI, 0, 0, 293, 1.3765, 1e-4, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP012_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(11, handbook().expectAgreeing(CASES));
}

// The supplied isobars thin and expand as they warm, and nothing supplied
// goes below zero: 28 densities (all but the six the tables give) and the
// dL/L, CTE and MTE of 29 isobars (all but five).
TEST(OrganicsHydrocarbonsP012_HandbookValues, SuppliedIsobarsRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, CTE, MTE});
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, {17730});
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, {17730});
  int supplied[64] = {};
  handbook().forEachSuppliedCurve({RHO, DLL, CTE, MTE}, [&](const Material& m, int p, int, int, const BlockOfData&) {
    if (m.getUniqueID() == 17730) ++supplied[p];
  });
  EXPECT_EQ(28, supplied[RHO]);
  for (int p : {DLL, CTE, MTE}) EXPECT_EQ(29, supplied[p]) << p;
}
