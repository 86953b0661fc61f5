// Inconel C-276 against handbook values of the alloy.  Its compressive
// stress-strain curves are checked by their own test.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP26_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

TEST(NiAlloysP26HandbookValues, ValuesAgreeWithTheHandbook) {
  static const NiAlloysTest::Alloys a(26, 26);
  NiAlloysHandbookAudit::expectCases(a.family(), NiAlloysHandbookP26::CASES);
}
