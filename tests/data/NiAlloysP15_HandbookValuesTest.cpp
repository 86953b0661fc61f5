// Inconel 625LCF, 686 and 690 against handbook values of the alloys, at room
// temperature and one elevated temperature.  Every curve of the class is its
// source's own: the audit records where a source departs from the handbook.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP15_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

TEST(NiAlloysP15HandbookValues, ValuesAgreeWithTheHandbook) {
  static const NiAlloysTest::Alloys a(15, 15);
  NiAlloysHandbookAudit::expectCases(a.family(), NiAlloysHandbookP15::CASES);
}
