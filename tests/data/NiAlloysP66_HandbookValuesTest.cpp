// IN-100 against handbook values of the cast alloy, and its supplied curves
// against plain physics: specific heat and isochronous stress rising, the
// modulus falling with temperature, rupture, creep and fatigue strength
// falling with time and cycles, yield below the tensile strength.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP66_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(66, 66);
  return a.family();
}

}  // namespace

TEST(NiAlloysP66HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP66::CASES);
}

TEST(NiAlloysP66HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  EXPECT_EQ(68, NiAlloysTest::expectSuppliedTrends(alloys(), {P::SPECIFIC_HEAT, P::ISOCHRONOUS_CREEP},
                                                   {P::ELASTIC_MODULUS, P::STRESS_RUPTURE, P::CREEP_STRENGTH,
                                                    P::FATIGUE_S_N_CURVE, P::FATIGUE_E_N_CURVE}));
  alloys().expectYieldBelowTensile();
}
