// Inconel 693 against handbook values of the alloy or its class, at room
// temperature and one elevated temperature.  Every set of the class is its
// source's own.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP16_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

TEST(NiAlloysP16HandbookValues, ValuesAgreeWithTheHandbook) {
  static const NiAlloysTest::Alloys a(16, 16);
  NiAlloysHandbookAudit::expectCases(a.family(), NiAlloysHandbookP16::CASES);
}
