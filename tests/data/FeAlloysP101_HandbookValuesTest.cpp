// 433, 434, 436S, 439 and 439HP of zDefineFeAlloysP101 against handbook
// values of the grade or its class, and their supplied curves against plain
// physics over their range.
#include <gtest/gtest.h>

#include <cmath>

#include "data/FeAlloysP101_HandbookTable.h"
#include "data/HandbookCheckSupport.h"
#include "support/DataTestSupport.h"

namespace {

const HandbookCheck::Family& grades() {
  static const HandbookCheck::Family f({"zDefineFeAlloysP101"}, 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

}  // namespace

// Room temperature and one elevated temperature of the grades.
TEST(FeAlloysP101Handbook, ValuesAgreeWithTheHandbook) {
  if (!DataTest::isRegistered("zDefineFeAlloysP101")) GTEST_SKIP();
  int checked = 0;
  for (const HandbookCheck::Case& c : FeAlloysP101Handbook::CASES)
    if (grades().expectAgrees(c)) ++checked;
  EXPECT_EQ((int)(sizeof FeAlloysP101Handbook::CASES / sizeof FeAlloysP101Handbook::CASES[0]), checked);
}

TEST(FeAlloysP101Handbook, SuppliedCurvesHaveSignAndTrend) {
  if (!DataTest::isRegistered("zDefineFeAlloysP101")) GTEST_SKIP();
  const HandbookCheck::Family& f = grades();
  f.expectNonNegative({DefinePropNames::DENSITY, DefinePropNames::ELASTIC_MODULUS, DefinePropNames::MTE,
                       DefinePropNames::CTE, DefinePropNames::ULTIMATE_TENSILE_STRENGTH,
                       DefinePropNames::YIELD_STRENGTH, DefinePropNames::PERCENT_ELONGATION,
                       DefinePropNames::TRUE_STRESS_TRUE_STRAIN, DefinePropNames::STRESS_RUPTURE,
                       DefinePropNames::FATIGUE_S_N_CURVE});
  f.expectSteelTrends();
  f.expectTrend(DefinePropNames::ULTIMATE_TENSILE_STRENGTH, -1, 0.01, 1200);
  f.expectTrend(DefinePropNames::YIELD_STRENGTH, -1, 0.01, 1200);
  f.expectTrend(DefinePropNames::MTE, 1, 0.002, 1300);
  f.expectTrend(DefinePropNames::CTE, 1, 0.002, 1300);
  f.expectYieldBelowTensile();
}

// Rupture and fatigue curves fall with time and cycles, stress-strain curves
// rise with strain, master curves fall with the Larson-Miller parameter.
TEST(FeAlloysP101Handbook, SuppliedTimeStrainAndCycleCurvesFollowTheirTrend) {
  if (!DataTest::isRegistered("zDefineFeAlloysP101")) GTEST_SKIP();
  int curves = 0;
  grades().forEachSuppliedCurve(
      {DefinePropNames::STRESS_RUPTURE, DefinePropNames::FATIGUE_S_N_CURVE, DefinePropNames::TRUE_STRESS_TRUE_STRAIN},
      [&](const Material& m, int p, int q, int r, const BlockOfData& d) {
        ++curves;
        const bool down = p != DefinePropNames::TRUE_STRESS_TRUE_STRAIN;
        HandbookCheck::Family::expectMonotone(m, p, q, r, d, down, 1e-6, NAN, true);
      });
  EXPECT_GE(curves, 5);
}
