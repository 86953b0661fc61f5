// The potassium borate and carbonate melts of zDefine2SaltMixP233 on
// against well-established molten-salt values: each carbonate melt's
// density at both ends of its range against the molar volumes of molten
// K2CO3 and the lithium halide added, the borate melts' viscosity against
// the correlations' own line for 96 mol % K2B4O7 that the others were
// supplied from, and every supplied curve sampled over its range for its
// sign and its trend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P233_Support.h"

using namespace SaltMix2P233Test;

namespace {

/// The classes of these melts registered so far, in part order; those
/// still to come join once they land.
const std::vector<std::string>& landedParts() {
  static const std::vector<std::string> names = DataTest::registeredOnly(classNames(233, 241));
  return names;
}

struct Audit : CarbonateMeltAudit {
  Audit() : CarbonateMeltAudit(landedParts()) {
    // The correlations' 10 mol % K2CO3 - LiCl melt lies 5.0 % (1030 K) to
    // 5.1 % (1070 K) below the molar volumes added; within 6 %.  The melts
    // supplied from it up to 90 mol % K2CO3 lie 4.4 % to 0.6 % below, the
    // excess shrinking with the LiCl left; within 5 %.
    densityAgainstVolumesAdded(5121, 0.06);
    for (long uid : {5122, 5123, 5124, 5125, 5126, 5127, 5128, 5129}) densityAgainstVolumesAdded(uid, 0.05);
    // The correlations' 20 mol % K2CO3 - LiF melt lies 2.8 % to 2.9 %
    // below the molar volumes added, that of 60 mol % 2.6 % to 2.9 %; the
    // melts between, supplied from both, as far; within 4 %.
    for (long uid : {5130, 5131, 5132, 5133}) densityAgainstVolumesAdded(uid, 0.04);
  }
};

const Audit& audit() {
  static const Audit a;
  return a;
}

}  // namespace

TEST(SaltMix2P233HandbookValues, TheMeltsAgreeWithTheHandbooks) {
  ASSERT_FALSE(landedParts().empty());
  EXPECT_GE(audit().cases.size(), 4u);
  for (const HandbookCheck::Case& c : audit().cases) EXPECT_TRUE(audit().check.expectAgrees(c)) << c.name;
}

// The correlations give the potassium tetraborate melt with 4 mol % NiO,
// a glass-forming borate, at 7.7 mPa s near 1123 K, well above the alkali
// halide melts' class (kept as quoted, a source's own deviation of the
// family's audit); the melts with less nickel oxide were supplied from
// that line, each within 10 % of it over the whole range.
TEST(SaltMix2P233HandbookValues, TheBorateMeltsFollowTheQuotedLine) {
  const Mixtures& run = audit().run;
  if (!audit().find(8821)) GTEST_SKIP() << "the borate melts have not landed";
  const BlockOfData& quoted = run.at(8821, VIS, LIQUID);
  for (long uid : {8822, 8823, 8824}) {
    const BlockOfData& d = run.at(uid, VIS, LIQUID);
    for (int k = 0; k <= 10; ++k) {
      const double T = low(d) + (high(d) - low(d)) * k / 10;
      const double q = valueAt(quoted, VIS, T);
      EXPECT_NEAR(q, valueAt(d, VIS, T), 0.10 * q) << uid << " at " << T << " K";
    }
  }
}

// Every supplied curve keeps its sign and runs as a melt's does: the
// density and viscosity fall with temperature, dL/L rises from 0 at its
// lower end, the coefficients are positive and rise.
TEST(SaltMix2P233HandbookValues, TheSuppliedCurvesRunAsAMeltsDoes) {
  const HandbookCheck::Family& check = audit().check;
  check.expectNonNegative({RHO, MTE, CTE, VIS});
  for (int p : {RHO, VIS}) check.expectTrend(p, -1, 0, 1e9);
  for (int p : {DLL, MTE, CTE}) check.expectTrend(p, 1, 0, 1e9);
}
