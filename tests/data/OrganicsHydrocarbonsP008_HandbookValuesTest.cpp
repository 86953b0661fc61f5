// n-Pentane (zDefineOrganicsHydrocarbonsP008) against well-established
// values: the liquid's density and expansion at 293 K and 303 K, the
// compressed liquid at 293 K and at 400 K, the saturated vapour at room
// temperature and at the normal boiling point, and the supplied curves of
// sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP008_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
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
};

}  // namespace

TEST(OrganicsHydrocarbonsP008_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(11, handbook().expectAgreeing(CASES));
}

// The supplied isobars thin and expand as they warm; nothing supplied goes
// below zero.
TEST(OrganicsHydrocarbonsP008_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, DLL, CTE, MTE});
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, {2110});
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, {2110});
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, CTE, MTE}, [&](const Material& m, int, int, int, const BlockOfData&) {
    if (m.getUniqueID() == 2110) ++supplied;
  });
  EXPECT_EQ(4 * 28, supplied);
}
