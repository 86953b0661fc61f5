// MAR-M247, CMSX-3 and CMSX-4 against handbook values of the alloys and their
// class, and their supplied curves against plain physics: conductivity and
// expansion rising with temperature (the diffusivity flattens where the gamma
// prime dissolves), moduli and density falling, flow stress rising with
// strain, yield strength under the tensile strength, rupture and creep stress
// and fatigue strength falling with time and cycles.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP31_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(31, 31);
  return a.family();
}

}  // namespace

TEST(NiAlloysP31HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP31::CASES);
}

TEST(NiAlloysP31HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  const int sampled = NiAlloysTest::expectSuppliedTrends(
      alloys(),
      {P::THERMAL_CONDUCTIVITY, P::MTE, P::CTE, P::DL_L, P::TRUE_STRESS_TRUE_STRAIN, P::COMP_TRUE_STRESS_STRAIN},
      {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::DENSITY, P::VISCOSITY, P::SURFACE_TENSION, P::STRESS_RUPTURE,
       P::CREEP_STRENGTH, P::FATIGUE_S_N_CURVE, P::FATIGUE_E_N_CURVE});
  EXPECT_EQ(8 + 1 + 49, sampled);  // MAR-M247, CMSX-3, CMSX-4
  alloys().expectYieldBelowTensile();
}
