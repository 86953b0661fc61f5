// The 12% chromium turbine steels and the ferritic type 430 of
// zDefineFeAlloysP098 onwards against handbook values of the grade or its
// class, and their supplied curves against plain physics over their range.
#include <gtest/gtest.h>

#include <cmath>

#include "data/FeAlloysP098_P100HandbookTable.h"
#include "data/HandbookCheckSupport.h"
#include "support/DataTestSupport.h"

namespace {

const HandbookCheck::Family& turbineSteels() {
  static const HandbookCheck::Family f = [] {
    const std::vector<std::string> classes = DataTest::registeredOnly(DataTest::range("zDefineFeAlloysP", 98, 100, 3));
    return HandbookCheck::Family(classes, 100, HandbookCheck::Family::BY_UNIQUE_ID);
  }();
  return f;
}

}  // namespace

// Room temperature and one elevated temperature of the grades.
TEST(FeAlloysP098_P100Handbook, ValuesAgreeWithTheHandbook) {
  int checked = 0;
  for (const HandbookCheck::Case& c : FeAlloysP098Handbook::CASES)
    if (c.source == HandbookCheck::Source::NONE && turbineSteels().expectAgrees(c)) ++checked;
  EXPECT_GE(checked, 35);
}

// Where the handbook and the stored value part, the stored value is the
// source's own.
TEST(FeAlloysP098_P100Handbook, DeviationsAreTheSourcesOwn) {
  for (const HandbookCheck::Case& c : FeAlloysP098Handbook::CASES)
    if (c.source != HandbookCheck::Source::NONE) turbineSteels().expectSourcesOwn(c);
}

TEST(FeAlloysP098_P100Handbook, SuppliedCurvesHaveSignAndTrend) {
  const HandbookCheck::Family& f = turbineSteels();
  f.expectNonNegative({DefinePropNames::THERMAL_CONDUCTIVITY, DefinePropNames::DENSITY, DefinePropNames::SPECIFIC_HEAT,
                       DefinePropNames::THERMAL_DIFFUSIVITY, DefinePropNames::ELASTIC_MODULUS,
                       DefinePropNames::SHEAR_MODULUS, DefinePropNames::BULK_MODULUS,
                       DefinePropNames::POISSONS_RATIO, DefinePropNames::MTE, DefinePropNames::CTE,
                       DefinePropNames::ULTIMATE_TENSILE_STRENGTH, DefinePropNames::YIELD_STRENGTH,
                       DefinePropNames::PERCENT_ELONGATION, DefinePropNames::TRUE_STRESS_TRUE_STRAIN,
                       DefinePropNames::STRESS_RUPTURE, DefinePropNames::CREEP_STRENGTH,
                       DefinePropNames::ISOCHRONOUS_CREEP, DefinePropNames::CREEP_RATE,
                       DefinePropNames::ELECTRICAL_RESISTIVITY, DefinePropNames::SURFACE_TENSION,
                       DefinePropNames::NORMAL_TOTAL_EMISSIVITY});
  f.expectSteelTrends();
  f.expectTrend(DefinePropNames::ULTIMATE_TENSILE_STRENGTH, -1, 0.01, 1200);
  f.expectTrend(DefinePropNames::YIELD_STRENGTH, -1, 0.01, 1200);
  // 431 (1007): the mean coefficient of the source's quoted expansion peaks
  // at 873 K and falls 0.65 % by 973 K; its mean-coefficient set follows it
  f.expectTrend(DefinePropNames::MTE, 1, 0.002, 1000, {1007});
  // 430's diffusivity turns up again past its magnetic specific-heat peak
  f.expectTrend(DefinePropNames::THERMAL_DIFFUSIVITY, -1, 0.01, 900);
  f.expectYieldBelowTensile();
}

// Rupture and creep-strength curves fall with time; isochronous curves rise
// with strain, creep-rate curves with the rate.  Master curves fall with the
// Larson-Miller parameter.
TEST(FeAlloysP098_P100Handbook, SuppliedTimeAndStrainCurvesFollowTheirTrend) {
  const int falling[] = {DefinePropNames::STRESS_RUPTURE, DefinePropNames::CREEP_STRENGTH};
  turbineSteels().forEachSuppliedCurve(
      {DefinePropNames::STRESS_RUPTURE, DefinePropNames::CREEP_STRENGTH, DefinePropNames::ISOCHRONOUS_CREEP,
       DefinePropNames::TRUE_STRESS_TRUE_STRAIN, DefinePropNames::CREEP_RATE},
      [&](const Material& m, int p, int q, int r, const BlockOfData& d) {
        bool down = false;
        for (int f : falling) down = down || f == p;
        HandbookCheck::Family::expectMonotone(m, p, q, r, d, down);
      });
}
