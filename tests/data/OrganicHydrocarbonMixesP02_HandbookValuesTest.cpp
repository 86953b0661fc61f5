// zDefineOrganicHydrocarbonMixesP02 against well-established values: the
// 70 wt % n-heptane/n-nonane and the 20 mol % cyclohexane/n-octane liquids'
// density (ideal mixing of the pure liquids' volumes) at room temperature
// and 333 K or 348 K, compressed (the Tait form), their viscosity
// (ln(viscosity) mixed by mole fraction) at 298 K and 323 K or 348 K; and
// the supplied isobars of sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP00_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using OrganicHydrocarbonMixesTest::Isobars::handbook;
constexpr int VIS = DefinePropNames::VISCOSITY;

constexpr const char* HN70 = "70 CC(C7H16)CC - 30 CC(C9H20)CC (wt %) (n-heptane/n-nonane)";
constexpr const char* CO20 = "20 CC(C6H12)CC - 80 CC(C8H18)CC (mol %) (cyclohexane/n-octane)";

const Case CASES[] = {
    // n-heptane 0.6837 and n-nonane 0.7176 g/cm^3 at 293 K, 0.6497 and
    // 0.6876 at 333 K, their volumes added by weight fraction.
    {17271, HN70, RHO, 1, 0, 293.15, 1 / (0.7 / 0.6837 + 0.3 / 0.7176), 0.003},
    {17271, HN70, RHO, 1, 0, 333.15, 1 / (0.7 / 0.6497 + 0.3 / 0.6876), 0.004},
    // Compressed at 293 K by 5.9 % at 60 MPa (Tait, C 0.0894 and B about
    // 70 MPa).
    {17271, HN70, RHO, 1, 12, 293.15, 1.059 * 0.6935, 0.008},
    // n-heptane 0.387 and n-nonane 0.665 mPa-s at 298 K, 0.301 and 0.494
    // at 323 K, ln(viscosity) mixed by mole fraction (0.749 n-heptane).
    {17271, HN70, VIS, 1, 0, 298.15, 4.433e-4, 0.05},
    {17271, HN70, VIS, 1, 0, 323.15, 3.408e-4, 0.05},
    // Cyclohexane 0.7786 and n-octane 0.7025 g/cm^3 at 293 K, 0.7250 and
    // 0.6590 at 348 K, by weight fraction (15.55 wt % cyclohexane).
    {17145, CO20, RHO, 1, 0, 293.15, 1 / (0.1555 / 0.7786 + 0.8445 / 0.7025), 0.003},
    {17145, CO20, RHO, 1, 0, 348.15, 1 / (0.1555 / 0.7250 + 0.8445 / 0.6590), 0.005},
    // Compressed at 293 K by 10.9 % at 160 MPa (n-octane's B about 80 MPa).
    {17145, CO20, RHO, 1, 11, 293.15, 1.109 * 0.7128, 0.01},
    // The mean linear expansion from 293 K to 348 K: a third of the volume
    // expansion those densities give, 3.97e-4/K.
    {17145, CO20, MTE, 1, 0, 348.15, 3.97e-4, 0.05},
    // Cyclohexane 0.894 and n-octane 0.508 mPa-s at 298 K, 0.447 and 0.302
    // at 348 K, by mole fraction (the mixtures lie a few per cent below).
    {17145, CO20, VIS, 1, 0, 298.15, 5.688e-4, 0.06},
    {17145, CO20, VIS, 1, 0, 348.15, 3.267e-4, 0.05},
};

}  // namespace

TEST(OrganicHydrocarbonMixesP02_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(11, handbook().expectAgreeingUnsourced(CASES));
}

// The supplied isobars thin and expand as they warm; no density, mean
// expansion, slope or viscosity goes below zero.
TEST(OrganicHydrocarbonMixesP02_HandbookValues, SuppliedIsobarsRunTheHandbookWay) {
  const std::vector<long> uids = {17271, 17145};
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, uids);
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, uids);
  handbook().expectTrend(VIS, -1, 0, 1e4, {}, uids);
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, MTE, CTE, VIS}, [&](const Material& m, int, int, int, const BlockOfData&) {
    if (m.getUniqueID() == 17271 || m.getUniqueID() == 17145) ++supplied;
  });
  // n-heptane/n-nonane: 11 of each group; cyclohexane/n-octane: 10
  // densities, dL/L, MTE and CTE and 10 viscosities.
  EXPECT_EQ(5 * 11 + 5 * 10, supplied);
}
