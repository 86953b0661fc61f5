// Astroloy, B-1900, ChS88U and FGH96 against handbook values of the
// alloys, and their supplied curves against plain physics: rupture and
// strain-life curves falling with time and cycles, moduli falling with
// temperature, expansion rising, yield below the tensile strength.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP76_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(76, 76);
  return a.family();
}

}  // namespace

TEST(NiAlloysP76HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP76::CASES);
}

TEST(NiAlloysP76HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  EXPECT_EQ(14, NiAlloysTest::expectSuppliedTrends(alloys(), {P::DL_L},
                                                   {P::STRESS_RUPTURE, P::ELASTIC_MODULUS, P::FATIGUE_E_N_CURVE}));
  alloys().expectYieldBelowTensile();
}
