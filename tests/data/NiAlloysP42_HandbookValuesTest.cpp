// Nimonic PE16 against handbook values of the alloy and its class, and its
// supplied isochronous creep curves against plain physics: stress rising with
// strain.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP42_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(42, 42);
  return a.family();
}

}  // namespace

TEST(NiAlloysP42HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP42::CASES);
}

TEST(NiAlloysP42HandbookValues, SuppliedCurvesKeepTheirTrends) {
  EXPECT_EQ(154 - 15, NiAlloysTest::expectSuppliedTrends(alloys(), {DefinePropNames::ISOCHRONOUS_CREEP}, {}));
}
