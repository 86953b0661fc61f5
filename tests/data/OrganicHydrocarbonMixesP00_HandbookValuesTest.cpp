// zDefineOrganicHydrocarbonMixesP00 against well-established values: the
// methane/ethane dilute gas's conductivity at room temperature and 320 K
// against the pure gases mixed by mole fraction, the n-hexane/n-heptane
// liquids' density (ideal mixing of the pure liquids' volumes) at 293 K and
// 323 K and compressed at 293 K (the Tait form), their expansion and their
// viscosity (ln(viscosity) mixed by mole fraction) at 298 K and 323 K; and
// the supplied isobars of sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP00_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using OrganicHydrocarbonMixesTest::Isobars::handbook;
constexpr int VIS = DefinePropNames::VISCOSITY;

constexpr const char* ME70 = "70 CC(CH4)CC - 30 CC(C2H6)CC (mol %) (methane/ethane)";
constexpr const char* ME50 = "50 CC(CH4)CC - 50 CC(C2H6)CC (mol %) (methane/ethane)";
constexpr const char* ME35 = "35 CC(CH4)CC - 65 CC(C2H6)CC (mol %) (methane/ethane)";
constexpr const char* HH60 = "60 CC(C6H14)CC - 40 CC(C7H16)CC (wt %) (n-hexane/n-heptane)";
constexpr const char* HH30 = "30 CC(C6H14)CC - 70 CC(C7H16)CC (wt %) (n-hexane/n-heptane)";

const Case CASES[] = {
    // The dilute gases: methane 34.4 and ethane 21.3 mW/(m-K) at 300 K,
    // 36.9 and 23.8 at 320 K, mixed by mole fraction (the mixing rule of
    // the gases lies a few per cent below it).
    {17025, ME70, K, 2, 0, 300, 0.7 * 3.44e-4 + 0.3 * 2.13e-4, 0.06},
    {17025, ME70, K, 2, 0, 320, 0.7 * 3.69e-4 + 0.3 * 2.38e-4, 0.06},
    {17026, ME50, K, 2, 0, 300, 0.5 * 3.44e-4 + 0.5 * 2.13e-4, 0.06},
    {17027, ME35, K, 2, 0, 300, 0.35 * 3.44e-4 + 0.65 * 2.13e-4, 0.06},
    // The liquids: n-hexane 0.6594 and n-heptane 0.6837 g/cm^3 at 293 K,
    // 0.6315 and 0.6583 at 323 K, their volumes added by weight fraction.
    {17268, HH60, RHO, 1, 0, 293.15, 1 / (0.6 / 0.6594 + 0.4 / 0.6837), 0.003},
    {17268, HH60, RHO, 1, 0, 323.15, 1 / (0.6 / 0.6315 + 0.4 / 0.6583), 0.004},
    {17269, HH30, RHO, 1, 0, 293.15, 1 / (0.3 / 0.6594 + 0.7 / 0.6837), 0.003},
    {17269, HH30, RHO, 1, 0, 323.15, 1 / (0.3 / 0.6315 + 0.7 / 0.6583), 0.004},
    // Compressed at 293 K, the Tait form (C 0.0894, B about 60 MPa for
    // these mixtures): 7.0 % denser at 65 MPa, 5.7 % at 50 MPa, 3.8 % at 30 MPa.
    {17268, HH60, RHO, 1, 13, 293.15, 1.070 * 0.6689, 0.008},
    {17268, HH60, RHO, 1, 6, 293.15, 1.038 * 0.6689, 0.008},
    {17269, HH30, RHO, 1, 10, 293.15, 1.057 * 0.6762, 0.008},
    // The mean linear expansion from 293 K to 323 K: one third of the
    // volume expansion the densities above give, 4.41e-4/K of the 30 wt %
    // mixture and 4.6e-4/K of the 60 wt % one.
    {17269, HH30, MTE, 1, 0, 323.15, 4.41e-4, 0.05},
    {17268, HH60, MTE, 1, 0, 323.15, 4.6e-4, 0.05},
    // Viscosity: n-hexane 0.300 and n-heptane 0.387 mPa-s at 298 K, 0.240
    // and 0.301 at 323 K, ln(viscosity) mixed by mole fraction (0.636 and
    // 0.333 n-hexane).
    {17268, HH60, VIS, 1, 0, 298.15, 3.292e-4, 0.04},
    {17268, HH60, VIS, 1, 0, 323.15, 2.606e-4, 0.04},
    {17269, HH30, VIS, 1, 0, 298.15, 3.556e-4, 0.04},
    {17269, HH30, VIS, 1, 0, 323.15, 2.792e-4, 0.04},
    // Under pressure the light alkanes' viscosity rises by about 0.8 % per
    // MPa: 1.33 times at 35 MPa, from 0.288 mPa-s at 313 K.
    {17268, HH60, VIS, 1, 7, 313.15, 1.33 * 2.88e-4, 0.08},
};

}  // namespace

TEST(OrganicHydrocarbonMixesP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(18, handbook().expectAgreeingUnsourced(CASES));
}

// The supplied isobars thin and expand as they warm; no density, mean
// expansion, slope or viscosity goes below zero.
TEST(OrganicHydrocarbonMixesP00_HandbookValues, SuppliedIsobarsRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, MTE, CTE, VIS, K});
  const std::vector<long> uids = {17268, 17269};
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, uids);
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, uids);
  handbook().expectTrend(VIS, -1, 0, 1e4, {}, uids);
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, MTE, CTE, VIS}, [&](const Material& m, int, int, int, const BlockOfData&) {
    if (m.getUniqueID() == 17268 || m.getUniqueID() == 17269) ++supplied;
  });
  // 60 wt %: 11 densities, 12 dL/L, MTE and CTE, 11 viscosities; 30 wt %:
  // 8 of each group.
  EXPECT_EQ(11 + 3 * 12 + 11 + 5 * 8, supplied);
}
