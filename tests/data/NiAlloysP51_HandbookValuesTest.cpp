// Nimonic 942 to Hastelloy G-35 against handbook values of the alloys, and
// every supplied curve against plain physics: expansion, conductivity,
// specific heat and diffusivity rising with temperature; density, modulus
// and strength falling with it.  Elongation, which passes through the
// Nimonic alloys' trough, is left out.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP51_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(51, 51);
  return a.family();
}

}  // namespace

TEST(NiAlloysP51HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP51::CASES);
}

TEST(NiAlloysP51HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  EXPECT_EQ(41, NiAlloysTest::expectSuppliedTrends(
                    alloys(), {P::MTE, P::CTE, P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY},
                    {P::DENSITY, P::ELASTIC_MODULUS, P::YIELD_STRENGTH, P::ULTIMATE_TENSILE_STRENGTH}));
}
