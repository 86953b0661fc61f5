// RGT-4, RGT-13, RR1000, SRR99, Supertherm and Tribaloy 700 against handbook
// values, and their supplied curves against plain physics: conductivity,
// specific heat, expansion and true stress rising, and modulus, density,
// tensile strength, rupture, creep and fatigue strength falling with
// temperature, time and cycles; yield below the tensile strength.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP80_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(80, 80);
  return a.family();
}

}  // namespace

TEST(NiAlloysP80HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP80::CASES);
}

TEST(NiAlloysP80HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  EXPECT_EQ(49, NiAlloysTest::expectSuppliedTrends(alloys(),
                                                   {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::MTE, P::CTE, P::DL_L,
                                                    P::THERMAL_DIFFUSIVITY, P::TRUE_STRESS_TRUE_STRAIN},
                                                   {P::STRESS_RUPTURE, P::CREEP_STRENGTH, P::FATIGUE_E_N_CURVE,
                                                    P::ELASTIC_MODULUS, P::DENSITY, P::ULTIMATE_TENSILE_STRENGTH}));
  alloys().expectYieldBelowTensile();
}
