// IN-162 against handbook values of the cast alloy.  Every curve of the
// class is the source's own: none is supplied.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP67_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(67, 67);
  return a.family();
}

}  // namespace

TEST(NiAlloysP67HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP67::CASES);
}
