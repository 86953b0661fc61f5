// 2,2,3-Trimethylbutane (zDefineOrganicsHydrocarbonsP026) against
// well-established values: the liquid's density at 293 K and 298 K and
// compressed to 100 bar, and the supplied isobars of sound sign and
// trend.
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
};

}  // namespace

TEST(OrganicsHydrocarbonsP026_HandbookValues, RoomTemperatureValuesAgree) {
  EXPECT_EQ(3, handbook().expectAgreeingUnsourced(CASES));
}

// The supplied isobars thin as they warm; no density goes below zero.
TEST(OrganicsHydrocarbonsP026_HandbookValues, SuppliedIsobarsRunTheHandbookWay) {
  handbook().expectNonNegative({RHO});
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, {UID});
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO}, [&](const Material& m, int, int, int, const BlockOfData&) {
    if (m.getUniqueID() == UID) ++supplied;
  });
  // 43 density isobars (5 to 700 bar, 850 to 1000 bar).
  EXPECT_EQ(43, supplied);
}
