// Inconel 600 against handbook values of the alloy, at room temperature and
// one elevated temperature, and its supplied curves against plain physics
// over their whole range.
#include <gtest/gtest.h>

#include "data/NiAlloysHandbookTableP11.h"
#include "data/NiAlloysTestSupport.h"

namespace {

using HandbookCheck::Case;

// The catalog has to be static because the family handed out by reference comes from it and is
// used long after this function has returned.
const HandbookCheck::Family& inconel600() {
  static const NiAlloysTest::Alloys a(11, 11);
  return a.family();
}

}  // namespace

TEST(NiAlloysP11HandbookValues, ValuesAgreeWithTheHandbook) {
  // The counter guards against cases that are passed over in silence. A case without a special
  // source counts only if expectAgrees returns true, while one with a source counts as soon as its
  // own check has been called.
  int checked = 0;
  for (const Case& c : NiAlloysHandbookP11::CASES) {
    if (c.source == HandbookCheck::Source::NONE) {
      if (inconel600().expectAgrees(c)) ++checked;
    } else {
      inconel600().expectSourcesOwn(c);
      ++checked;
    }
  }
  // Dividing the two sizes gives the number of cases, which works only while CASES is a true array
  // and not a pointer. If one lookup returned false, the count would be one short and the test
  // would fail here, even if nothing was reported before.
  EXPECT_EQ((int)(sizeof NiAlloysHandbookP11::CASES / sizeof NiAlloysHandbookP11::CASES[0]), checked);
}

TEST(NiAlloysP11HandbookValues, SuppliedCurvesHaveSignAndTrend) {
  const HandbookCheck::Family& f = inconel600();
  // Only quantities that cannot be negative belong in this list. A length change relative to a
  // reference temperature, for instance, passes through zero there and would not fit.
  f.expectNonNegative({DefinePropNames::THERMAL_CONDUCTIVITY, DefinePropNames::DENSITY, DefinePropNames::SPECIFIC_HEAT,
                       DefinePropNames::THERMAL_DIFFUSIVITY, DefinePropNames::SHEAR_MODULUS,
                       DefinePropNames::BULK_MODULUS, DefinePropNames::POISSONS_RATIO, DefinePropNames::MTE,
                       DefinePropNames::ULTIMATE_TENSILE_STRENGTH, DefinePropNames::YIELD_STRENGTH,
                       DefinePropNames::PERCENT_ELONGATION, DefinePropNames::TRUE_STRESS_TRUE_STRAIN,
                       DefinePropNames::COMP_TRUE_STRESS_STRAIN, DefinePropNames::FATIGUE_S_N_CURVE,
                       DefinePropNames::FATIGUE_E_N_CURVE, DefinePropNames::STRESS_RUPTURE,
                       DefinePropNames::CREEP_STRENGTH, DefinePropNames::ISOCHRONOUS_CREEP,
                       DefinePropNames::HEMI_TOTAL_EMISSIVITY, DefinePropNames::NORMAL_TOTAL_EMISSIVITY});
  // The second argument is the expected direction, -1 for falling and 1 for rising. The last one
  // is 1400 for the properties that run over temperature and 1e10 for those below that run over
  // strain, cycles or time.
  f.expectTrend(DefinePropNames::DENSITY, -1, 0.0005, 1400);
  f.expectTrend(DefinePropNames::SHEAR_MODULUS, -1, 0.002, 1400);
  f.expectTrend(DefinePropNames::BULK_MODULUS, -1, 0.002, 1400);
  f.expectTrend(DefinePropNames::MTE, 1, 0.002, 1400);
  f.expectTrend(DefinePropNames::SPECIFIC_HEAT, 1, 0.002, 1400);
  f.expectTrend(DefinePropNames::THERMAL_CONDUCTIVITY, 1, 0.002, 1400);
  f.expectTrend(DefinePropNames::HEMI_TOTAL_EMISSIVITY, 1, 0.002, 1400);
  f.expectTrend(DefinePropNames::NORMAL_TOTAL_EMISSIVITY, 1, 0.002, 1400);
  f.expectTrend(DefinePropNames::ULTIMATE_TENSILE_STRENGTH, -1, 0.01, 1400);
  f.expectTrend(DefinePropNames::YIELD_STRENGTH, -1, 0.01, 1400);
  // flow stress rises with strain in tension; fatigue, rupture and creep
  // strength fall with cycles and time; isochronous stress rises with strain
  f.expectTrend(DefinePropNames::TRUE_STRESS_TRUE_STRAIN, 1, 0.002, 1e10);
  f.expectTrend(DefinePropNames::FATIGUE_S_N_CURVE, -1, 0.002, 1e10);
  f.expectTrend(DefinePropNames::FATIGUE_E_N_CURVE, -1, 0.002, 1e10);
  f.expectTrend(DefinePropNames::STRESS_RUPTURE, -1, 0.002, 1e10);
  f.expectTrend(DefinePropNames::CREEP_STRENGTH, -1, 0.002, 1e10);
  f.expectTrend(DefinePropNames::ISOCHRONOUS_CREEP, 1, 0.002, 1e10);
  // The trends look at one property at a time, so two falling strength curves could both pass and
  // still cross. This check compares the two with each other.
  f.expectYieldBelowTensile();
}
