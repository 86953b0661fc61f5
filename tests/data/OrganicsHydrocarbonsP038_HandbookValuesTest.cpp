// The alkylnaphthalenes of zDefineOrganicsHydrocarbonsP038 against
// well-established values: one atmosphere at the boiling points, the
// liquid densities near 1 g/cm^3; the source's own deviation (the
// 1,4,5-trimethylnaphthalene's boiling point); and the supplied vapour
// pressures of sound trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/OrganicsHydrocarbonsP036_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::Cycloalkanes::handbook;

const Case CASES[] = {
    // 1-Isopropylnaphthalene boils at 268 C, 2-isopropylnaphthalene at
    // 268.2 C, 1,3,7-trimethylnaphthalene at 270 C, 2-n-butylnaphthalene
    // at 287 C; 2-isopropylnaphthalene's density 0.975 g/cm^3 at 293 K.
    {18037, "CC(C13H14)CC (1-isopropylnaphthalene)", VP, 1, -1, 541.15, 760, 0.015},
    {18038, "CC(C13H14)CC (2-isopropylnaphthalene)", VP, 1, -1, 541.35, 760, 0.01},
    {18040, "CC(C13H14)CC (1,3,7-trimethylnaphthalene)", VP, 1, -1, 543.15, 760, 0.01},
    {18043, "CC(C14H16)CC (2-n-butylnaphthalene)", VP, 1, -1, 560.15, 760, 0.01},
    {18038, "CC(C13H14)CC (2-isopropylnaphthalene)", RHO, 1, -1, 293.15, 0.975, 0.01},
    // The source's own: 1,4,5-trimethylnaphthalene's boiling point of 145 C
    // lies below its vapour-pressure range, which reaches one atmosphere at
    // 285 C, like its isomers near 270 C to 285 C.
    {18041, "CC(C13H14)CC (1,4,5-trimethylnaphthalene)", VP, 1, -1, 558.15, 760, 0.01},
};

}  // namespace

TEST(OrganicsHydrocarbonsP038_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(6, handbook().expectAgreeingUnsourced(CASES));
}

// The source's own: at the record's boiling point, 145 C, its vapour
// pressure is some 10 mm Hg, not one atmosphere.
TEST(OrganicsHydrocarbonsP038_HandbookValues, TheSourcesOwnBoilingPoint) {
  using namespace OrganicsHydrocarbonsTest;
  const Material& m = Cycloalkanes::run38().record(4);
  ASSERT_EQ(18041, m.getUniqueID());
  EXPECT_NEAR(418.15, m.getTbp(), 1e-9);
  const BlockOfData& vp = Cycloalkanes::run38().at(18041, P::VAPOR_PRESSURE, Liquids::LIQUID_PHASE);
  EXPECT_LT(valueAt(vp, P::VAPOR_PRESSURE, m.getTbp()), 20);
}

// The supplied vapour pressures rise with temperature and stay positive.
TEST(OrganicsHydrocarbonsP038_HandbookValues, SuppliedVapourPressuresRise) {
  const std::vector<long> records = {18038, 18039, 18040, 18041, 18042, 18043, 18044, 18045};
  handbook().expectTrend(VP, +1, 0, 1e4, {}, records);
  int supplied = 0;
  handbook().forEachSuppliedCurve({VP}, [&](const Material& m, int, int, int, const BlockOfData&) {
    for (long uid : records)
      if (m.getUniqueID() == uid) ++supplied;
  });
  EXPECT_EQ(8, supplied);
}
