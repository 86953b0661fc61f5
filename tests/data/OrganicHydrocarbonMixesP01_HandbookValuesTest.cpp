// zDefineOrganicHydrocarbonMixesP01 against well-established values: the
// 40 wt % n-heptane/n-nonane liquid's density (ideal mixing of the pure
// liquids' volumes) at 293 K and 323 K and compressed at 293 K (the Tait
// form), its mean expansion, its viscosity (ln(viscosity) mixed by mole
// fraction) at 298 K and 323 K; and the supplied isobars of sound sign and
// trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP00_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using OrganicHydrocarbonMixesTest::Isobars::handbook;
constexpr int VIS = DefinePropNames::VISCOSITY;

constexpr const char* HN40 = "40 CC(C7H16)CC - 60 CC(C9H20)CC (wt %) (n-heptane/n-nonane)";

const Case CASES[] = {
    // n-heptane 0.6837 and n-nonane 0.7176 g/cm^3 at 293 K, 0.6583 and
    // 0.6954 at 323 K, their volumes added by weight fraction.
    {17270, HN40, RHO, 1, 0, 293.15, 1 / (0.4 / 0.6837 + 0.6 / 0.7176), 0.003},
    {17270, HN40, RHO, 1, 0, 323.15, 1 / (0.4 / 0.6583 + 0.6 / 0.6954), 0.004},
    // Compressed at 293 K, the Tait form (C 0.0894, B about 70 MPa):
    // 6.2 % denser at 65 MPa, 3.2 % at 30 MPa.
    {17270, HN40, RHO, 1, 13, 293.15, 1.062 * 0.7036, 0.008},
    {17270, HN40, RHO, 1, 6, 293.15, 1.032 * 0.7036, 0.008},
    // The mean linear expansion from 293 K to 323 K, a third of the volume
    // expansion those densities give: 3.79e-4/K.
    {17270, HN40, MTE, 1, 0, 323.15, 3.79e-4, 0.05},
    // n-heptane 0.387 and n-nonane 0.665 mPa-s at 298 K, 0.301 and 0.494
    // at 323 K, ln(viscosity) mixed by mole fraction (0.460 n-heptane).
    {17270, HN40, VIS, 1, 0, 298.15, 5.183e-4, 0.04},
    {17270, HN40, VIS, 1, 0, 323.15, 3.93e-4, 0.05},
};

}  // namespace

TEST(OrganicHydrocarbonMixesP01_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(7, handbook().expectAgreeingUnsourced(CASES));
}

// The supplied isobars thin and expand as they warm; no density, mean
// expansion, slope or viscosity goes below zero.
TEST(OrganicHydrocarbonMixesP01_HandbookValues, SuppliedIsobarsRunTheHandbookWay) {
  const std::vector<long> uids = {17270};
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, uids);
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, uids);
  handbook().expectTrend(VIS, -1, 0, 1e4, {}, uids);
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, MTE, CTE, VIS}, [&](const Material& m, int, int, int, const BlockOfData&) {
    if (m.getUniqueID() == 17270) ++supplied;
  });
  // 11 densities, 12 dL/L, MTE and CTE, 11 viscosities.
  EXPECT_EQ(11 + 3 * 12 + 11, supplied);
}
