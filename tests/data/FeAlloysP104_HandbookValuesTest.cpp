// AM-350 of zDefineFeAlloysP104 against handbook values of the grade, and
// its supplied curves against plain physics over their range.
#include <gtest/gtest.h>

#include <cmath>

#include "data/FeAlloysP104_HandbookTable.h"
#include "data/HandbookCheckSupport.h"
#include "support/DataTestSupport.h"

namespace {

const HandbookCheck::Family& grades() {
  static const HandbookCheck::Family f({"zDefineFeAlloysP104"}, 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

}  // namespace

// Room temperature and one elevated temperature of the grade.
TEST(FeAlloysP104Handbook, ValuesAgreeWithTheHandbook) {
  if (!DataTest::isRegistered("zDefineFeAlloysP104")) GTEST_SKIP();
  int checked = 0;
  for (const HandbookCheck::Case& c : FeAlloysP104Handbook::CASES)
    if (grades().expectAgrees(c)) ++checked;
  EXPECT_EQ((int)(sizeof FeAlloysP104Handbook::CASES / sizeof FeAlloysP104Handbook::CASES[0]), checked);
}

TEST(FeAlloysP104Handbook, SuppliedCurvesHaveSignAndTrend) {
  if (!DataTest::isRegistered("zDefineFeAlloysP104")) GTEST_SKIP();
  const HandbookCheck::Family& f = grades();
  f.expectNonNegative({DefinePropNames::DENSITY, DefinePropNames::ELASTIC_MODULUS, DefinePropNames::SHEAR_MODULUS,
                       DefinePropNames::BULK_MODULUS, DefinePropNames::POISSONS_RATIO, DefinePropNames::MTE,
                       DefinePropNames::CTE, DefinePropNames::THERMAL_CONDUCTIVITY,
                       DefinePropNames::NORMAL_TOTAL_EMISSIVITY, DefinePropNames::ULTIMATE_TENSILE_STRENGTH,
                       DefinePropNames::YIELD_STRENGTH, DefinePropNames::COMP_YIELD_STRENGTH,
                       DefinePropNames::PERCENT_ELONGATION, DefinePropNames::TRUE_STRESS_TRUE_STRAIN,
                       DefinePropNames::CREEP_STRENGTH, DefinePropNames::ISOCHRONOUS_CREEP,
                       DefinePropNames::STRESS_RUPTURE, DefinePropNames::FATIGUE_S_N_CURVE, DefinePropNames::CREEP_RATE});
  f.expectSteelTrends();
  f.expectTrend(DefinePropNames::ULTIMATE_TENSILE_STRENGTH, -1, 0.01, 1200);
  f.expectTrend(DefinePropNames::YIELD_STRENGTH, -1, 0.01, 1200);
  f.expectTrend(DefinePropNames::COMP_YIELD_STRENGTH, -1, 0.01, 1200);
  f.expectTrend(DefinePropNames::THERMAL_CONDUCTIVITY, 1, 0.002, 800);
  f.expectTrend(DefinePropNames::NORMAL_TOTAL_EMISSIVITY, 1, 0.002, 1300);
  f.expectTrend(DefinePropNames::CTE, 1, 0.002, 1300);
  f.expectYieldBelowTensile();
}

// Rupture, creep-strength and fatigue curves fall with time and cycles,
// stress-strain, isochronous and creep-rate curves rise with strain and
// rate, master curves fall with the Larson-Miller parameter.
TEST(FeAlloysP104Handbook, SuppliedTimeStrainAndCycleCurvesFollowTheirTrend) {
  if (!DataTest::isRegistered("zDefineFeAlloysP104")) GTEST_SKIP();
  int curves = 0;
  grades().forEachSuppliedCurve(
      {DefinePropNames::STRESS_RUPTURE, DefinePropNames::CREEP_STRENGTH, DefinePropNames::FATIGUE_S_N_CURVE,
       DefinePropNames::TRUE_STRESS_TRUE_STRAIN, DefinePropNames::ISOCHRONOUS_CREEP, DefinePropNames::CREEP_RATE},
      [&](const Material& m, int p, int q, int r, const BlockOfData& d) {
        ++curves;
        // the quoted 0.1% creep master curve peaks just inside its range (at
        // P = 17.40): the 800 F line read off it rises by 0.01% at its start
        const double slack = p == DefinePropNames::CREEP_STRENGTH ? 2e-4 : 1e-6;
        const bool down = p == DefinePropNames::STRESS_RUPTURE || p == DefinePropNames::CREEP_STRENGTH ||
                          p == DefinePropNames::FATIGUE_S_N_CURVE;
        HandbookCheck::Family::expectMonotone(m, p, q, r, d, down, slack, NAN, p != DefinePropNames::ISOCHRONOUS_CREEP);
      });
  EXPECT_GE(curves, 50);
}
