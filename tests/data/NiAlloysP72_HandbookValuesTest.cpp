// Udimet 520, 630 and 700 against handbook values of the alloys, and their
// supplied curves against plain physics: isochronous stress rising with
// strain, rupture, creep and fatigue strength falling with time and cycles,
// yield below the tensile strength.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP72_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(72, 72);
  return a.family();
}

}  // namespace

TEST(NiAlloysP72HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP72::CASES);
}

TEST(NiAlloysP72HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  EXPECT_EQ(41, NiAlloysTest::expectSuppliedTrends(alloys(), {P::ISOCHRONOUS_CREEP},
                                                   {P::STRESS_RUPTURE, P::CREEP_STRENGTH, P::FATIGUE_S_N_CURVE}));
  alloys().expectYieldBelowTensile();
}
