// Nimonic 81 and Nimonic 86 against handbook values of the alloys and their
// class.  The class supplies no set of its own, so the audit is the whole
// check.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP39_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(39, 39);
  return a.family();
}

}  // namespace

TEST(NiAlloysP39HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP39::CASES);
}
