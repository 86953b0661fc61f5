// Haynes HR-120 and HR-160 against handbook values of the alloys, and their
// supplied curves against plain physics: conductivity and specific heat
// rising with temperature, the modulus and the density falling.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP62_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(62, 62);
  return a.family();
}

}  // namespace

TEST(NiAlloysP62HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP62::CASES);
}

TEST(NiAlloysP62HandbookValues, SuppliedCurvesKeepTheirTrends) {
  EXPECT_EQ(6, NiAlloysTest::expectSuppliedTrends(
                   alloys(), {DefinePropNames::THERMAL_CONDUCTIVITY, DefinePropNames::SPECIFIC_HEAT},
                   {DefinePropNames::ELASTIC_MODULUS, DefinePropNames::DENSITY}));
}
