// 2-Methylpentane (zDefineOrganicsHydrocarbonsP011) against well-established
// values: the liquid's density and expansion at one bar at 293 K and 323 K,
// the compressed liquid at 298 K, the saturated and the 20 bar liquid at
// 400 K, the conductivity, the vapour pressure at room temperature and at
// the boiling point, the refractive index, and the supplied isobars of
// sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP011_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::Branched::handbook;

constexpr const char* C6H14 = "CC(C6H14)CC (2-methylpentane)";
constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_T;

const Case CASES[] = {
    // One bar: 0.653 g/cm^3 at 293 K, 0.625 at 323 K; volume expansion
    // 1.42e-3/K at 293 K.
    {17729, C6H14, RHO, 1, 0, 293, 0.653, 0.003, Q},
    {17729, C6H14, RHO, 1, 0, 323, 0.625, 0.005, Q},
    {17729, C6H14, CTE, 1, 0, 293, 1.42e-3 / 3, 0.05, Q},
    // Compressed, with a compressibility near 1.7e-3 per MPa at 298 K:
    // 0.659 g/cm^3 at 100 bar, 0.72 at 1000 bar.
    {17729, C6H14, RHO, 1, 10, 298, 0.659, 0.005},
    {17729, C6H14, RHO, 1, 33, 298, 0.72, 0.01},
    // 400 K, 97 K below the critical point: 0.542 g/cm^3 saturated, 0.547
    // at 20 bar.
    {17729, C6H14, RHO, 2, -1, 400, 0.542, 0.01, Q},
    {17729, C6H14, RHO, 1, 5, 400, 0.547, 0.01, Q},
    // Conductivity 0.105 W/(m-K) at 298 K; vapour pressure 211 mm Hg at
    // 298.15 K and one atmosphere at the boiling point; refractive index
    // 1.3715 at 293 K.
    {17729, C6H14, K, 1, -1, 298, 1.05e-3, 0.03, Q},
    {17729, C6H14, VP, 2, -1, 298.15, 211, 0.02, Q},
    {17729, C6H14, VP, 2, -1, 333.4, 760, 0.01, Q},
    {17729, C6H14, RI, 0, 0, 293, 1.3715, 1e-4, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP011_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(11, handbook().expectAgreeing(CASES));
}

// The supplied isobars thin and expand as they warm, and nothing supplied
// goes below zero: 58 densities (all but the six the tables give) and the
// dL/L, CTE and MTE of 59 isobars (all but five).
TEST(OrganicsHydrocarbonsP011_HandbookValues, SuppliedIsobarsRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, CTE, MTE});
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, {17729});
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, {17729});
  int supplied[64] = {};
  handbook().forEachSuppliedCurve({RHO, DLL, CTE, MTE}, [&](const Material& m, int p, int, int, const BlockOfData&) {
    if (m.getUniqueID() == 17729) ++supplied[p];
  });
  EXPECT_EQ(58, supplied[RHO]);
  for (int p : {DLL, CTE, MTE}) EXPECT_EQ(59, supplied[p]) << p;
}
