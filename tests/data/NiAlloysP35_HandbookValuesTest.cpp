// EP741NP, LSHR, Incoloy 807 and Incoloy 825 against handbook values of the
// alloys and their class, and their supplied curves against plain physics:
// expansion, conductivity, specific heat and diffusivity rising with
// temperature, density, moduli and strength falling, rupture and creep stress
// and fatigue strain falling with time and cycles.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP35_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(35, 35);
  return a.family();
}

}  // namespace

TEST(NiAlloysP35HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP35::CASES);
}

TEST(NiAlloysP35HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  const int sampled = NiAlloysTest::expectSuppliedTrends(
      alloys(), {P::THERMAL_CONDUCTIVITY, P::MTE, P::CTE, P::DL_L, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY},
      {P::DENSITY, P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::BULK_MODULUS, P::ULTIMATE_TENSILE_STRENGTH,
       P::YIELD_STRENGTH, P::STRESS_RUPTURE, P::CREEP_STRENGTH, P::FATIGUE_E_N_CURVE});
  EXPECT_EQ((5 + 4 + 3 + 4 + 2 + 3) + (4 + 3 + 1 + 1 + 6 + 4 + 17 + 10 + 4), sampled);
  alloys().expectYieldBelowTensile();
}
