// Nimonic 115 against handbook values of the alloy, and every supplied curve
// against plain physics: expansion and conductivity rising with
// temperature; density, modulus, tensile strength and rupture strength
// falling with temperature or time.  Elongation, which passes through its
// trough near 1000 K, is left out.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP48_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(48, 48);
  return a.family();
}

}  // namespace

TEST(NiAlloysP48HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP48::CASES);
}

TEST(NiAlloysP48HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  EXPECT_EQ(10, NiAlloysTest::expectSuppliedTrends(
                    alloys(), {P::MTE, P::CTE, P::THERMAL_CONDUCTIVITY},
                    {P::DENSITY, P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH, P::STRESS_RUPTURE}));
}
