// Cyclohexane (zDefineOrganicsHydrocarbonsP009) against well-established
// values: the liquid's density at one bar at 293 K and 343 K, the
// compressed liquid at 298 K and 350 K, and the supplied isobars of sound
// sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP008_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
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
};

}  // namespace

TEST(OrganicsHydrocarbonsP009_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(5, handbook().expectAgreeing(CASES));
}

// The supplied isobars stay positive and thin as they warm.
TEST(OrganicsHydrocarbonsP009_HandbookValues, SuppliedIsobarsRunTheHandbookWay) {
  handbook().expectNonNegative({RHO});
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, {2117});
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO}, [&](const Material& m, int, int, int, const BlockOfData&) {
    if (m.getUniqueID() == 2117) ++supplied;
  });
  EXPECT_EQ(44 - 8, supplied);
}
