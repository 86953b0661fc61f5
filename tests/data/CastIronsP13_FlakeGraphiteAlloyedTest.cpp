// The last flake-graphite irons of the 1987 series (zDefineCastIronsP13):
// the ten records in load order with the microstructure in their material
// note and not in their sets' notes, the relations of the series, the one
// strength curve that breaks at 723.0 K, and segments that meet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CastIronsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace CastIronsTest;
using P = DefinePropNames;

const CastIrons& flakeGraphite() {
  static const CastIrons c(13, 13, 70, 10);
  return c;
}

constexpr long SB_IRON = 363;

}  // namespace

TEST(CastIronsP13, TenIronsFrom362To371KeepTheSeriesRelations) {
  const CastIrons& r = flakeGraphite();
  std::vector<long> ids;
  for (long uid = 362; uid <= 371; ++uid) ids.push_back(uid);
  expectRecordsInARow(r, ids);
  for (long uid : ids) {
    expectFlakeGraphiteSeries(r, uid, uid == SB_IRON ? 723.0 : 573.0);
    EXPECT_EQ("pearlitic microstructure", str(r.byId(uid).getMaterialNote())) << uid;
    for (int p : {P::DL_L, P::CTE, P::MTE, P::DENSITY, P::THERMAL_CONDUCTIVITY, P::ELASTIC_MODULUS,
                  P::ULTIMATE_TENSILE_STRENGTH})
      EXPECT_EQ(std::string::npos, str(r.at(uid, p, 0).getNote()).find("pearlitic microstructure")) << uid << "|" << p;
  }
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH;
  EXPECT_NEAR(221.86, valueAt(r.at(SB_IRON, UTS, 0), UTS, 293.0), 0.01);
  EXPECT_NEAR(351.63, valueAt(r.at(362, UTS, 0), UTS, 293.0), 0.01);
  EXPECT_EQ(valueAt(r.at(369, UTS, 0), UTS, 293.0), valueAt(r.at(369, UTS, 0), UTS, 570.0));
  // The Sb iron's composition is stored as written, "3. C" beside the
  // 3.9 C of its name.
  EXPECT_EQ("bal. Fe, 3. C, 1.98 Si, 1 Cr, 0.055 Sb, 0.71 Mn, 0.06 S, 0.03 P (wt %)",
            str(r.byId(364).getComposition()));
}

TEST(CastIronsP13, SegmentsMeetAtTheirBreakpoints) {
  const CastIrons& r = flakeGraphite();
  for (int i = 0; i < 10; ++i) expectSegmentsMeet(r.record(i), 1e-4);
}
