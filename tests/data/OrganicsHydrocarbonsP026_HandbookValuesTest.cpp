// 2,2,3-Trimethylbutane (zDefineOrganicsHydrocarbonsP026) against
// well-established values: the liquid's density at 293 K and 298 K and
// compressed to 100 bar, its conductivity, surface tension, refractive
// index and vapour pressure at room temperature and at the boiling point;
// the source's own deviation (the one-atmosphere expansion); and the
// supplied isobars of sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP025_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::C7::handbook;
using OrganicsHydrocarbonsTest::Triptane::UID;

constexpr const char* C7H16 = "CC(C7H16)CC (2,2,3-trimethylbutane)";

const Case CASES[] = {
    // One atmosphere: 0.6901 g/cm^3 at 293 K, 0.6859 at 298 K; 100 bar
    // compresses it by 1.4 % at a compressibility of 1.4 /GPa.
    {UID, C7H16, RHO, 1, 0, 293.15, 0.6901, 0.003},
    {UID, C7H16, RHO, 1, 0, 298.15, 0.6859, 0.002},
    {UID, C7H16, RHO, 1, 13, 293.15, 0.6901 * 1.014, 0.004},
    // Conductivity near iso-octane's 0.094 W/(m-K) at 298 K; 18.3 mN/m at
    // 298 K; nD 1.3894 at 293 K; 102.4 mm Hg at 298 K and one atmosphere at
    // the boiling point, 80.9 C.
    {UID, C7H16, K, 1, -1, 298.15, 0.95e-3, 0.08},
    {UID, C7H16, ST, 1, -1, 298.15, 0.0183, 0.03},
    {UID, C7H16, DefinePropNames::REFRACTIVE_INDEX_VS_T, 0, 2, 293.15, 1.3894, 0.0005},
    {UID, C7H16, VP, 1, -1, 298.15, 102.4, 0.01},
    {UID, C7H16, VP, 1, -1, 354.05, 760, 0.01},
    // The source's own: the one-atmosphere isobar falls 7.1e-4 g/cm^3 per
    // K where the handbook's 0.69011 at 20 C and 0.68587 at 25 C fall
    // 8.5e-4 (a volume expansion of 1.23e-3 /K), so its linear expansion at
    // 298 K lies 16 % below the handbook's 4.1e-4 /K.
    {UID, C7H16, CTE, 1, 0, 298.15, 4.1e-4, 0.05, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP026_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(8, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP026_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The supplied isobars thin and expand as they warm; no density or
// expansion coefficient goes below zero.
TEST(OrganicsHydrocarbonsP026_HandbookValues, SuppliedIsobarsRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, MTE, CTE});
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, {UID});
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, {UID});
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, CTE, MTE}, [&](const Material& m, int, int, int, const BlockOfData&) {
    if (m.getUniqueID() == UID) ++supplied;
  });
  // 43 density isobars (5 to 700 bar, 850 to 1000 bar), 45 dL/L and CTE
  // isobars and 46 MTE isobars (all but 1 and 1100 bar).
  EXPECT_EQ(43 + 45 + 45 + 46, supplied);
}
