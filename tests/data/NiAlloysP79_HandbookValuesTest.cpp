// MC-102, MERL 76 and Pyromet alloy 860 against handbook values, and their
// supplied curves against plain physics: isochronous stress rising with
// strain, rupture, creep and fatigue strength falling with time and cycles,
// conductivity, specific heat and expansion rising and modulus, density and
// tensile strength falling with temperature, yield below the tensile
// strength.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP79_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(79, 79);
  return a.family();
}

}  // namespace

TEST(NiAlloysP79HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP79::CASES);
}

TEST(NiAlloysP79HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  EXPECT_EQ(43, NiAlloysTest::expectSuppliedTrends(
                    alloys(), {P::ISOCHRONOUS_CREEP, P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::MTE, P::CTE},
                    {P::STRESS_RUPTURE, P::CREEP_STRENGTH, P::FATIGUE_S_N_CURVE, P::FATIGUE_E_N_CURVE,
                     P::ELASTIC_MODULUS, P::DENSITY, P::ULTIMATE_TENSILE_STRENGTH}));
  alloys().expectYieldBelowTensile();
}
