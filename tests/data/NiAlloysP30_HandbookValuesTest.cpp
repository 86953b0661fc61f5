// Inconel MA 758, MA 6000, MAR-M200 and MAR-M246 against handbook values of
// the alloys and their classes, and their supplied curves against plain
// physics: conductivity and specific heat rising with temperature, moduli
// falling, yield strength under the tensile strength, rupture stress and
// fatigue strength falling with time and cycles.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP30_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(30, 30);
  return a.family();
}

}  // namespace

TEST(NiAlloysP30HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP30::CASES);
}

TEST(NiAlloysP30HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  const int sampled =
      NiAlloysTest::expectSuppliedTrends(alloys(), {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::MTE, P::CTE, P::DL_L},
                                         {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::BULK_MODULUS, P::STRESS_RUPTURE,
                                          P::FATIGUE_S_N_CURVE, P::FATIGUE_E_N_CURVE, P::DENSITY});
  EXPECT_EQ(4 + 25 + 16 + 3, sampled);  // MA 758, MA 6000, MAR-M200, MAR-M246
  alloys().expectYieldBelowTensile();
}
