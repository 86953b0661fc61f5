// Haynes 230 against handbook values of the alloy, and every supplied curve
// against plain physics: isochronous creep rising with strain, rupture
// stress and fatigue strain range falling with life, the mended bulk modulus
// falling with temperature.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP57_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(57, 57);
  return a.family();
}

}  // namespace

TEST(NiAlloysP57HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP57::CASES);
}

TEST(NiAlloysP57HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  EXPECT_EQ(270 + 24 + 3 + 1,
            NiAlloysTest::expectSuppliedTrends(alloys(), {P::ISOCHRONOUS_CREEP},
                                               {P::STRESS_RUPTURE, P::FATIGUE_E_N_CURVE, P::BULK_MODULUS}));
}
