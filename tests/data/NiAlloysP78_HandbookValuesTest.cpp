// M-252 against handbook values of the alloy, and its supplied curves
// against plain physics: isochronous stress rising with strain, rupture and
// creep strength falling with time, conductivity, specific heat and
// diffusivity rising and modulus and density falling with temperature, yield
// below the tensile strength.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP78_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(78, 78);
  return a.family();
}

}  // namespace

TEST(NiAlloysP78HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP78::CASES);
}

TEST(NiAlloysP78HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  EXPECT_EQ(54, NiAlloysTest::expectSuppliedTrends(
                    alloys(),
                    {P::ISOCHRONOUS_CREEP, P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY, P::CTE},
                    {P::STRESS_RUPTURE, P::CREEP_STRENGTH, P::ELASTIC_MODULUS, P::DENSITY, P::ULTIMATE_TENSILE_STRENGTH,
                     P::YIELD_STRENGTH}));
  alloys().expectYieldBelowTensile();
}
