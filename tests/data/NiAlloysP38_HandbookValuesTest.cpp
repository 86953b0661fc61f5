// Nimonic 80A against handbook values of the alloy, and its supplied curves
// against plain physics: expansion, conductivity, specific heat and
// diffusivity rising with temperature, isochronous stress with strain;
// density, moduli and strength falling with temperature, creep and rupture
// stress and fatigue strength with time and cycles.  (The elongation has its
// trough between 973 K and 1073 K and is left out.)
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP38_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(38, 38);
  return a.family();
}

}  // namespace

TEST(NiAlloysP38HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP38::CASES);
}

TEST(NiAlloysP38HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  const int sampled = NiAlloysTest::expectSuppliedTrends(
      alloys(),
      {P::THERMAL_CONDUCTIVITY, P::MTE, P::CTE, P::DL_L, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY,
       P::ISOCHRONOUS_CREEP},
      {P::DENSITY, P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::BULK_MODULUS, P::ULTIMATE_TENSILE_STRENGTH,
       P::YIELD_STRENGTH, P::CREEP_STRENGTH, P::STRESS_RUPTURE, P::FATIGUE_S_N_CURVE});
  EXPECT_EQ((1 + 2 + 3 + 3 + 1 + 1 + 153) + (1 + 3 + 1 + 1 + 4 + 3 + 28 + 4 + 5), sampled);
  alloys().expectYieldBelowTensile();
}
