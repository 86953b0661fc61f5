// AD730, AEREX 350, AF955 and Alloy 780 against handbook values of the
// alloys, and their supplied curves against plain physics: rupture falling
// with time, moduli and yield strength falling with temperature, expansion
// and flow stresses rising, yield below the tensile strength.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP75_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(75, 75);
  return a.family();
}

}  // namespace

TEST(NiAlloysP75HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP75::CASES);
}

TEST(NiAlloysP75HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  EXPECT_EQ(9, NiAlloysTest::expectSuppliedTrends(
                   alloys(), {P::TRUE_STRESS_TRUE_STRAIN, P::DL_L},
                   {P::STRESS_RUPTURE, P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::YIELD_STRENGTH}));
  alloys().expectYieldBelowTensile();
}
