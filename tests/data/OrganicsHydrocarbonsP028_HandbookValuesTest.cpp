// 1,2,4-Trimethylbenzene (zDefineOrganicsHydrocarbonsP028) against
// well-established values: the liquid's density and expansion at 293 K, its
// conductivity, vapour pressure and surface tension at 298 K, the
// refractive index at 293 K and one atmosphere at the boiling point; and
// the supplied isobars of sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP027_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::C8::handbook;
using OrganicsHydrocarbonsTest::Pseudocumene::UID;

constexpr const char* C9H12 = "CC(C9H12)CC (1,2,4-trimethylbenzene)";

const Case CASES[] = {
    // 0.8758 g/cm^3 and a volume expansion of 9.2e-4/K at 293 K; 0.128
    // W/(m-K), 2.1 mm Hg and 29.20 mN/m at 298 K; nD 1.5048 at 293 K; one
    // atmosphere at the boiling point of 169.4 C (the record stores 441 K,
    // 1.5 K lower).
    {UID, C9H12, RHO, 1, 0, 293.15, 0.8758, 0.002},
    {UID, C9H12, CTE, 1, 0, 293.15, 9.2e-4 / 3, 0.04},
    {UID, C9H12, K, 1, -1, 298.15, 1.28e-3, 0.03},
    {UID, C9H12, VP, 1, -1, 298.15, 2.1, 0.03},
    {UID, C9H12, ST, 1, -1, 298.15, 0.02920, 0.01},
    {UID, C9H12, DefinePropNames::REFRACTIVE_INDEX_VS_T, 0, 2, 293.15, 1.5048, 0.0003},
    {UID, C9H12, VP, 1, -1, 442.55, 760, 0.01},
};

}  // namespace

TEST(OrganicsHydrocarbonsP028_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(7, handbook().expectAgreeingUnsourced(CASES));
}

// The supplied isobars grow thinner and longer as they warm and their
// expansion stays positive; it falls slightly as they warm, as the given
// isobars of 1 bar and 400 bar do (their densities bend upwards).
TEST(OrganicsHydrocarbonsP028_HandbookValues, SuppliedIsobarsRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, CTE, MTE});
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, {UID});
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, {UID});
  handbook().expectTrend(CTE, -1, 0, 1e4, {}, {UID});
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, CTE, MTE}, [&](const Material& m, int, int, int, const BlockOfData&) {
    if (m.getUniqueID() == UID) ++supplied;
  });
  // 23 density, 24 dL/L, 23 CTE and 23 MTE isobars.
  EXPECT_EQ(23 + 24 + 23 + 23, supplied);
}
