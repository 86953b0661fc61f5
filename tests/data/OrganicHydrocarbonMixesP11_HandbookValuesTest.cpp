// The n-heptane and iso-octane mixtures of zDefineOrganicHydrocarbonMixesP11
// against the values the usual mixing rules give from the handbook values
// of their pure liquids: density, expansion and conductivity at 293 K and
// 353 K, a compressed density; the source's own deviation (the 75/25
// mixture's expansion, 9 % under its liquids'); and the supplied isobars
// of sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP10_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using OrganicHydrocarbonMixesTest::Line10::expectSuppliedOfSign;
using OrganicHydrocarbonMixesTest::Line10::handbook;

constexpr long H49 = 17117;
constexpr const char* N49 = "49 CC(C7H16)CC - 51 CC(C8H18)CC (mol %) (n-heptane/iso-octane)";
constexpr long H75 = 17118;
constexpr const char* N75 = "75 CC(C7H16)CC - 25 CC(C8H18)CC (mol %) (n-heptane/iso-octane)";

const Case CASES[] = {
    // n-Heptane (0.6838 g/cm^3 at 293 K, 0.633 at 353 K) and iso-octane
    // (0.6919, 0.643) mixed at their volumes: 0.6882 and 0.638 g/cm^3
    // (49/51), 0.6860 and 0.635 (75/25); volume expansion 1.24e-3 and
    // 1.19e-3 /K, 1.21e-3 /K mixed (49/51).
    {H49, N49, RHO, 1, 0, 293, 0.6882, 0.01},
    {H49, N49, RHO, 1, 0, 353, 0.638, 0.02},
    {H49, N49, CTE, 1, 0, 293, 1.21e-3 / 3, 0.1},
    {H75, N75, RHO, 1, 0, 293, 0.6860, 0.01},
    {H75, N75, RHO, 1, 0, 353, 0.635, 0.02},
    // Compressed to 100 MPa at 298 K: iso-octane 0.753 g/cm^3, n-heptane
    // 0.745: 0.749 (49/51), 0.747 (75/25).
    {H49, N49, RHO, 1, 4, 298.15, 0.749, 0.01},
    {H75, N75, RHO, 1, 4, 298.15, 0.747, 0.01},
    // Conductivity: n-heptane 0.1245 W/(m-K) at 293 K and 0.107 at 353 K,
    // iso-octane 0.0965 and 0.083; by mass fractions with and without
    // Filippov's correction 0.104 to 0.109 and 0.090 to 0.094 (49/51),
    // 0.113 to 0.117 and 0.097 to 0.101 (75/25).
    {H49, N49, K, 1, 0, 293, 1.065e-3, 0.05},
    {H49, N49, K, 1, 0, 353, 0.92e-3, 0.1},
    {H75, N75, K, 1, 0, 293, 1.15e-3, 0.07},
    {H75, N75, K, 1, 0, 353, 0.99e-3, 0.1},
    // The source's own: the 75/25 mixture's one-atmosphere density falls
    // 7.6e-4 g/cm^3 per K, a volume expansion of 1.11e-3 /K against the
    // 1.225e-3 /K of its liquids mixed: the quoted CTE lies 9 % under.
    {H75, N75, CTE, 1, 0, 293, 1.225e-3 / 3, 0.05, Q},
};

}  // namespace

TEST(OrganicHydrocarbonMixesP11_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(11, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicHydrocarbonMixesP11_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The supplied isobars of both mixtures thin and expand as they warm and
// conduct less; none goes below zero (dL/L does below 293 K, outside
// these ranges).
TEST(OrganicHydrocarbonMixesP11_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  const std::vector<long> mine = {H49, H75};
  for (int p : {RHO, K}) handbook().expectTrend(p, -1, 0, 1e4, {}, mine);
  for (int p : {DLL, CTE, MTE}) handbook().expectTrend(p, +1, 0, 1e4, {}, mine);
  const int supplied = expectSuppliedOfSign(mine, {RHO, DLL, CTE, MTE, K});
  // Eleven isobars of each of five, twice.
  EXPECT_EQ(2 * 5 * 11, supplied);
}
