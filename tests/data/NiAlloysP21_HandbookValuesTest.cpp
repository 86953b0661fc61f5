// Inconel 713LC against handbook values of the alloy or of Inconel 713C,
// whose physical data it repeats.  Every curve of the class is its source's own.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP21_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

TEST(NiAlloysP21HandbookValues, ValuesAgreeWithTheHandbook) {
  static const NiAlloysTest::Alloys a(21, 21);
  NiAlloysHandbookAudit::expectCases(a.family(), NiAlloysHandbookP21::CASES);
}
