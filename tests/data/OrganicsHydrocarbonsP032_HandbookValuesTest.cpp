// The C10 to C12 alkylbenzenes (zDefineOrganicsHydrocarbonsP032) against
// well-established values: the room-temperature densities, the vapour
// pressure at the normal boiling points, tert-butylbenzene's surface
// tension and the sodium-line index at 20 C; the sources' own deviations
// (cyclohexylbenzene's density, sec-pentylbenzene's vapour pressure); and
// the supplied curves of sound sign and trend.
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
constexpr const char* TBB = "CC(C10H14)CC (tert-butylbenzene)";
constexpr const char* ODEB = "CC(C10H14)CC (o-diethylbenzene)";
constexpr const char* MDEB = "CC(C10H14)CC (m-diethylbenzene)";
constexpr const char* PDEB = "CC(C10H14)CC (p-diethylbenzene)";

const Case CASES[] = {
    // Densities at 20 C: tert-butylbenzene 0.8665 g/cm^3, the
    // diethylbenzenes 0.8800, 0.8639 and 0.8620, prehnitene 0.9052,
    // isodurene 0.8903, pentylbenzene 0.8585 (stored to two or three
    // decimals).
    {17562, TBB, RHO, 1, -1, 293.15, 0.8665, 0.003},
    {17603, ODEB, RHO, 1, -1, 293.15, 0.8800, 0.005},
    {18004, MDEB, RHO, 1, -1, 293.15, 0.8639, 0.005},
    {18005, PDEB, RHO, 1, -1, 293.15, 0.8620, 0.005},
    {18012, "CC(C10H14)CC (1,2,3,4-tetramethylbenzene)", RHO, 1, -1, 293.15, 0.9052, 0.006},
    {18013, "CC(C10H14)CC (1,2,3,5-tetramethylbenzene)", RHO, 1, -1, 293.15, 0.8903, 0.005},
    {17750, "CC(C11H16)CC (pentylbenzene)", RHO, 1, -1, 293.15, 0.8585, 0.01},
    // One atmosphere at 169.1 C, 183.45 C and 205 C; tert-butylbenzene's
    // surface tension 28.1 mN/m at 20 C.
    {17562, TBB, VP, 1, -1, 442.3, 760, 0.01},
    {17603, ODEB, VP, 1, -1, 456.6, 760, 0.01},
    {18012, "CC(C10H14)CC (1,2,3,4-tetramethylbenzene)", VP, 1, -1, 478.15, 760, 0.01},
    {17562, TBB, ST, 1, -1, 293.15, 0.0281, 0.01},
    // nD at 20 C: 1.4927, and the diethylbenzenes 1.5035, 1.4955, 1.4948.
    {17562, TBB, RI_T, 0, 2, 293.15, 1.4927, 0.0001},
    {17603, ODEB, RI_T, 0, 2, 293.15, 1.5035, 0.0001},
    {18004, MDEB, RI_WL, 0, 0, 589.26, 1.4955, 0.0001},
    {18005, PDEB, RI_T, 0, 2, 293.15, 1.4948, 0.0001},
    // The sources' own: cyclohexylbenzene's density, 0.982 g/cm^3, lies
    // 3.4 % above the handbook's 0.950 at 20 C; sec-pentylbenzene's curve
    // reaches one atmosphere at 178 C, the end of its range, where the
    // compound's boiling point of 190 C (the record's own) puts about 563
    // mm Hg.
    {17587, "CC(C12H16)CC (cyclohexylbenzene)", RHO, 1, -1, 293.15, 0.950, 0.01, S},
    {18015, "CC(C11H16)CC (sec-pentylbenzene)", VP, 1, -1, 451.15, 563, 0.1, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP032_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(15, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP032_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The supplied vapour pressures rise with temperature, the supplied
// conductivities, surface tension and index curves fall; none goes below
// zero.
TEST(OrganicsHydrocarbonsP032_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  const std::vector<long> only = {17562, 17603, 18004, 18005, 18006, 18007, 18008, 18009, 18010, 18011, 18012,
                                  18013, 18014, 17750, 18015, 18016, 18017, 18018, 18019, 18020, 17587};
  const std::set<long> p032(only.begin(), only.end());
  handbook().expectNonNegative({K, VP, ST, RI_WL, RI_T});
  handbook().expectTrend(VP, +1, 0, 1e4, {}, only);
  handbook().expectTrend(K, -1, 0, 1e4, {}, only);
  handbook().expectTrend(ST, -1, 0, 1e4, {}, only);
  handbook().expectTrend(RI_WL, -1, 0, 1e4, {}, only);
  handbook().expectTrend(RI_T, -1, 0, 1e4, {}, only);
  int supplied = 0;
  handbook().forEachSuppliedCurve({K, VP, ST, RI_WL, RI_T}, [&](const Material& m, int, int, int, const BlockOfData&) {
    if (p032.count(m.getUniqueID())) ++supplied;
  });
  // Eighteen vapour pressures, 38 index curves (all but tert-butylbenzene's
  // two), two conductivities and pentylbenzene's surface tension.
  EXPECT_EQ(18 + 38 + 2 + 1, supplied);
}
