// Inconel MA 754 against handbook values of the alloy and its class, and its
// supplied curves against plain physics: conductivity and specific heat
// rising with temperature, modulus and strength falling, yield strength under
// the tensile strength, flow and creep stresses rising with strain and with
// creep rate, rupture stress and fatigue strain falling with time and cycles.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP29_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& inconelMA754() {
  static const NiAlloysTest::Alloys a(29, 29);
  return a.family();
}

}  // namespace

TEST(NiAlloysP29HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(inconelMA754(), NiAlloysHandbookP29::CASES);
}

TEST(NiAlloysP29HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  const int sampled = NiAlloysTest::expectSuppliedTrends(
      inconelMA754(),
      {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::MTE, P::TRUE_STRESS_TRUE_STRAIN, P::COMP_TRUE_STRESS_STRAIN,
       P::CREEP_RATE},
      {P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH, P::STRESS_RUPTURE, P::FATIGUE_E_N_CURVE, P::DENSITY});
  EXPECT_EQ(1 + 1 + 2 + 2 + 1 + 1 + 59 + 6 + 5 + 8 + 1, sampled);
  inconelMA754().expectYieldBelowTensile();
}
