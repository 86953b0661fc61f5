// Udimet 710, 720, 720LI and D-979 against handbook values of the alloys,
// and their supplied curves against plain physics: rupture, creep, stress-
// and strain-life curves falling with time and cycles, tensile strength and
// yield strength falling with temperature, yield below the tensile strength.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP73_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(73, 73);
  return a.family();
}

}  // namespace

TEST(NiAlloysP73HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP73::CASES);
}

TEST(NiAlloysP73HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  EXPECT_EQ(56, NiAlloysTest::expectSuppliedTrends(
                    alloys(), {P::TRUE_STRESS_TRUE_STRAIN, P::DL_L},
                    {P::STRESS_RUPTURE, P::CREEP_STRENGTH, P::FATIGUE_S_N_CURVE, P::FATIGUE_E_N_CURVE,
                     P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::COMP_YIELD_STRENGTH, P::ELASTIC_MODULUS}));
  alloys().expectYieldBelowTensile();
}
