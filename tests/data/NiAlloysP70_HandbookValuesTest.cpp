// IN-939, TMS-26, TMS-138A, TMW-4M3 and Udimet 400 against handbook values
// of the alloys, and their supplied curves against plain physics: flow
// stress rising with strain in the powder-bed and single-crystal curves,
// rupture and fatigue falling with time and cycles, yield below the tensile
// strength.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP70_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(70, 70);
  return a.family();
}

}  // namespace

TEST(NiAlloysP70HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP70::CASES);
}

TEST(NiAlloysP70HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  EXPECT_EQ(28, NiAlloysTest::expectSuppliedTrends(alloys(), {P::TRUE_STRESS_TRUE_STRAIN},
                                                   {P::STRESS_RUPTURE, P::FATIGUE_E_N_CURVE}));
  alloys().expectYieldBelowTensile();
}
