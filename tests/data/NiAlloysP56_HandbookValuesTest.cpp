// Haynes 214 against handbook values of the alloy, and every supplied curve
// against plain physics: isochronous creep rising with strain, the plate's
// tensile strength falling with temperature (its yield strength follows the
// quoted sheet's rise to an age-hardening peak and is left out).
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP56_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(56, 56);
  return a.family();
}

}  // namespace

TEST(NiAlloysP56HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP56::CASES);
}

TEST(NiAlloysP56HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  EXPECT_EQ(118, NiAlloysTest::expectSuppliedTrends(alloys(), {P::ISOCHRONOUS_CREEP}, {P::ULTIMATE_TENSILE_STRENGTH}));
}
