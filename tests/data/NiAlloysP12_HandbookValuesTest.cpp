// Inconel 601 against handbook values of the alloy, at room temperature and
// one elevated temperature, and its supplied curves against plain physics
// over their whole range.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP12_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

using P = DefinePropNames;

const HandbookCheck::Family& inconel601() {
  static const NiAlloysTest::Alloys a(12, 12);
  return a.family();
}

}  // namespace

TEST(NiAlloysP12HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(inconel601(), NiAlloysHandbookP12::CASES);
}

TEST(NiAlloysP12HandbookValues, SuppliedCurvesHaveSignAndTrend) {
  const HandbookCheck::Family& f = inconel601();
  f.expectNonNegative({P::THERMAL_CONDUCTIVITY, P::DENSITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY, P::SHEAR_MODULUS,
                       P::ELASTIC_MODULUS, P::POISSONS_RATIO, P::MTE, P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH,
                       P::PERCENT_ELONGATION, P::FATIGUE_S_N_CURVE, P::FATIGUE_E_N_CURVE, P::STRESS_RUPTURE,
                       P::CREEP_STRENGTH, P::ISOCHRONOUS_CREEP});
  for (int p : {P::DENSITY, P::ELASTIC_MODULUS, P::SHEAR_MODULUS}) f.expectTrend(p, -1, 0.0005, 1400);
  for (int p : {P::MTE, P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY, P::POISSONS_RATIO})
    f.expectTrend(p, 1, 0.002, 1400);
  f.expectTrend(P::ULTIMATE_TENSILE_STRENGTH, -1, 0.002, 1500);
  f.expectTrend(P::YIELD_STRENGTH, -1, 0.002, 1500);
  // fatigue, rupture and creep strength fall with cycles and time; the
  // isochronous stress rises with the strain
  for (int p : {P::FATIGUE_S_N_CURVE, P::FATIGUE_E_N_CURVE, P::STRESS_RUPTURE, P::CREEP_STRENGTH})
    f.expectTrend(p, -1, 0.002, 1e10);
  f.expectTrend(P::ISOCHRONOUS_CREEP, 1, 0.002, 1e10);
  f.expectYieldBelowTensile();
}
