// Incoloy 890, 908, 925, 945 and 945X against handbook values of the alloys
// and their class, and their supplied curves against plain physics: expansion,
// conductivity and specific heat rising with temperature, density, moduli and
// strength falling, rupture stress and fatigue strength falling with time and
// cycles.  (Incoloy 945X's diffusivity follows its quoted specific heat, which
// peaks between 1033 K and 1144 K, so diffusivity is left out of the trends.)
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP36_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(36, 36);
  return a.family();
}

}  // namespace

TEST(NiAlloysP36HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP36::CASES);
}

TEST(NiAlloysP36HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  const int sampled = NiAlloysTest::expectSuppliedTrends(
      alloys(), {P::THERMAL_CONDUCTIVITY, P::MTE, P::CTE, P::DL_L, P::SPECIFIC_HEAT},
      {P::DENSITY, P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::BULK_MODULUS, P::ULTIMATE_TENSILE_STRENGTH,
       P::YIELD_STRENGTH, P::COMP_YIELD_STRENGTH, P::STRESS_RUPTURE, P::FATIGUE_S_N_CURVE});
  EXPECT_EQ((3 + 4 + 4 + 4 + 2) + (5 + 4 + 3 + 3 + 1 + 3 + 1 + 3 + 1), sampled);
  alloys().expectYieldBelowTensile();
}
