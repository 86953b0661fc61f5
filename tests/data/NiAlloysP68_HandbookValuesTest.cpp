// IN-738 against handbook values of the cast alloy, and the isochronous
// curves the source leaves open against plain physics: stress rising with
// strain.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP68_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(68, 68);
  return a.family();
}

}  // namespace

TEST(NiAlloysP68HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP68::CASES);
}

TEST(NiAlloysP68HandbookValues, SuppliedCurvesKeepTheirTrends) {
  EXPECT_EQ(144, NiAlloysTest::expectSuppliedTrends(alloys(), {DefinePropNames::ISOCHRONOUS_CREEP}, {}));
}
