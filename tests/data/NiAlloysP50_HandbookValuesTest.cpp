// Nimonic 901 against handbook values of the alloy, and every supplied curve
// against plain physics: conductivity and isochronous creep rising with
// temperature or strain; density, modulus, yield strength, fatigue, rupture
// and creep strength falling with temperature, cycles or time.  Elongation,
// which passes through its trough near 1023 K, the diffusivity, which
// follows the quoted specific heat's ordering peak, and the expansion
// coefficients of the quoted dL/L are left out.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP50_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(50, 50);
  return a.family();
}

}  // namespace

TEST(NiAlloysP50HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP50::CASES);
}

TEST(NiAlloysP50HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  EXPECT_EQ(81,
            NiAlloysTest::expectSuppliedTrends(alloys(), {P::THERMAL_CONDUCTIVITY, P::ISOCHRONOUS_CREEP},
                                               {P::DENSITY, P::ELASTIC_MODULUS, P::YIELD_STRENGTH, P::FATIGUE_S_N_CURVE,
                                                P::FATIGUE_E_N_CURVE, P::STRESS_RUPTURE, P::CREEP_STRENGTH}));
}
