// The 316LN-type stainless steels of zDefineFeAlloysP086 onwards against
// handbook values of the grade or its class, and their supplied curves
// against plain physics over their whole range.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SteelHandbookTableP086_P092.h"
#include "support/DataTestSupport.h"

namespace {

const HandbookCheck::Family& stainless316() {
  static const HandbookCheck::Family f = [] {
    const std::vector<std::string> classes = DataTest::registeredOnly(DataTest::range("zDefineFeAlloysP", 86, 92, 3));
    return HandbookCheck::Family(classes, 100, HandbookCheck::Family::BY_UNIQUE_ID);
  }();
  return f;
}

}  // namespace

// Room temperature and one elevated temperature of every grade.
TEST(SteelHandbookValuesP086_P092, ValuesAgreeWithTheHandbook) {
  int checked = 0, own = 0;
  for (const HandbookCheck::Case& c : SteelHandbookP086::CASES)
    if (c.source == HandbookCheck::Source::NONE) {
      if (stainless316().expectAgrees(c)) ++checked;
    } else {
      ++own;
    }
  EXPECT_EQ((int)(sizeof SteelHandbookP086::CASES / sizeof SteelHandbookP086::CASES[0]), checked + own);
}

// The rows where a source departs from the handbook, and says so.
TEST(SteelHandbookValuesP086_P092, DeviationsAreTheSourcesOwn) {
  for (const HandbookCheck::Case& c : SteelHandbookP086::CASES)
    if (c.source != HandbookCheck::Source::NONE) stainless316().expectSourcesOwn(c);
}

TEST(SteelHandbookValuesP086_P092, SuppliedCurvesHaveSignAndTrend) {
  const HandbookCheck::Family& f = stainless316();
  f.expectNonNegative({DefinePropNames::THERMAL_CONDUCTIVITY, DefinePropNames::DENSITY, DefinePropNames::SPECIFIC_HEAT,
                       DefinePropNames::THERMAL_DIFFUSIVITY, DefinePropNames::ELASTIC_MODULUS,
                       DefinePropNames::SHEAR_MODULUS, DefinePropNames::BULK_MODULUS,
                       DefinePropNames::POISSONS_RATIO, DefinePropNames::NORMAL_TOTAL_EMISSIVITY,
                       DefinePropNames::ULTIMATE_TENSILE_STRENGTH, DefinePropNames::YIELD_STRENGTH,
                       DefinePropNames::PERCENT_ELONGATION, DefinePropNames::FATIGUE_S_N_CURVE});
  f.expectSteelTrends();
  f.expectTrend(DefinePropNames::ULTIMATE_TENSILE_STRENGTH, -1, 0.01, 950);
  f.expectTrend(DefinePropNames::YIELD_STRENGTH, -1, 0.01, 950);
  f.expectYieldBelowTensile();
}
