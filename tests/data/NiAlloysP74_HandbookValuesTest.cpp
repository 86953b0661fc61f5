// 718 Plus against handbook values of the alloy, and its supplied curves
// against plain physics: creep and strain-life curves falling with time and
// cycles, moduli falling with temperature, isochronous and flow stresses
// rising with strain, yield below the tensile strength.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP74_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(74, 74);
  return a.family();
}

}  // namespace

TEST(NiAlloysP74HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP74::CASES);
}

TEST(NiAlloysP74HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  EXPECT_EQ(52, NiAlloysTest::expectSuppliedTrends(
                    alloys(), {P::ISOCHRONOUS_CREEP, P::TRUE_STRESS_TRUE_STRAIN, P::DL_L},
                    {P::CREEP_STRENGTH, P::FATIGUE_E_N_CURVE, P::ELASTIC_MODULUS, P::SHEAR_MODULUS}));
  alloys().expectYieldBelowTensile();
}
