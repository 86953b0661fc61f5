// Rene 95 to Hastelloy A against handbook values of the alloys and their
// class, and every supplied curve against plain physics: expansion,
// conductivity, specific heat, diffusivity and isochronous creep rising with
// temperature or strain; density, modulus, strength, elongation, fatigue,
// rupture and creep strength falling with temperature, cycles or time.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP45_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(45, 45);
  return a.family();
}

}  // namespace

TEST(NiAlloysP45HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP45::CASES);
}

TEST(NiAlloysP45HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  EXPECT_EQ(
      30, NiAlloysTest::expectSuppliedTrends(
              alloys(),
              {P::MTE, P::CTE, P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY, P::ISOCHRONOUS_CREEP},
              {P::DENSITY, P::ELASTIC_MODULUS, P::YIELD_STRENGTH, P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION,
               P::FATIGUE_E_N_CURVE, P::STRESS_RUPTURE, P::CREEP_STRENGTH}));
}
