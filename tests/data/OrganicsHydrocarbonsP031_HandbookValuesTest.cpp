// The butylbenzenes (zDefineOrganicsHydrocarbonsP031) against
// well-established values: n-butylbenzene's density and expansion at one
// atmosphere, both records' density, vapour pressure at 25 C and at the
// normal boiling point, surface tension, conductivity and sodium-line
// index at room temperature; and the supplied isobars and curves of sound
// sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/OrganicsHydrocarbonsP030_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::Alkylbenzenes::handbook;

constexpr int RI_WL = DefinePropNames::REFRACTIVE_INDEX_VS_WL;
constexpr int RI_T = DefinePropNames::REFRACTIVE_INDEX_VS_T;
constexpr long N_BUTYL = 17560;
constexpr long SEC_BUTYL = 17561;
constexpr const char* NBB = "CC(C10H14)CC (n-butylbenzene)";
constexpr const char* SBB = "CC(C10H14)CC (sec-butylbenzene)";

const Case CASES[] = {
    // n-Butylbenzene at one atmosphere (the 1 bar isobar): 0.8601 g/cm^3
    // at 20 C, 0.8560 at 25 C, volume expansion 9.5e-4/K; compressed to
    // 100 bar at 20 C about 0.867.
    {N_BUTYL, NBB, RHO, 1, 0, 293.15, 0.8601, 0.002},
    {N_BUTYL, NBB, RHO, 1, 0, 298.15, 0.8560, 0.002},
    {N_BUTYL, NBB, CTE, 1, 0, 293.15, 9.5e-4 / 3, 0.05},
    {N_BUTYL, NBB, RHO, 1, 12, 293.15, 0.867, 0.003},
    // sec-Butylbenzene 0.8621 g/cm^3 at 20 C (stored to three decimals).
    {SEC_BUTYL, SBB, RHO, 1, -1, 293.15, 0.8621, 0.003},
    // One atmosphere at 183.3 C and 173.5 C; n-butylbenzene 1.06 mm Hg at
    // 25 C.
    {N_BUTYL, NBB, VP, 1, -1, 456.45, 760, 0.01},
    {SEC_BUTYL, SBB, VP, 1, -1, 446.65, 760, 0.01},
    {N_BUTYL, NBB, VP, 1, -1, 298.15, 1.06, 0.05},
    // Surface tension at 20 C 29.2 and 28.3 mN/m; n-butylbenzene's
    // conductivity 0.130 W/(m-K) at 25 C.
    {N_BUTYL, NBB, ST, 1, -1, 293.15, 0.0292, 0.01},
    {SEC_BUTYL, SBB, ST, 1, -1, 293.15, 0.0283, 0.02},
    {N_BUTYL, NBB, K, 1, -1, 298.15, 1.30e-3, 0.04},
    // nD at 20 C: 1.4898 and 1.4902.
    {N_BUTYL, NBB, RI_T, 0, 2, 293.15, 1.4898, 0.0001},
    {SEC_BUTYL, SBB, RI_WL, 0, 0, 589.26, 1.4902, 0.0001},
};

}  // namespace

TEST(OrganicsHydrocarbonsP031_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(13, handbook().expectAgreeingUnsourced(CASES));
}

// The supplied isobars grow thinner and longer as they warm; the supplied
// vapour pressure rises, the conductivity, surface tension and index
// curves fall; none goes below zero.
TEST(OrganicsHydrocarbonsP031_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  const std::vector<long> only = {N_BUTYL, SEC_BUTYL};
  handbook().expectNonNegative({RHO, CTE, MTE, K, VP, ST, RI_WL, RI_T});
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, only);
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, only);
  handbook().expectTrend(CTE, +1, 0, 1e4, {}, only);
  handbook().expectTrend(MTE, +1, 0, 1e4, {}, only);
  handbook().expectTrend(VP, +1, 0, 1e4, {}, only);
  handbook().expectTrend(K, -1, 0, 1e4, {}, only);
  handbook().expectTrend(ST, -1, 0, 1e4, {}, only);
  handbook().expectTrend(RI_WL, -1, 0, 1e4, {}, only);
  handbook().expectTrend(RI_T, -1, 0, 1e4, {}, only);
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, CTE, MTE, K, VP, ST, RI_WL, RI_T},
                                  [&](const Material& m, int, int, int, const BlockOfData&) {
                                    if (m.getUniqueID() == N_BUTYL || m.getUniqueID() == SEC_BUTYL) ++supplied;
                                  });
  // The 24 inner isobars of each of the four properties, n-butylbenzene's
  // eight index curves of its own; sec-butylbenzene's conductivity, vapour
  // pressure, surface tension and ten index curves.
  EXPECT_EQ(4 * 24 + 8 + 13, supplied);
}
