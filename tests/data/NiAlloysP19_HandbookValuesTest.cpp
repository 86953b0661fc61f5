// Inconel 706 against handbook values of the alloy or its class, at room
// temperature and one elevated temperature.  Every curve of the class is its
// source's own.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP19_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

TEST(NiAlloysP19HandbookValues, ValuesAgreeWithTheHandbook) {
  static const NiAlloysTest::Alloys a(19, 19);
  NiAlloysHandbookAudit::expectCases(a.family(), NiAlloysHandbookP19::CASES);
}
