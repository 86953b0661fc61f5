// Haynes 282 against handbook values of the alloy, and its supplied curves
// against plain physics: flow and isochronous stress rising with strain,
// stress rising with the creep rate, rupture and creep strength falling
// with time.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP61_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(61, 61);
  return a.family();
}

}  // namespace

TEST(NiAlloysP61HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP61::CASES);
}

TEST(NiAlloysP61HandbookValues, SuppliedCurvesKeepTheirTrends) {
  EXPECT_EQ(188,
            NiAlloysTest::expectSuppliedTrends(alloys(),
                                               {DefinePropNames::TRUE_STRESS_TRUE_STRAIN,
                                                DefinePropNames::ISOCHRONOUS_CREEP, DefinePropNames::CREEP_RATE},
                                               {DefinePropNames::STRESS_RUPTURE, DefinePropNames::CREEP_STRENGTH}));
}
