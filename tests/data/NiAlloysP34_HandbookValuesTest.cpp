// CM 186 LC, DD6 and DS CM 247 LC against handbook values of the alloys and
// their class, and their supplied curves against plain physics: expansion and
// conductivity rising with temperature, density falling, flow stress rising
// with strain, yield strength under the tensile strength, rupture and creep
// stress and fatigue strength falling with time and cycles.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP34_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(34, 34);
  return a.family();
}

}  // namespace

TEST(NiAlloysP34HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP34::CASES);
}

TEST(NiAlloysP34HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  const int sampled = NiAlloysTest::expectSuppliedTrends(
      alloys(), {P::THERMAL_CONDUCTIVITY, P::MTE, P::CTE, P::DL_L, P::COMP_TRUE_STRESS_STRAIN, P::ISOCHRONOUS_CREEP},
      {P::DENSITY, P::STRESS_RUPTURE, P::CREEP_STRENGTH, P::FATIGUE_S_N_CURVE, P::FATIGUE_E_N_CURVE});
  EXPECT_EQ((5 + 4 + 3 + 5) + (1 + 8 + 36 + 1), sampled);  // CM 186 LC, DS CM 247 LC
  alloys().expectYieldBelowTensile();
}
