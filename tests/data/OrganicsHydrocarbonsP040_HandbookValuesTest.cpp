// The dimethylpentanes, adamantane and cis-decahydronaphthalene of
// zDefineOrganicsHydrocarbonsP040 against well-established values: one
// atmosphere at the boiling points, the densities and sodium-line indices
// at 20 C, cis-decalin's liquid heat capacity; the sources' own deviations
// (two stated densities, cis-decalin's density and boiling point); and the
// supplied curves of sound trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/OrganicsHydrocarbonsP040_Support.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p040::handbook;

constexpr int RIT = DefinePropNames::REFRACTIVE_INDEX_VS_T;
constexpr int RIW = DefinePropNames::REFRACTIVE_INDEX_VS_WL;
constexpr const char* DMP22 = "CC(C7H16)CC (2,2-dimethylpentane)";
constexpr const char* DMP23 = "CC(C7H16)CC (2,3-dimethylpentane)";
constexpr const char* DMP24 = "CC(C7H16)CC (2,4-dimethylpentane)";
constexpr const char* DMP33 = "CC(C7H16)CC (3,3-dimethylpentane)";
constexpr const char* CIS = "CC(C10H18)CC (cis-decahydronaphthalene)";

const Case CASES[] = {
    // The dimethylpentanes boil at 79.19 C, 89.78 C, 80.49 C and 86.06 C.
    {17616, DMP22, VP, 1, -1, 352.34, 760, 0.01},
    {17617, DMP23, VP, 1, -1, 362.93, 760, 0.01},
    {17618, DMP24, VP, 1, -1, 353.64, 760, 0.01},
    {17619, DMP33, VP, 1, -1, 359.21, 760, 0.01},
    // Their densities 0.6739 and 0.6936 g/cm^3 at 20 C (2,2- and
    // 3,3-isomer), the index nD 1.38215, 1.39196, 1.38145 and 1.39092.
    {17616, DMP22, RHO, 1, -1, 293.15, 0.6739, 0.01},
    {17619, DMP33, RHO, 1, -1, 293.15, 0.6936, 0.01},
    {17616, DMP22, RIT, 0, 2, 293.15, 1.38215, 0.0002},
    {17617, DMP23, RIT, 0, 2, 293.15, 1.39196, 0.0002},
    {17618, DMP24, RIT, 0, 2, 293.15, 1.38145, 0.0002},
    {17619, DMP33, RIT, 0, 2, 293.15, 1.39092, 0.0002},
    // cis-Decalin boils at 195.8 C, where its own vapour pressure gives one
    // atmosphere; its liquid's heat capacity 232.0 J/(mol-K) at 298.15 K.
    {17030, CIS, VP, 1, -1, 468.95, 760, 0.01},
    {17030, CIS, HC, 1, -1, 298.15, 232.0 / 4.184, 0.01},
    // The sources' own: 2,3- and 2,4-dimethylpentane's liquids are 0.6951
    // and 0.6727 g/cm^3 at 20 C, stated as 0.71 and 0.69; cis-decalin's is
    // 0.8965 g/cm^3, the quoted line gives 0.887.
    {17617, DMP23, RHO, 1, -1, 293.15, 0.6951, 0.01, Source::STATED},
    {17618, DMP24, RHO, 1, -1, 293.15, 0.6727, 0.01, Source::STATED},
    {17030, CIS, RHO, 1, -1, 293.15, 0.8965, 0.005, Source::QUOTED},
};

}  // namespace

TEST(OrganicsHydrocarbonsP040_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(12, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP040_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The source's own: cis-decalin's boiling point is given as 170 C, where
// its vapour pressure is some 400 mm Hg.
TEST(OrganicsHydrocarbonsP040_HandbookValues, TheSourcesOwnBoilingPoint) {
  using namespace OrganicsHydrocarbonsTest;
  const Material& m = p040::run40().record(6);
  ASSERT_EQ(p040::CIS_DECALIN, m.getUniqueID());
  EXPECT_NEAR(443.15, m.getTbp(), 1e-9);
  const BlockOfData& vp = p040::run40().at(p040::CIS_DECALIN, P::VAPOR_PRESSURE, Liquids::LIQUID_PHASE);
  EXPECT_NEAR(400, valueAt(vp, P::VAPOR_PRESSURE, m.getTbp()), 20);
}

// The supplied curves: the vapour pressures rise; the surface tensions and
// the indices against temperature fall, the indices also against the
// wavelength; cis-decalin's specific heats rise.
TEST(OrganicsHydrocarbonsP040_HandbookValues, SuppliedCurvesTrend) {
  handbook().expectTrend(VP, +1, 0, 1e4);
  handbook().expectTrend(ST, -1, 0, 1e4);
  handbook().expectTrend(RIT, -1, 0, 1e4);
  handbook().expectTrend(RIW, -1, 0, 1e4);
  handbook().expectTrend(CP, +1, 0.002, 1e4, {}, {17030});
  int supplied = 0;
  handbook().forEachSuppliedCurve({VP, ST, RIT, RIW, CP}, [&](const Material& m, int, int, int, const BlockOfData&) {
    if (m.getUniqueID() != 17591) ++supplied;
  });
  EXPECT_EQ(3 + 3 + 4 * 10 - 2 + 2, supplied);
}
