// Unitemp AF2-1 DA against handbook values, and its supplied curves against
// plain physics: conductivity, expansion and isochronous stress rising, and
// density, tensile and yield strength, fatigue, rupture and creep strength
// falling with temperature, cycles and time; yield below the tensile
// strength.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP81_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(81, 81);
  return a.family();
}

}  // namespace

TEST(NiAlloysP81HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP81::CASES);
}

TEST(NiAlloysP81HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  EXPECT_EQ(43, NiAlloysTest::expectSuppliedTrends(
                    alloys(), {P::THERMAL_CONDUCTIVITY, P::MTE, P::ISOCHRONOUS_CREEP},
                    {P::DENSITY, P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::COMP_YIELD_STRENGTH,
                     P::FATIGUE_S_N_CURVE, P::STRESS_RUPTURE, P::CREEP_STRENGTH}));
  alloys().expectYieldBelowTensile();
}
