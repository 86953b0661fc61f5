// Inconel 751 against handbook values of the alloy or its class.  Every curve
// and value of the class is its source's own.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP25_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

TEST(NiAlloysP25HandbookValues, ValuesAgreeWithTheHandbook) {
  static const NiAlloysTest::Alloys a(25, 25);
  NiAlloysHandbookAudit::expectCases(a.family(), NiAlloysHandbookP25::CASES);
}
