// Toluene (zDefineOrganicsHydrocarbonsP024) against well-established
// values: the liquid's density at 293 K, 298 K and the boiling point,
// compressed to 100 MPa; and the supplied isobars of sound sign and trend.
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
    // One atmosphere: 0.8668 g/cm^3 at 293 K, 0.8623 at 298 K, 0.780 at the
    // boiling point.  Compressed at 298 K: 0.8897 at 40 MPa, 0.920 at
    // 100 MPa.
    {TOLUENE, C7H8, RHO, 1, 0, 293.15, 0.8668, 0.002},
    {TOLUENE, C7H8, RHO, 1, 0, 298.15, 0.8623, 0.002},
    {TOLUENE, C7H8, RHO, 1, 0, 383.16, 0.780, 0.005},
    {TOLUENE, C7H8, RHO, 1, 4, 298.15, 0.8897, 0.005},
    {TOLUENE, C7H8, RHO, 1, 10, 298.15, 0.920, 0.01},
};

}  // namespace

TEST(OrganicsHydrocarbonsP024_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(5, handbook().expectAgreeingUnsourced(CASES));
}

// The supplied isobars grow thinner and longer as they warm.
TEST(OrganicsHydrocarbonsP024_HandbookValues, SuppliedIsobarsRunTheHandbookWay) {
  handbook().expectNonNegative({RHO});
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, {TOLUENE});
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, {TOLUENE});
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, DLL}, [&](const Material& m, int, int, int, const BlockOfData&) {
    if (m.getUniqueID() == TOLUENE) ++supplied;
  });
  // 22 density and 23 dL/L isobars.
  EXPECT_EQ(22 + 23, supplied);
}
