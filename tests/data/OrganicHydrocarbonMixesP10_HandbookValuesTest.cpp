// The mixtures of zDefineOrganicHydrocarbonMixesP10 against the values the
// usual mixing rules give from the handbook values of their pure liquids:
// density, expansion, viscosity and conductivity at 293 K and one elevated
// temperature, a compressed density; the source's own deviations (the
// n-heptane/iso-octane expansion, a quarter above the pure liquids'); and
// the supplied isobars of sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP10_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using OrganicHydrocarbonMixesTest::Line10::handbook;
constexpr int VIS = DefinePropNames::VISCOSITY;

constexpr long CYCLOHEXANE_HEXADECANE = 17156;
constexpr const char* CH = "80 CC(C6H12)CC - 20 CC(C16H34)CC (mol %) (cyclohexane/n-hexadecane)";
constexpr long HEPTANE_ISO_OCTANE = 17132;
constexpr const char* HI = "25 CC(C7H16)CC - 75 CC(C8H18)CC (mol %) (n-heptane/iso-octane)";

const Case CASES[] = {
    // 80 mol % cyclohexane (0.7786 g/cm^3 at 293 K, 0.7252 at 348 K) and
    // 20 mol % n-hexadecane (0.7733, 0.7359) mixed at their volumes: 0.7765
    // g/cm^3 at 293 K and 0.7295 at 348 K; volume expansion of the two
    // (1.22e-3 /K and 0.88e-3 /K, 60 and 40 % of the volume) 1.09e-3 /K.
    {CYCLOHEXANE_HEXADECANE, CH, RHO, 1, 0, 293, 0.7765, 0.01},
    {CYCLOHEXANE_HEXADECANE, CH, RHO, 1, 0, 348.16, 0.7295, 0.01},
    {CYCLOHEXANE_HEXADECANE, CH, CTE, 1, 0, 293, 1.09e-3 / 3, 0.08},
    // Viscosity: cyclohexane 0.98 mPa-s at 293 K and 0.46 at 348 K,
    // n-hexadecane 3.45 and 1.30; the logarithmic rule on mole fractions
    // gives 1.26 and 0.57 mPa-s, on mass fractions 1.63 and 0.70: the
    // middle of the two, 1.45 and 0.63.
    {CYCLOHEXANE_HEXADECANE, CH, VIS, 1, 0, 293, 1.45e-3, 0.13},
    {CYCLOHEXANE_HEXADECANE, CH, VIS, 1, 0, 348.16, 0.63e-3, 0.13},
    // 25 mol % n-heptane (0.6838 g/cm^3 at 293 K, 0.633 at 353 K) and 75 mol
    // % iso-octane (0.6919, 0.643): 0.6901 and 0.640 g/cm^3; compressed to
    // 100 MPa at 298 K, iso-octane's 0.753 with a quarter of n-heptane's
    // 0.745: 0.751.
    {HEPTANE_ISO_OCTANE, HI, RHO, 1, 0, 293, 0.6901, 0.015},
    {HEPTANE_ISO_OCTANE, HI, RHO, 1, 0, 353, 0.640, 0.02},
    {HEPTANE_ISO_OCTANE, HI, RHO, 1, 4, 298.15, 0.751, 0.01},
    // Conductivity: n-heptane 0.1245 W/(m-K) at 293 K and 0.107 at 353 K,
    // iso-octane 0.0965 and 0.083; by mass fractions (23 and 77 %) 0.103
    // and 0.089, with Filippov's correction 0.099 and 0.086: 0.101 and
    // 0.087.
    {HEPTANE_ISO_OCTANE, HI, K, 1, 0, 293, 1.01e-3, 0.05},
    {HEPTANE_ISO_OCTANE, HI, K, 1, 0, 353, 0.87e-3, 0.1},
    // The source's own: its one-atmosphere density falls 1.04e-3 g/cm^3 per
    // K, a volume expansion of 1.49e-3 /K against the pure liquids' 1.26e-3
    // and 1.19e-3 /K (1.21e-3 for the mixture): the quoted CTE lies a
    // quarter above.
    {HEPTANE_ISO_OCTANE, HI, CTE, 1, 0, 293, 1.21e-3 / 3, 0.1, Q},
};

}  // namespace

TEST(OrganicHydrocarbonMixesP10_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(10, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicHydrocarbonMixesP10_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The supplied isobars of both mixtures thin, expand and flow more easily as
// they warm, and conduct less; nothing supplied goes below zero (dL/L does,
// below 293 K, outside these ranges).
TEST(OrganicHydrocarbonMixesP10_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  const std::vector<long> mine = {CYCLOHEXANE_HEXADECANE, HEPTANE_ISO_OCTANE};
  for (int p : {RHO, VIS, K}) handbook().expectTrend(p, -1, 0, 1e4, {}, mine);
  for (int p : {DLL, CTE, MTE}) handbook().expectTrend(p, +1, 0, 1e4, {}, mine);
  // 17156: ten density isobars, eleven of each expansion, 22 viscosity ones;
  // 17132: eleven of each of five.
  const std::vector<int> properties = {RHO, DLL, CTE, MTE, VIS, K};
  EXPECT_EQ(10 + 3 * 11 + 22,
            OrganicHydrocarbonMixesTest::Line10::expectSuppliedOfSign({CYCLOHEXANE_HEXADECANE}, properties));
  EXPECT_EQ(5 * 11, OrganicHydrocarbonMixesTest::Line10::expectSuppliedOfSign({HEPTANE_ISO_OCTANE}, properties));
}
