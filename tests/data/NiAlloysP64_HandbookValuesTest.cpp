// Haynes HR-235 against handbook values of the alloy.  Every curve of the
// class is the producer's own: none is supplied.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP64_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(64, 64);
  return a.family();
}

}  // namespace

TEST(NiAlloysP64HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP64::CASES);
}
