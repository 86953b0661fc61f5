// Inconel G-3 against handbook values of the alloy.  Every curve and value
// of the class is its source's own.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP27_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

TEST(NiAlloysP27HandbookValues, ValuesAgreeWithTheHandbook) {
  static const NiAlloysTest::Alloys a(27, 27);
  NiAlloysHandbookAudit::expectCases(a.family(), NiAlloysHandbookP27::CASES);
}
