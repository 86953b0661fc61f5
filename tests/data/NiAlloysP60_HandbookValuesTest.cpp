// Haynes 273 against handbook values of its class.  Every set is the
// report's own, so no supplied curve is sampled.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP60_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(60, 60);
  return a.family();
}

}  // namespace

TEST(NiAlloysP60HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP60::CASES);
}
