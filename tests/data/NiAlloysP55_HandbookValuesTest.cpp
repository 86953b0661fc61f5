// Hastelloy W and Haynes 75 against handbook values of the alloys, and every
// supplied curve against plain physics: expansion rising with temperature,
// density and strength falling with it; elongation, which rises at high
// temperature, is left out.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP55_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(55, 55);
  return a.family();
}

}  // namespace

TEST(NiAlloysP55HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP55::CASES);
}

TEST(NiAlloysP55HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  EXPECT_EQ(5, NiAlloysTest::expectSuppliedTrends(alloys(), {P::MTE, P::CTE},
                                                  {P::DENSITY, P::YIELD_STRENGTH, P::ULTIMATE_TENSILE_STRENGTH}));
}
