// Haynes HR-224 against handbook values of the alloy, and its supplied curves
// against plain physics: conductivity rising with temperature, isochronous
// stress with strain, rupture and creep strength falling with time.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP63_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(63, 63);
  return a.family();
}

}  // namespace

TEST(NiAlloysP63HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP63::CASES);
}

TEST(NiAlloysP63HandbookValues, SuppliedCurvesKeepTheirTrends) {
  EXPECT_EQ(86, NiAlloysTest::expectSuppliedTrends(
                    alloys(), {DefinePropNames::THERMAL_CONDUCTIVITY, DefinePropNames::ISOCHRONOUS_CREEP},
                    {DefinePropNames::STRESS_RUPTURE, DefinePropNames::CREEP_STRENGTH}));
}
