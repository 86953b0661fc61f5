// Inconel 603XL and Inconel 617 against handbook values of the alloys, at
// room temperature and one elevated temperature, and their supplied curves
// against plain physics over their whole range.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP13_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

using P = DefinePropNames;

const HandbookCheck::Family& inconel603XLAnd617() {
  static const NiAlloysTest::Alloys a(13, 13);
  return a.family();
}

}  // namespace

TEST(NiAlloysP13HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(inconel603XLAnd617(), NiAlloysHandbookP13::CASES);
}

TEST(NiAlloysP13HandbookValues, SuppliedCurvesHaveSignAndTrend) {
  const HandbookCheck::Family& f = inconel603XLAnd617();
  f.expectNonNegative({P::THERMAL_CONDUCTIVITY, P::DENSITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY, P::SHEAR_MODULUS,
                       P::ELASTIC_MODULUS, P::POISSONS_RATIO, P::MTE, P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH,
                       P::PERCENT_ELONGATION, P::FATIGUE_S_N_CURVE, P::FATIGUE_E_N_CURVE, P::STRESS_RUPTURE,
                       P::CREEP_STRENGTH, P::COMP_YIELD_STRENGTH, P::TRUE_STRESS_TRUE_STRAIN,
                       P::BULK_MODULUS});
  for (int p : {P::DENSITY, P::ELASTIC_MODULUS, P::SHEAR_MODULUS}) f.expectTrend(p, -1, 0.0005, 1400);
  for (int p : {P::MTE, P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY, P::POISSONS_RATIO}) f.expectTrend(p, 1, 0.002, 1400);
  f.expectTrend(P::BULK_MODULUS, -1, 0.002, 1400);
  // Inconel 603XL's diffusivity follows its quoted specific heat, which
  // bends up between 773 K and 873 K: the diffusivity dips there
  f.expectTrend(P::THERMAL_DIFFUSIVITY, 1, 0.002, 1400, {1858});
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::COMP_YIELD_STRENGTH}) f.expectTrend(p, -1, 0.002, 1500);
  f.expectTrend(P::TRUE_STRESS_TRUE_STRAIN, 1, 0.002, 1e10);
  // fatigue, rupture and creep strength fall with cycles and time
  for (int p : {P::FATIGUE_S_N_CURVE, P::FATIGUE_E_N_CURVE, P::STRESS_RUPTURE, P::CREEP_STRENGTH})
    f.expectTrend(p, -1, 0.002, 1e10);
  f.expectYieldBelowTensile();
}
