// Haynes R-41 against handbook values of the alloy, and its supplied curves
// against plain physics: conductivity, specific heat, diffusivity and flow
// stress rising, moduli falling with temperature, isochronous stress rising
// with strain, rupture, creep and fatigue strength falling with time and
// cycles, yield below the tensile strength.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP65_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(65, 65);
  return a.family();
}

}  // namespace

TEST(NiAlloysP65HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP65::CASES);
}

TEST(NiAlloysP65HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  EXPECT_EQ(76, NiAlloysTest::expectSuppliedTrends(
                    alloys(),
                    {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY, P::TRUE_STRESS_TRUE_STRAIN,
                     P::ISOCHRONOUS_CREEP},
                    {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::BULK_MODULUS, P::COMP_YIELD_STRENGTH, P::STRESS_RUPTURE,
                     P::CREEP_STRENGTH, P::FATIGUE_S_N_CURVE}));
  alloys().expectYieldBelowTensile();
}
