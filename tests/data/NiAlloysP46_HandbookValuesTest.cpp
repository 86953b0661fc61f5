// Hastelloy B to C-22 HS against handbook values of the grades and their
// class, and every supplied curve against plain physics: conductivity,
// specific heat, diffusivity, resistivity and emissivity rising with
// temperature; density, modulus, strength and fatigue strength falling with
// temperature or cycles.  The expansion coefficients are left out: they are
// the quoted dL/L's own, whose slope and mean dip slightly above room
// temperature for B-3 and C-4 (tested exact in the class test), and so is
// elongation, which passes through the nickel-molybdenum alloys' ductility
// trough and rises with temperature below room temperature.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP46_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(46, 46);
  return a.family();
}

}  // namespace

TEST(NiAlloysP46HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP46::CASES);
}

TEST(NiAlloysP46HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  EXPECT_EQ(56, NiAlloysTest::expectSuppliedTrends(alloys(),
                                                   {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY,
                                                    P::ELECTRICAL_RESISTIVITY, P::NORMAL_TOTAL_EMISSIVITY},
                                                   {P::DENSITY, P::ELASTIC_MODULUS, P::YIELD_STRENGTH,
                                                    P::ULTIMATE_TENSILE_STRENGTH, P::FATIGUE_S_N_CURVE}));
}
