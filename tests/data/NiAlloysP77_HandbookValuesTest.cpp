// LEK94 and M-22 against handbook values of the alloys; every curve of the
// class is its source's own, and the yield strength lies below the tensile
// strength.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP77_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(77, 77);
  return a.family();
}

}  // namespace

TEST(NiAlloysP77HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP77::CASES);
  alloys().expectYieldBelowTensile();
}
