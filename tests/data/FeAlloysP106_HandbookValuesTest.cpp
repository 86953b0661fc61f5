// 13-8 Mo PH of zDefineFeAlloysP106 against handbook values of the grade, and
// its supplied curves against plain physics over their range.
#include <gtest/gtest.h>

#include <cmath>

#include "data/FeAlloysP106_HandbookTable.h"
#include "data/HandbookCheckSupport.h"
#include "support/DataTestSupport.h"

namespace {

// The family is built on the first call and then shared by the tests below. Each test checks the
// registration before it calls this, so a skipped test never builds it.
const HandbookCheck::Family& grades() {
  static const HandbookCheck::Family f({"zDefineFeAlloysP106"}, 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

}  // namespace

// Room temperature and one elevated temperature of the grade.
TEST(FeAlloysP106Handbook, ValuesAgreeWithTheHandbook) {
  // GTEST_SKIP returns from the test body, so without the definition the test is reported as
  // skipped and the table is not read.
  if (!DataTest::isRegistered("zDefineFeAlloysP106")) GTEST_SKIP();
  int checked = 0;
  for (const HandbookCheck::Case& c : FeAlloysP106Handbook::CASES)
    if (grades().expectAgrees(c)) ++checked;
  // The expected count comes from the table itself, now 15 rows, so a new row needs no edit here.
  // A row for which expectAgrees returns false leaves the count short and fails the test.
  EXPECT_EQ((int)(sizeof FeAlloysP106Handbook::CASES / sizeof FeAlloysP106Handbook::CASES[0]), checked);
}

TEST(FeAlloysP106Handbook, SuppliedCurvesHaveSignAndTrend) {
  if (!DataTest::isRegistered("zDefineFeAlloysP106")) GTEST_SKIP();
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
  // The sign gives the direction over temperature: -1 for the strengths, which fall as the steel
  // gets hotter, 1 for conductivity, emissivity and expansion coefficient, which rise.
  f.expectTrend(DefinePropNames::ULTIMATE_TENSILE_STRENGTH, -1, 0.01, 1200);
  f.expectTrend(DefinePropNames::YIELD_STRENGTH, -1, 0.01, 1200);
  f.expectTrend(DefinePropNames::COMP_YIELD_STRENGTH, -1, 0.01, 1200);
  f.expectTrend(DefinePropNames::THERMAL_CONDUCTIVITY, 1, 0.002, 800);
  f.expectTrend(DefinePropNames::NORMAL_TOTAL_EMISSIVITY, 1, 0.002, 1300);
  f.expectTrend(DefinePropNames::CTE, 1, 0.002, 1300);
  f.expectYieldBelowTensile();
}

// Rupture, creep-strength and fatigue curves fall with time and cycles, the
// stress-strain curve rises with strain, master curves fall with the
// Larson-Miller parameter.
TEST(FeAlloysP106Handbook, SuppliedTimeStrainAndCycleCurvesFollowTheirTrend) {
  if (!DataTest::isRegistered("zDefineFeAlloysP106")) GTEST_SKIP();
  // Counts the curves visited, because the checks inside the callback would pass unnoticed if the
  // selection came back empty.
  int curves = 0;
  grades().forEachSuppliedCurve(
      {DefinePropNames::STRESS_RUPTURE, DefinePropNames::CREEP_STRENGTH, DefinePropNames::FATIGUE_S_N_CURVE,
       DefinePropNames::TRUE_STRESS_TRUE_STRAIN, DefinePropNames::FATIGUE_E_N_CURVE},
      [&](const Material& m, int p, int q, int r, const BlockOfData& d) {
        ++curves;
        // Of the five properties requested above, only the true stress-true strain curve makes
        // this false and is checked as rising. A falling property added to that list must be added
        // here too, or it would be tested in the wrong direction.
        const bool down = p == DefinePropNames::STRESS_RUPTURE || p == DefinePropNames::CREEP_STRENGTH ||
                          p == DefinePropNames::FATIGUE_S_N_CURVE || p == DefinePropNames::FATIGUE_E_N_CURVE;
        HandbookCheck::Family::expectMonotone(m, p, q, r, d, down, 1e-6, NAN, true);
      });
  EXPECT_GE(curves, 10);
}
