// Nimonic PK33 against handbook values of the alloy and its class, and its
// supplied isochronous creep curves against plain physics: stress rising with
// strain.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP43_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(43, 43);
  return a.family();
}

}  // namespace

TEST(NiAlloysP43HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP43::CASES);
}

TEST(NiAlloysP43HandbookValues, SuppliedCurvesKeepTheirTrends) {
  EXPECT_EQ(75 - 25, NiAlloysTest::expectSuppliedTrends(alloys(), {DefinePropNames::ISOCHRONOUS_CREEP}, {}));
}
