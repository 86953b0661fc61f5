// Hastelloy G-50 and HYBRID-BC1 against handbook values of the alloys, and
// every supplied curve against plain physics: expansion rising with
// temperature; density, modulus and strength falling with it.  Elongation
// is left out.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP52_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(52, 52);
  return a.family();
}

}  // namespace

TEST(NiAlloysP52HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP52::CASES);
}

TEST(NiAlloysP52HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  EXPECT_EQ(21, NiAlloysTest::expectSuppliedTrends(
                    alloys(), {P::MTE, P::CTE},
                    {P::DENSITY, P::ELASTIC_MODULUS, P::YIELD_STRENGTH, P::ULTIMATE_TENSILE_STRENGTH}));
}
