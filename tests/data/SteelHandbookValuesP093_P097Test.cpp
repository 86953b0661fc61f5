// The chromium and creep-resistant austenitic stainless steels of
// zDefineFeAlloysP093 onwards against handbook values of the grade or its
// class, and their supplied curves against plain physics over their range.
#include <gtest/gtest.h>

#include <cmath>

#include "data/HandbookCheckSupport.h"
#include "data/SteelHandbookTableP093_P097.h"
#include "support/DataTestSupport.h"

namespace {

const HandbookCheck::Family& chromiumSteels() {
  static const HandbookCheck::Family f = [] {
    const std::vector<std::string> classes = DataTest::registeredOnly(DataTest::range("zDefineFeAlloysP", 93, 97, 3));
    return HandbookCheck::Family(classes, 100, HandbookCheck::Family::BY_UNIQUE_ID);
  }();
  return f;
}

}  // namespace

// Room temperature and one elevated temperature of the grades (rows of
// classes not compiled in are skipped).
TEST(SteelHandbookValuesP093_P097, ValuesAgreeWithTheHandbook) {
  int checked = 0;
  for (const HandbookCheck::Case& c : SteelHandbookP093::CASES)
    if (c.source == HandbookCheck::Source::NONE && chromiumSteels().expectAgrees(c)) ++checked;
  EXPECT_GE(checked, 30);
}

// Where the handbook and the stored value part, the stored value is the
// source's own.
TEST(SteelHandbookValuesP093_P097, DeviationsAreTheSourcesOwn) {
  for (const HandbookCheck::Case& c : SteelHandbookP093::CASES)
    if (c.source != HandbookCheck::Source::NONE) chromiumSteels().expectSourcesOwn(c);
}

TEST(SteelHandbookValuesP093_P097, SuppliedCurvesHaveSignAndTrend) {
  const HandbookCheck::Family& f = chromiumSteels();
  f.expectNonNegative({DefinePropNames::THERMAL_CONDUCTIVITY, DefinePropNames::DENSITY, DefinePropNames::SPECIFIC_HEAT,
                       DefinePropNames::THERMAL_DIFFUSIVITY, DefinePropNames::ELASTIC_MODULUS,
                       DefinePropNames::BULK_MODULUS, DefinePropNames::HEMI_TOTAL_EMISSIVITY,
                       DefinePropNames::ULTIMATE_TENSILE_STRENGTH, DefinePropNames::YIELD_STRENGTH,
                       DefinePropNames::PERCENT_ELONGATION, DefinePropNames::TRUE_STRESS_TRUE_STRAIN,
                       DefinePropNames::COMP_TRUE_STRESS_STRAIN, DefinePropNames::STRESS_RUPTURE,
                       DefinePropNames::CREEP_STRENGTH, DefinePropNames::ISOCHRONOUS_CREEP,
                       DefinePropNames::FATIGUE_S_N_CURVE, DefinePropNames::CREEP_RATE});
  f.expectSteelTrends();
  f.expectTrend(DefinePropNames::ULTIMATE_TENSILE_STRENGTH, -1, 0.01, 1200);
  f.expectTrend(DefinePropNames::YIELD_STRENGTH, -1, 0.01, 1200);
  // chromium steels' conductivity rises to about 800 K, then flattens
  f.expectTrend(DefinePropNames::THERMAL_CONDUCTIVITY, 1, 0.002, 750);
  f.expectYieldBelowTensile();
}

// Rupture, creep-strength and fatigue curves fall with time or cycles;
// isochronous and stress-strain curves rise with strain up to their first
// inner breakpoint (hot compression softens after its peak).
TEST(SteelHandbookValuesP093_P097, SuppliedTimeAndStrainCurvesFollowTheirTrend) {
  const int falling[] = {DefinePropNames::STRESS_RUPTURE, DefinePropNames::CREEP_STRENGTH,
                         DefinePropNames::FATIGUE_S_N_CURVE};
  const int strain[] = {DefinePropNames::COMP_TRUE_STRESS_STRAIN, DefinePropNames::TRUE_STRESS_TRUE_STRAIN};
  chromiumSteels().forEachSuppliedCurve(
      {DefinePropNames::STRESS_RUPTURE, DefinePropNames::CREEP_STRENGTH, DefinePropNames::FATIGUE_S_N_CURVE,
       DefinePropNames::ISOCHRONOUS_CREEP, DefinePropNames::COMP_TRUE_STRESS_STRAIN,
       DefinePropNames::TRUE_STRESS_TRUE_STRAIN, DefinePropNames::CREEP_RATE},
      [&](const Material& m, int p, int q, int r, const BlockOfData& d) {
        bool down = false, upToPeak = false;
        for (int f : falling) down = down || f == p;
        for (int s : strain) upToPeak = upToPeak || s == p;
        const double hi = upToPeak && p == DefinePropNames::COMP_TRUE_STRESS_STRAIN ? d.getTemperature(1)
                                                                                   : d.getTemperature(d.getNumOfEqu());
        HandbookCheck::Family::expectMonotone(m, p, q, r, d, down, 0.001, hi);
      });
}
