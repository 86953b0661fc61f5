// The alloys of zDefineNiAlloysP83 against handbook values, and their
// supplied curves against plain physics: expansion, conductivity, specific
// heat and diffusivity rising, and density, modulus, tensile, yield and
// compressive yield strength, strain-life fatigue and rupture falling with
// temperature, cycles and time; yield below the tensile strength.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP83_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(83, 83);
  return a.family();
}

}  // namespace

TEST(NiAlloysP83HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP83::CASES);
}

TEST(NiAlloysP83HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  EXPECT_EQ(37, NiAlloysTest::expectSuppliedTrends(
                    alloys(), {P::DL_L, P::MTE, P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY},
                    {P::DENSITY, P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH,
                     P::COMP_YIELD_STRENGTH, P::FATIGUE_E_N_CURVE, P::STRESS_RUPTURE}));
  alloys().expectYieldBelowTensile();
}
