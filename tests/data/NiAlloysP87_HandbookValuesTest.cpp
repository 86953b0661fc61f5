// The last nickel alloys against handbook values, and their supplied curves
// against plain physics: expansion and elongation rising, density, tensile
// and yield strength falling; yield below the tensile strength.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP87_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(87, 87);
  return a.family();
}

}  // namespace

TEST(NiAlloysP87HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP87::CASES);
}

TEST(NiAlloysP87HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  EXPECT_EQ(67, NiAlloysTest::expectSuppliedTrends(alloys(), {P::DL_L, P::CTE, P::MTE, P::PERCENT_ELONGATION},
                                                   {P::DENSITY, P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH}));
  alloys().expectYieldBelowTensile();
}
