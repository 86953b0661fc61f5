// n-Hexane (zDefineOrganicsHydrocarbonsP010) against well-established
// values: the liquid's density and expansion at 293 K and 336 K, the
// compressed liquid at 293 K and at 400 K, the saturated vapour (the
// mended set) at room temperature and at the normal boiling point, and the
// supplied isobars of sound sign and trend.
#include <gtest/gtest.h>

#include <map>

#include "data/OrganicsHydrocarbonsP008_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using OrganicsHydrocarbonsTest::Liquids::handbook;

constexpr const char* C6H14 = "CC(C6H14)CC (n-hexane)";

const Case CASES[] = {
    // One atmosphere: 0.6594 g/cm^3 at 293 K, 0.6192 at 336 K; volume
    // expansion 1.40e-3/K at 293 K.
    {2111, C6H14, RHO, 1, 0, 293, 0.6594, 0.002, Q},
    {2111, C6H14, RHO, 1, 0, 336, 0.6192, 0.005, Q},
    {2111, C6H14, CTE, 1, 0, 293, 1.40e-3 / 3, 0.05, Q},
    // Compressed, with a compressibility near 1.6e-3 per MPa at 293 K and
    // low pressure: 0.670 at 10 MPa, 0.6745 at 15 MPa, 0.686 at 30 MPa,
    // 0.778 at 250 MPa; 0.575 at 10 MPa and 400 K.
    {2111, C6H14, RHO, 1, 1, 293, 0.670, 0.005, Q},
    {2111, C6H14, RHO, 1, 2, 293, 0.6745, 0.005},
    {2111, C6H14, RHO, 1, 5, 293, 0.686, 0.005, Q},
    {2111, C6H14, RHO, 1, 34, 293, 0.778, 0.01},
    {2111, C6H14, RHO, 1, 1, 400, 0.575, 0.02, Q},
    // The saturated vapour: p M / (Z R T) at 16.2 kPa and 293 K, and at one
    // atmosphere and the normal boiling point (Z = 0.96).
    {2111, C6H14, RHO, 4, -1, 293, 5.75e-4, 0.03},
    {2111, C6H14, RHO, 4, -1, 341.9, 3.2e-3, 0.05},
};

}  // namespace

TEST(OrganicsHydrocarbonsP010_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(10, handbook().expectAgreeing(CASES));
}

// The supplied isobars stay positive, thin and expand as they warm; the
// saturated vapour grows denser.
TEST(OrganicsHydrocarbonsP010_HandbookValues, SuppliedIsobarsRunTheHandbookWay) {
  OrganicsHydrocarbonsTest::Liquids::expectNonNegativeOf(2111, {RHO, DLL, CTE, MTE});
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, {2111});
  std::map<int, int> supplied;
  handbook().forEachSuppliedCurve({RHO, DLL, CTE, MTE}, [&](const Material& m, int p, int q, int r, const BlockOfData& d) {
    if (m.getUniqueID() != 2111) return;
    ++supplied[p];
    if (p != RHO) return;
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    for (int k = 1; k <= 40; ++k) {
      const double a = DataChecker::value(d, p, lo + (hi - lo) * (k - 1) / 40);
      const double b = DataChecker::value(d, p, lo + (hi - lo) * k / 40);
      EXPECT_TRUE(q == 4 ? b > a : b < a) << "phase " << q << ", orientation " << r << " at " << lo + (hi - lo) * k / 40;
    }
  });
  // Of 35 isobars the data give 10 densities and dL/L, 10 MTE and CTE; the
  // saturated vapour's density is the mended one.
  EXPECT_EQ((std::map<int, int>{{RHO, 26}, {DLL, 25}, {CTE, 25}, {MTE, 25}}), supplied);
}
