// 441, 441 HP, 443, 444 and 446 of zDefineFeAlloysP103 against handbook values
// of the grade or its class, and their supplied curves against plain physics
// over their range.
#include <gtest/gtest.h>

#include <cmath>

#include "data/FeAlloysP103_HandbookTable.h"
#include "data/HandbookCheckSupport.h"
#include "support/DataTestSupport.h"

namespace {

const HandbookCheck::Family& grades() {
  static const HandbookCheck::Family f({"zDefineFeAlloysP103"}, 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

bool registered() { return DataTest::isRegistered("zDefineFeAlloysP103"); }

}  // namespace

// Room temperature and one elevated temperature of the grades.
TEST(FeAlloysP103Handbook, ValuesAgreeWithTheHandbook) {
  if (!registered()) GTEST_SKIP();
  int checked = 0, cases = 0;
  for (const HandbookCheck::Case& c : FeAlloysP103Handbook::CASES)
    if (c.source == HandbookCheck::Source::NONE) {
      ++cases;
      if (grades().expectAgrees(c)) ++checked;
    }
  EXPECT_EQ(cases, checked);
}

// Where the handbook and the stored value part, the stored value is the
// source's own.
TEST(FeAlloysP103Handbook, DeviationsAreTheSourcesOwn) {
  if (!registered()) GTEST_SKIP();
  for (const HandbookCheck::Case& c : FeAlloysP103Handbook::CASES)
    if (c.source != HandbookCheck::Source::NONE) grades().expectSourcesOwn(c);
}

TEST(FeAlloysP103Handbook, SuppliedCurvesHaveSignAndTrend) {
  if (!registered()) GTEST_SKIP();
  const HandbookCheck::Family& f = grades();
  f.expectNonNegative({DefinePropNames::THERMAL_CONDUCTIVITY, DefinePropNames::DENSITY, DefinePropNames::SPECIFIC_HEAT,
                       DefinePropNames::THERMAL_DIFFUSIVITY, DefinePropNames::ELASTIC_MODULUS,
                       DefinePropNames::SHEAR_MODULUS, DefinePropNames::BULK_MODULUS,
                       DefinePropNames::POISSONS_RATIO, DefinePropNames::MTE, DefinePropNames::CTE,
                       DefinePropNames::ULTIMATE_TENSILE_STRENGTH, DefinePropNames::YIELD_STRENGTH,
                       DefinePropNames::PERCENT_ELONGATION, DefinePropNames::TRUE_STRESS_TRUE_STRAIN,
                       DefinePropNames::STRESS_RUPTURE, DefinePropNames::CREEP_STRENGTH,
                       DefinePropNames::NORMAL_TOTAL_EMISSIVITY});
  f.expectSteelTrends();
  f.expectTrend(DefinePropNames::ULTIMATE_TENSILE_STRENGTH, -1, 0.01, 1200);
  f.expectTrend(DefinePropNames::YIELD_STRENGTH, -1, 0.01, 1200);
  f.expectTrend(DefinePropNames::THERMAL_CONDUCTIVITY, 1, 0.002, 1400);
  f.expectTrend(DefinePropNames::MTE, 1, 0.002, 1300);
  // 441 and 441 HP (1016, 1017): the slope of the source's quoted expansion
  // dips 0.9 % near 634 K; their coefficient set follows it
  f.expectTrend(DefinePropNames::CTE, 1, 0.002, 1300, {1016, 1017});
  // 446's diffusivity turns up again past its Curie minimum near 876 K
  f.expectTrend(DefinePropNames::THERMAL_DIFFUSIVITY, -1, 0.002, 876);
  f.expectTrend(DefinePropNames::NORMAL_TOTAL_EMISSIVITY, 1, 0.002, 1200);
  f.expectYieldBelowTensile();
}

// Rupture and creep-strength curves fall with time and their master curves
// with the Larson-Miller parameter; flow curves rise with strain.
TEST(FeAlloysP103Handbook, SuppliedTimeAndStrainCurvesFollowTheirTrend) {
  if (!registered()) GTEST_SKIP();
  int curves = 0;
  grades().forEachSuppliedCurve(
      {DefinePropNames::STRESS_RUPTURE, DefinePropNames::CREEP_STRENGTH, DefinePropNames::TRUE_STRESS_TRUE_STRAIN},
      [&](const Material& m, int p, int q, int r, const BlockOfData& d) {
        ++curves;
        const bool down = p != DefinePropNames::TRUE_STRESS_TRUE_STRAIN;
        const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
        const bool logX = lo > 0 && d.getEquationType() != 6 && hi / lo > 5;
        double last = 0;
        for (int k = 0; k <= 200; ++k) {
          const double x = logX ? lo * std::pow(hi / lo, k / 200.0) : lo + (hi - lo) * k / 200;
          const double v = DataChecker::value(d, p, x);
          EXPECT_GT(v, 0) << m.getFullName().text() << " " << p << " " << q << " " << r;
          if (k > 0 && (down ? v > last * 1.0001 : v < last * 0.9999)) {
            ADD_FAILURE() << m.getFullName().text() << " property " << p << " phase " << q << " orientation " << r
                          << ": " << v << " after " << last << " at " << x;
            break;
          }
          last = v;
        }
      });
  EXPECT_EQ(19, curves);  // 441's 1500 F line, 441 HP's three, 446's 3 + 7 + 5
}
