// The CMSX alloys and PWA 1480 against handbook values of the alloys and
// their class, and their supplied curves against plain physics: conductivity
// and expansion rising with temperature, density falling, yield strength under
// the tensile strength, rupture stress and fatigue strength falling with time
// and cycles.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP32_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(32, 32);
  return a.family();
}

}  // namespace

TEST(NiAlloysP32HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP32::CASES);
}

TEST(NiAlloysP32HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  const int sampled =
      NiAlloysTest::expectSuppliedTrends(alloys(), {P::THERMAL_CONDUCTIVITY, P::MTE, P::CTE, P::DL_L},
                                         {P::ELASTIC_MODULUS, P::DENSITY, P::SURFACE_TENSION, P::STRESS_RUPTURE,
                                          P::FATIGUE_S_N_CURVE, P::FATIGUE_E_N_CURVE});
  EXPECT_EQ(7 + 6 + 4 + 8 + 14 + 8 + 13, sampled);  // CMSX-4 Plus, -6, -7, -8, -10, -486, PWA 1480
  alloys().expectYieldBelowTensile();
}
