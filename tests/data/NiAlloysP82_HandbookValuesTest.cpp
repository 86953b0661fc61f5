// Waspaloy against handbook values, and its supplied curves against plain
// physics: expansion, conductivity, specific heat, diffusivity, the tension
// flow curves and the creep rate rising, and density, modulus, tensile and
// yield strength, fatigue, rupture and creep strength falling with
// temperature, cycles and time; yield below the tensile strength.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP82_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(82, 82);
  return a.family();
}

}  // namespace

TEST(NiAlloysP82HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP82::CASES);
}

TEST(NiAlloysP82HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  EXPECT_EQ(97, NiAlloysTest::expectSuppliedTrends(
                    alloys(),
                    {P::DL_L, P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY, P::MTE, P::CTE,
                     P::TRUE_STRESS_TRUE_STRAIN, P::CREEP_RATE},
                    {P::DENSITY, P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH,
                     P::FATIGUE_S_N_CURVE, P::FATIGUE_E_N_CURVE, P::STRESS_RUPTURE, P::CREEP_STRENGTH}));
  alloys().expectYieldBelowTensile();
}
