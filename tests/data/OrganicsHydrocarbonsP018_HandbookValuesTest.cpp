// The branched nonanes (zDefineOrganicsHydrocarbonsP018) against
// well-established values: each liquid's density at 293 K (the stated
// values rounded to two decimals; three of them apart from the handbook by
// more than that, recorded), the refractive index at 293 K and the vapour
// pressure at the boiling point; and the supplied curves of sound trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/OrganicsHydrocarbonsP020_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::Alkanes::handbook;

constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_T;

const Case CASES[] = {
    // Densities at 293 K, g/cm^3, against values stored to two decimals.
    {18465, "CC(C9H20)CC (2,2,5-trimethylhexane)", RHO, 1, -1, 293.15, 0.7072, 0.008},
    {18467, "CC(C9H20)CC (3,3-diethylpentane)", RHO, 1, -1, 293.15, 0.7536, 0.008},
    {18468, "CC(C9H20)CC (2,2,3,3-tetramethylpentane)", RHO, 1, -1, 293.15, 0.7567, 0.01},
    {18053, "CC(C9H20)CC (2,2,4,4-tetramethylpentane)", RHO, 1, -1, 293.15, 0.7195, 0.008},
    // nD at 293 K at the sodium line.
    {18465, "CC(C9H20)CC (2,2,5-trimethylhexane)", RI, 0, 2, 293.15, 1.3997, 0.0005},
    {18467, "CC(C9H20)CC (3,3-diethylpentane)", RI, 0, 2, 293.15, 1.4206, 0.0005},
    {18468, "CC(C9H20)CC (2,2,3,3-tetramethylpentane)", RI, 0, 2, 293.15, 1.4236, 0.0005},
    {18053, "CC(C9H20)CC (2,2,4,4-tetramethylpentane)", RI, 0, 2, 293.15, 1.4069, 0.0005},
    // One atmosphere at the boiling point.
    {18465, "CC(C9H20)CC (2,2,5-trimethylhexane)", VP, 1, -1, 397.25, 760, 0.01},
    {18054, "CC(C9H20)CC (2,2,3,4-tetramethylpentane)", VP, 1, -1, 406.15, 760, 0.01},
    // The source's own: three stated densities lie 2 % to 5 % below the
    // handbook's 0.7239 (2,4,4-trimethylhexane), 0.7390
    // (2,2,3,4-tetramethylpentane) and 0.7547 (2,3,3,4-tetramethylpentane).
    {18466, "CC(C9H20)CC (2,4,4-trimethylhexane)", RHO, 1, -1, 293.15, 0.7239, 0.01, S},
    {18054, "CC(C9H20)CC (2,2,3,4-tetramethylpentane)", RHO, 1, -1, 293.15, 0.7390, 0.01, S},
    {18469, "CC(C9H20)CC (2,3,3,4-tetramethylpentane)", RHO, 1, -1, 293.15, 0.7547, 0.01, S},
};

}  // namespace

TEST(OrganicsHydrocarbonsP018_HandbookValues, RoomTemperatureValuesAgree) {
  EXPECT_EQ(10, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP018_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The supplied vapour pressures rise with temperature and the indices fall;
// the wavelength curves fall from blue to red.
TEST(OrganicsHydrocarbonsP018_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  const std::vector<long> nonanes = {18465, 18466, 18467, 18468, 18054, 18053, 18469};
  handbook().expectTrend(VP, +1, 0, 1e4, {}, nonanes);
  handbook().expectTrend(RI, -1, 0, 1e4, {}, nonanes);
  handbook().expectTrend(DefinePropNames::REFRACTIVE_INDEX_VS_WL, -1, 0, 1e4, {}, nonanes);
  int supplied = 0;
  handbook().forEachSuppliedCurve({VP, RI, DefinePropNames::REFRACTIVE_INDEX_VS_WL},
                                  [&](const Material& m, int, int, int, const BlockOfData&) {
                                    for (long id : nonanes)
                                      if (m.getUniqueID() == id) ++supplied;
                                  });
  // 77 curves less the seven quoted ones (two vapour pressures, two
  // wavelength curves and three lines of 2,2,5-trimethylhexane).
  EXPECT_EQ(77 - 7, supplied);
}
