// Rene 77 to Rene 90 against handbook values of the alloys and their class,
// and every supplied curve against plain physics: expansion, conductivity,
// specific heat, flow stress and isochronous creep rising with temperature or
// strain; density, modulus, strength, surface tension, fatigue and creep
// strength falling with temperature, cycles or time.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP44_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(44, 44);
  return a.family();
}

}  // namespace

TEST(NiAlloysP44HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP44::CASES);
}

// Rene 80's diffusivity is left out: it follows the quoted specific heat,
// which steepens just below 1000 K and flattens the diffusivity there; its
// class test checks it against conductivity, specific heat and density.
TEST(NiAlloysP44HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  EXPECT_EQ(35, NiAlloysTest::expectSuppliedTrends(alloys(),
                                                   {P::DL_L, P::MTE, P::CTE, P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT,
                                                    P::TRUE_STRESS_TRUE_STRAIN, P::ISOCHRONOUS_CREEP},
                                                   {P::DENSITY, P::ELASTIC_MODULUS, P::YIELD_STRENGTH,
                                                    P::FATIGUE_E_N_CURVE, P::CREEP_STRENGTH, P::SURFACE_TENSION}));
}
