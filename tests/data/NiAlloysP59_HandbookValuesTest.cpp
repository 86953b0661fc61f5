// Haynes 263 against handbook values of the alloy, and its supplied
// isochronous curves against plain physics: stress rising with strain.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP59_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(59, 59);
  return a.family();
}

}  // namespace

TEST(NiAlloysP59HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP59::CASES);
}

TEST(NiAlloysP59HandbookValues, SuppliedCurvesKeepTheirTrends) {
  EXPECT_EQ(60, NiAlloysTest::expectSuppliedTrends(alloys(), {DefinePropNames::ISOCHRONOUS_CREEP}, {}));
}
