// Nimonic 105 against handbook values of the alloy, and every supplied curve
// against plain physics: expansion, conductivity, specific heat, diffusivity
// rising with temperature and isochronous creep with strain; density,
// modulus, strength, rupture and creep strength falling with temperature or
// time.  Elongation, which passes through its trough near 800 C, and the
// flow curves, which rise to a peak, are left out.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP47_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(47, 47);
  return a.family();
}

}  // namespace

TEST(NiAlloysP47HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP47::CASES);
}

TEST(NiAlloysP47HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  EXPECT_EQ(
      61, NiAlloysTest::expectSuppliedTrends(
              alloys(),
              {P::MTE, P::CTE, P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY, P::ISOCHRONOUS_CREEP},
              {P::DENSITY, P::ELASTIC_MODULUS, P::YIELD_STRENGTH, P::ULTIMATE_TENSILE_STRENGTH, P::STRESS_RUPTURE,
               P::CREEP_STRENGTH}));
}
