// Inconel 625 against handbook values of the alloy, at room temperature and
// one elevated temperature, and its supplied curves against plain physics
// over their whole range.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP14_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

using P = DefinePropNames;

const HandbookCheck::Family& inconel625() {
  static const NiAlloysTest::Alloys a(14, 14);
  return a.family();
}

}  // namespace

TEST(NiAlloysP14HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(inconel625(), NiAlloysHandbookP14::CASES);
}

TEST(NiAlloysP14HandbookValues, SuppliedCurvesHaveSignAndTrend) {
  const HandbookCheck::Family& f = inconel625();
  // the instantaneous expansion coefficient is left out here: it follows the
  // quoted expansion, whose slope is slightly negative (-1e-8 /K) at 19 K
  f.expectNonNegative({P::DENSITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY, P::SHEAR_MODULUS, P::ELASTIC_MODULUS,
                       P::BULK_MODULUS, P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH,
                       P::COMP_YIELD_STRENGTH, P::PERCENT_ELONGATION, P::TRUE_STRESS_TRUE_STRAIN,
                       P::COMP_TRUE_STRESS_STRAIN, P::FATIGUE_S_N_CURVE, P::STRESS_RUPTURE, P::CREEP_STRENGTH,
                       P::ISOCHRONOUS_CREEP});
  for (int p : {P::DENSITY, P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::BULK_MODULUS}) f.expectTrend(p, -1, 0.0005, 1400);
  // the diffusivity is left out: below room temperature the specific heat
  // falls faster than the conductivity, so it dips to a minimum near 300 K
  for (int p : {P::SPECIFIC_HEAT, P::CTE}) f.expectTrend(p, 1, 0.002, 1400);
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::COMP_YIELD_STRENGTH}) f.expectTrend(p, -1, 0.002, 1500);
  // strain hardening, and the isochronous stress rising with the strain
  for (int p : {P::TRUE_STRESS_TRUE_STRAIN, P::ISOCHRONOUS_CREEP}) f.expectTrend(p, 1, 0.002, 1e10);
  // fatigue, rupture and creep strength fall with cycles and time
  for (int p : {P::FATIGUE_S_N_CURVE, P::STRESS_RUPTURE, P::CREEP_STRENGTH}) f.expectTrend(p, -1, 0.002, 1e10);
  f.expectYieldBelowTensile();
}
