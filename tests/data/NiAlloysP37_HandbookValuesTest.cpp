// Nimonic 75 against handbook values of the alloy and its class, and its
// supplied curves against plain physics: expansion, conductivity, diffusivity
// and emissivity rising with temperature, density, modulus and strength
// falling, rupture stress falling with time and with the Larson-Miller
// parameter.  (The elongation has its trough near 973 K and is left out.)
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP37_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(37, 37);
  return a.family();
}

}  // namespace

TEST(NiAlloysP37HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP37::CASES);
}

TEST(NiAlloysP37HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  const int sampled = NiAlloysTest::expectSuppliedTrends(
      alloys(),
      {P::THERMAL_CONDUCTIVITY, P::MTE, P::CTE, P::DL_L, P::THERMAL_DIFFUSIVITY, P::HEMI_TOTAL_EMISSIVITY,
       P::NORMAL_TOTAL_EMISSIVITY},
      {P::DENSITY, P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::STRESS_RUPTURE});
  EXPECT_EQ((1 + 1 + 1 + 1 + 1 + 1 + 5) + (1 + 1 + 2 + 2 + 4 + 1 + 7), sampled);
  alloys().expectYieldBelowTensile();
}
