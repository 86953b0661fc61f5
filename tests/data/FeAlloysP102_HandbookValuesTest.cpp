// 440A to Boehler N690 of zDefineFeAlloysP102 against handbook values of the
// grade or its class, the producers' own departures from them, and the
// supplied curves against plain physics over their range.
#include <gtest/gtest.h>

#include <cmath>

#include "data/FeAlloysP102_HandbookTable.h"
#include "data/HandbookCheckSupport.h"
#include "support/DataTestSupport.h"

namespace {

const HandbookCheck::Family& grades() {
  static const HandbookCheck::Family f({"zDefineFeAlloysP102"}, 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

}  // namespace

// Room temperature and one elevated temperature of the grades.
TEST(FeAlloysP102Handbook, ValuesAgreeWithTheHandbook) {
  if (!DataTest::isRegistered("zDefineFeAlloysP102")) GTEST_SKIP();
  int checked = 0;
  for (const HandbookCheck::Case& c : FeAlloysP102Handbook::CASES)
    if (grades().expectAgrees(c)) ++checked;
  EXPECT_EQ((int)(sizeof FeAlloysP102Handbook::CASES / sizeof FeAlloysP102Handbook::CASES[0]), checked);
}

// The sheets' single values that part from the handbook stay recorded as
// theirs: a corrected one fails here and goes back to the table above.
TEST(FeAlloysP102Handbook, ProducersOwnValuesAreRecorded) {
  if (!DataTest::isRegistered("zDefineFeAlloysP102")) GTEST_SKIP();
  for (const HandbookCheck::Case& c : FeAlloysP102Handbook::SOURCES_OWN) grades().expectSourcesOwn(c);
}

TEST(FeAlloysP102Handbook, SuppliedCurvesHaveSignAndTrend) {
  if (!DataTest::isRegistered("zDefineFeAlloysP102")) GTEST_SKIP();
  const HandbookCheck::Family& f = grades();
  f.expectNonNegative({DefinePropNames::DENSITY, DefinePropNames::ELASTIC_MODULUS, DefinePropNames::MTE,
                       DefinePropNames::CTE, DefinePropNames::THERMAL_CONDUCTIVITY, DefinePropNames::SPECIFIC_HEAT,
                       DefinePropNames::THERMAL_DIFFUSIVITY, DefinePropNames::ULTIMATE_TENSILE_STRENGTH,
                       DefinePropNames::PERCENT_ELONGATION, DefinePropNames::COMP_YIELD_STRENGTH});
  f.expectSteelTrends();
  f.expectTrend(DefinePropNames::ULTIMATE_TENSILE_STRENGTH, -1, 0.01, 1200);
  f.expectTrend(DefinePropNames::COMP_YIELD_STRENGTH, -1, 0.01, 1200);
  f.expectTrend(DefinePropNames::MTE, 1, 0.002, 1300);
  f.expectTrend(DefinePropNames::CTE, 1, 0.002, 1300);
  // below the Debye temperature and up to the ferrite's magnetic change a
  // hardened steel conducts more heat as it warms
  f.expectTrend(DefinePropNames::THERMAL_CONDUCTIVITY, 1, 0.002, 800);
  f.expectYieldBelowTensile();
}
