// zDefineOrganicHydrocarbonMixesP04 against well-established values: the
// liquids' density (ideal mixing of the pure liquids' volumes) at room
// temperature and 348 K, their viscosity (ln(viscosity) mixed by mole
// fraction; the n-hexane/n-dodecane mixture by the cube-root rule of the
// alkanes); the source's own deviation (the benzene/n-hexane viscosity);
// and the supplied isobars of sound sign and trend.
#include <gtest/gtest.h>

#include <cmath>

#include "data/OrganicHydrocarbonMixesP00_Support.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;
using OrganicHydrocarbonMixesTest::Isobars::handbook;
constexpr int VIS = DefinePropNames::VISCOSITY;

constexpr const char* CO80 = "80 CC(C6H12)CC - 20 CC(C8H18)CC (mol %) (cyclohexane/n-octane)";
constexpr const char* BH50 = "50 CC(C6H6)CC - 50 CC(C6H14)CC (mol %) (benzene/n-hexane)";
constexpr const char* BD50 = "50 CC(C6H6)CC - 50 CC(C10H22)CC (mol %) (benzene/n-decane)";
constexpr const char* HD50 = "50 CC(C6H14)CC - 50 CC(C12H26)CC (mol %) (n-hexane/n-dodecane)";

const Case CASES[] = {
    // Cyclohexane 0.7786 and n-octane 0.7025 g/cm^3 at 293 K, 0.7250 and
    // 0.6590 at 348 K, by weight fraction (74.66 wt % cyclohexane).
    {17148, CO80, RHO, 1, 0, 293.15, 1 / (0.7466 / 0.7786 + 0.2534 / 0.7025), 0.004},
    {17148, CO80, RHO, 1, 0, 348.15, 1 / (0.7466 / 0.7250 + 0.2534 / 0.6590), 0.004},
    // Cyclohexane 0.894 and n-octane 0.508 mPa-s at 298 K, 0.447 and 0.302
    // at 348 K by mole fraction; the measured mixture lies 5 % to 11 %
    // below, the negative excess viscosity of cyclohexane with n-alkanes.
    {17148, CO80, VIS, 1, 0, 298.15, 7.984e-4, 0.12},
    {17148, CO80, VIS, 1, 0, 348.15, 4.133e-4, 0.07},
    // Benzene 0.8765, n-hexane 0.6594 and n-decane 0.7300 g/cm^3 at 293 K,
    // by weight fraction (47.54 and 35.44 wt % benzene); benzene 0.604 and
    // n-decane 0.838 mPa-s at 298 K by mole fraction.
    {17682, BH50, RHO, 1, -1, 293.15, 1 / (0.4754 / 0.8765 + 0.5246 / 0.6594), 0.005},
    {17683, BD50, RHO, 1, -1, 293.15, 1 / (0.3544 / 0.8765 + 0.6456 / 0.7300), 0.01},
    {17683, BD50, VIS, 1, -1, 298.15, 7.114e-4, 0.1},
    // n-Hexane 0.6594 and n-dodecane 0.7487 g/cm^3 at 293 K by weight
    // fraction (33.60 wt % n-hexane); 0.300 and 1.383 mPa-s at 298 K by
    // the cube-root rule: 0.709 mPa-s.
    {17680, HD50, RHO, 1, 0, 293.15, 1 / (0.336 / 0.6594 + 0.664 / 0.7487), 0.004},
    {17680, HD50, VIS, 1, 0, 298.15, 7.09e-4, 0.04},
    // The source's own: the benzene/n-hexane saturated liquid's viscosity,
    // 0.356 mPa-s at 298 K, lies 16 % below the 0.426 mPa-s the pure
    // liquids give by mole fraction.
    {17682, BH50, VIS, 1, -1, 298.15, 4.257e-4, 0.05, Source::QUOTED},
};

}  // namespace

TEST(OrganicHydrocarbonMixesP04_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(9, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicHydrocarbonMixesP04_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The supplied isobars thin and expand as they warm; no density, mean
// expansion, slope or viscosity goes below zero.
TEST(OrganicHydrocarbonMixesP04_HandbookValues, SuppliedIsobarsRunTheHandbookWay) {
  const std::vector<long> uids = {17148, 17680};
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, uids);
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, uids);
  handbook().expectTrend(VIS, -1, 0, 1e4, {}, uids);
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, MTE, CTE, VIS}, [&](const Material& m, int, int, int, const BlockOfData&) {
    if (m.getUniqueID() == 17148 || m.getUniqueID() == 17680) ++supplied;
  });
  // Cyclohexane/n-octane: 10 of each density group and 18 viscosities;
  // n-hexane/n-dodecane: 4 of each density group and 40 viscosities.
  EXPECT_EQ(40 + 18 + 16 + 40, supplied);
}
