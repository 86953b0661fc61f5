// Inconel 718SPF, 725 and 740 / 740H against handbook values of the alloys.
// Every curve of the class is its source's own.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP23_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

TEST(NiAlloysP23HandbookValues, ValuesAgreeWithTheHandbook) {
  static const NiAlloysTest::Alloys a(23, 23);
  NiAlloysHandbookAudit::expectCases(a.family(), NiAlloysHandbookP23::CASES);
}
