// Nimonic 263 against handbook values of the alloy, and every supplied curve
// against plain physics: conductivity and isochronous creep rising with
// temperature or strain; density, moduli, strength, rupture and
// creep strength falling with temperature or time.  Elongation, which passes
// through its trough near 800 C, Poisson's ratio and the expansion
// coefficients, whose mean and slope dip just above room temperature as the
// quoted dL/L of the forged billets does, are left out.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP49_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(49, 49);
  return a.family();
}

}  // namespace

TEST(NiAlloysP49HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP49::CASES);
}

TEST(NiAlloysP49HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  EXPECT_EQ(204, NiAlloysTest::expectSuppliedTrends(
                     alloys(), {P::THERMAL_CONDUCTIVITY, P::ISOCHRONOUS_CREEP},
                     {P::DENSITY, P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::BULK_MODULUS, P::YIELD_STRENGTH,
                      P::ULTIMATE_TENSILE_STRENGTH, P::STRESS_RUPTURE, P::CREEP_STRENGTH}));
}
