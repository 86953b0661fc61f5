// The tantalum-molybdenum alloys and Ta-2.5W of zDefineRefractoryAlloysP13:
// the seven records and their version codes, the Ta-Mo rupture lines on
// their master curves and creep-rate lines through their measured points,
// and Ta-2.5W's compressive curves and yield strengths, which follow the
// source's Zerilli-Armstrong law.
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/RefractoryAlloysTestSupport.h"

namespace {

using namespace RefractoryAlloysTest;
using P = DefinePropNames;

const Alloys& a() { return tantalumMolybdenumAlloys(); }

constexpr int Ta = 72, Mo = 41;
constexpr long TA_W = 2322;
const char* const TA_W_COMPO =
    "bal. Ta, 2.4 W, 0.0018 C, 0.0098 O, 0.001 N max, 0.0005 H max, 0.0005 H max, 0.033 Nb max (wt %)";

const std::vector<Row> ROWS = {
    {-1, "", "", Per::WT, {}, 0, 0, 0, 0},
    {18982, "Ta - 2.5 Mo (wt %)", "Ta", Per::WT, {{Ta, 0}, {Mo, 2.5}}, 0, 0, 5, 1},
    {18983, "Ta - 5 Mo (wt %)", "Ta", Per::WT, {{Ta, 0}, {Mo, 5}}, 0, 0, 5, 1},
    {18984, "Ta - 7.5 Mo (wt %)", "Ta", Per::WT, {{Ta, 0}, {Mo, 7.5}}, 0, 0, 2, 1},
    {18985, "Ta - 10 Mo (wt %)", "Ta", Per::WT, {{Ta, 0}, {Mo, 10}}, 0, 0, 2, 1},
    {-1, "", "", Per::WT, {}, 0, 0, 0, 0},
    {TA_W, "Ta - 2.5 W (wt %)", "Ta", Per::WT, {}, 3300, 3305, 41, 1, TA_W_COMPO},
};

TEST(RefractoryAlloysP13_TantalumMolybdenum, AppendsSevenRecordsAtTheIndex) {
  expectRecords(a(), ROWS);
  EXPECT_EQ("R05252", str(a().byId(TA_W).getMaterialStandard(MaterialStandardsEnums::MaterialStandardsTypes(0))));
  for (const Row& r : ROWS) {
    if (r.uid == -1) continue;
    DataTest::forEachDataSet(a().byId(r.uid), [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ(r.uid == TA_W ? "948" : "994", str(d.getAddEditHistoryVersionStr()))
          << r.uid << " " << p << " " << q << " " << o;
    });
  }
}

// The rupture lines of Ta-2.5Mo and Ta-5Mo lie on their master curves
// (ln stress linear in the parameter, so exactly); Ta-7.5Mo has only
// 3500 F, in orientation 0.  The creep-rate lines keep their points and
// pass within 5 % of them.
TEST(RefractoryAlloysP13_TantalumMolybdenum, RuptureAndCreepRates) {
  expectFamiliesFollowMasters(a(), {{18982, P::STRESS_RUPTURE, 0, 2, 11.1, 1755, 2200, 7, 1e-6},
                                    {18983, P::STRESS_RUPTURE, 0, 2, 9.6, 1755, 2200, 5, 1e-6}});
  EXPECT_EQ("tested at $$3500F$$", a().orientationLabel(18984, P::STRESS_RUPTURE, 0, 0));
  struct Rate {
    long uid;
    int orientation, points;
  };
  for (const Rate& r : {Rate{18982, 0, 3}, Rate{18982, 1, 4}, Rate{18983, 0, 2}, Rate{18983, 1, 2}, Rate{18984, 0, 2},
                        Rate{18985, 0, 2}}) {
    expectThroughMeasuredPoints(a(), r.uid, P::CREEP_RATE, 0, r.orientation, r.points, 0.05);
  }
}

// Ta-2.5W's compressive data follow the source's Zerilli-Armstrong law.
TEST(RefractoryAlloysP13_TantalumMolybdenum, CompressiveDataFollowTheLaw) {
  expectCompressiveDataFollow(a(), TA_W, ZerilliArmstrong{55, 1300, 0.00825, 0.000525});
}

}  // namespace
