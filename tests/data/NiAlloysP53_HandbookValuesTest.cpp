// Hastelloy N against handbook values of the alloy, and every supplied curve
// against plain physics: isochronous creep rising with strain; rupture and
// creep strength falling with time.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP53_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(53, 53);
  return a.family();
}

}  // namespace

TEST(NiAlloysP53HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP53::CASES);
}

TEST(NiAlloysP53HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  EXPECT_EQ(
      45, NiAlloysTest::expectSuppliedTrends(alloys(), {P::ISOCHRONOUS_CREEP}, {P::STRESS_RUPTURE, P::CREEP_STRENGTH}));
}
