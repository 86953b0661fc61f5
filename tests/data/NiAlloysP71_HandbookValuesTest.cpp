// Udimet 500 against handbook values of the alloy, and its supplied curves
// against plain physics: isochronous stress rising with strain, rupture,
// creep and fatigue strength falling with time and cycles, yield below the
// tensile strength.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP71_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(71, 71);
  return a.family();
}

}  // namespace

TEST(NiAlloysP71HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP71::CASES);
}

TEST(NiAlloysP71HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  EXPECT_EQ(159, NiAlloysTest::expectSuppliedTrends(
                     alloys(), {P::ISOCHRONOUS_CREEP},
                     {P::STRESS_RUPTURE, P::CREEP_STRENGTH, P::FATIGUE_S_N_CURVE, P::FATIGUE_E_N_CURVE}));
  alloys().expectYieldBelowTensile();
}
