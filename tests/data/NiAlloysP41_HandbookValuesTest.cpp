// Nimonic 91, 95, 100 and 101 against handbook values of the alloys and their
// class.  The class supplies no set of its own, so the audit is the whole
// check.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP41_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(41, 41);
  return a.family();
}

}  // namespace

TEST(NiAlloysP41HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP41::CASES);
}
