// Hastelloy X against handbook values of the alloy, and its supplied curves,
// the isochronous creep curves read from the creep-strength master curves,
// against plain physics: positive and rising with strain.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP28_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& hastelloyX() {
  static const NiAlloysTest::Alloys a(28, 28);
  return a.family();
}

}  // namespace

TEST(NiAlloysP28HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(hastelloyX(), NiAlloysHandbookP28::CASES);
}

TEST(NiAlloysP28HandbookValues, SuppliedCurvesRiseWithStrain) {
  EXPECT_EQ(129 + 131, NiAlloysTest::expectSuppliedTrends(hastelloyX(), {DefinePropNames::ISOCHRONOUS_CREEP}, {}));
}
