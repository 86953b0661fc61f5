// Hastelloy S against handbook values of the alloy, and every supplied curve
// against plain physics: isochronous creep rising with strain; strength,
// rupture and creep strength falling with temperature or time.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP54_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(54, 54);
  return a.family();
}

}  // namespace

TEST(NiAlloysP54HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP54::CASES);
}

TEST(NiAlloysP54HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  EXPECT_EQ(206, NiAlloysTest::expectSuppliedTrends(
                     alloys(), {P::ISOCHRONOUS_CREEP},
                     {P::YIELD_STRENGTH, P::ULTIMATE_TENSILE_STRENGTH, P::STRESS_RUPTURE, P::CREEP_STRENGTH}));
}
