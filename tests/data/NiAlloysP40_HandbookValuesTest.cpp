// Nimonic 90 against handbook values of the alloy, and its supplied
// isochronous creep curves against plain physics: stress rising with strain.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP40_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(40, 40);
  return a.family();
}

}  // namespace

TEST(NiAlloysP40HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP40::CASES);
}

TEST(NiAlloysP40HandbookValues, SuppliedCurvesKeepTheirTrends) {
  EXPECT_EQ(29, NiAlloysTest::expectSuppliedTrends(alloys(), {DefinePropNames::ISOCHRONOUS_CREEP}, {}));
}
