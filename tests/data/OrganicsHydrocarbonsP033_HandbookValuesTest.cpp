// Hexylbenzene, the C12H18 alkylbenzenes and the first alkylcyclopentanes
// (zDefineOrganicsHydrocarbonsP033) against well-established values: the
// room-temperature densities, hexylbenzene's expansion and conductivity,
// the vapour pressure at the normal boiling points and the sodium-line
// index at 20 C; the source's own deviation (1,2-diisopropylbenzene's
// vapour pressure at its boiling point); and the supplied isobars and
// curves of sound sign and trend.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "data/OrganicsHydrocarbonsP030_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::Alkylbenzenes::handbook;

constexpr int RI_WL = DefinePropNames::REFRACTIVE_INDEX_VS_WL;
constexpr int RI_T = DefinePropNames::REFRACTIVE_INDEX_VS_T;
constexpr long HEXYL = 17697;
constexpr const char* HB = "CC(C12H18)CC (hexylbenzene)";
constexpr const char* MCP = "CC(C6H12)CC (methylcyclopentane)";
constexpr const char* ECP = "CC(C7H14)CC (ethylcyclopentane)";
constexpr const char* DMCP = "CC(C7H14)CC (1,1-dimethylcyclopentane)";

const Case CASES[] = {
    // Hexylbenzene at one atmosphere (the 1 bar isobar): 0.8575 g/cm^3 at
    // 20 C, volume expansion 8.7e-4/K; its conductivity 0.129 W/(m-K) at
    // 25 C.
    {HEXYL, HB, RHO, 1, 0, 293.15, 0.8575, 0.005},
    {HEXYL, HB, CTE, 1, 0, 293.15, 8.7e-4 / 3, 0.05},
    {HEXYL, HB, K, 1, -1, 298.15, 1.29e-3, 0.04},
    // Densities at 20 C: 1,3- and 1,4-diisopropylbenzene 0.8559 and
    // 0.8568 g/cm^3, 1,2,4-triethylbenzene 0.8738, hexamethylbenzene's
    // crystal 1.063, the cyclopentanes 0.7486, 0.7665 and 0.7545.
    {18022, "CC(C12H18)CC (1,3-diisopropylbenzene)", RHO, 1, -1, 293.15, 0.8559, 0.005},
    {18023, "CC(C12H18)CC (1,4-diisopropylbenzene)", RHO, 1, -1, 293.15, 0.8568, 0.005},
    {17824, "CC(C12H18)CC (1,2,4-triethylbenzene)", RHO, 1, -1, 293.15, 0.8738, 0.005},
    {17110, "CC(C12H18)CC (hexamethylbenzene)", RHO, 0, -1, 293.15, 1.063, 0.005},
    {18047, MCP, RHO, 1, -1, 293.15, 0.7486, 0.002},
    {18471, ECP, RHO, 1, -1, 293.15, 0.7665, 0.01},
    {18048, DMCP, RHO, 1, -1, 293.15, 0.7545, 0.01},
    // One atmosphere at 71.8 C, 103.45 C and 87.85 C; nD at 20 C 1.4097,
    // 1.4198 and 1.4130.
    {18047, MCP, VP, 1, -1, 344.95, 760, 0.01},
    {18471, ECP, VP, 1, -1, 376.6, 760, 0.01},
    {18048, DMCP, VP, 1, -1, 361.0, 760, 0.01},
    {18047, MCP, RI_T, 0, 0, 293.15, 1.4097, 0.0001},
    {18471, ECP, RI_T, 0, 2, 293.15, 1.4198, 0.0001},
    {18048, DMCP, RI_WL, 0, 0, 589.26, 1.4130, 0.0001},
    // The source's own: 1,2-diisopropylbenzene's curve gives 689 mm Hg at
    // its boiling point of 205 C (the record's own), one atmosphere only at
    // 209 C.
    {18021, "CC(C12H18)CC (1,2-diisopropylbenzene)", VP, 1, -1, 478.15, 760, 0.05, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP033_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(16, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP033_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The supplied isobars grow thinner and longer as they warm, the supplied
// vapour pressures rise and the index curves fall; none goes below zero.
TEST(OrganicsHydrocarbonsP033_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  const std::vector<long> only = {HEXYL, 18021, 18022, 18023, 17824, 17722, 17110, 18047, 18471, 18048};
  const std::set<long> p033(only.begin(), only.end());
  handbook().expectNonNegative({RHO, CTE, MTE, VP, RI_WL, RI_T});
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, only);
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, only);
  handbook().expectTrend(VP, +1, 0, 1e4, {}, only);
  handbook().expectTrend(RI_WL, -1, 0, 1e4, {}, only);
  handbook().expectTrend(RI_T, -1, 0, 1e4, {}, only);
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, CTE, MTE, VP, RI_WL, RI_T},
                                  [&](const Material& m, int, int, int, const BlockOfData&) {
                                    if (p033.count(m.getUniqueID())) ++supplied;
                                  });
  // Hexylbenzene's 24 inner isobars of each property but the 30 bar MTE,
  // six vapour pressures, eight of ethylcyclopentane's index curves and
  // 1,1-dimethylcyclopentane's ten.
  EXPECT_EQ(4 * 24 - 1 + 6 + 8 + 10, supplied);
}
