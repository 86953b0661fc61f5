// Nitinol, the weld metals and the nickel-cobalt alloys against handbook
// values, and their supplied curves against plain physics: expansion,
// conductivity, specific heat, diffusivity, flow stress and the stress at a
// creep rate rising, and tensile and yield strength, elongation, fatigue and
// surface tension falling; yield below the tensile strength.  Left out: the
// expansion coefficients of solid Ni-Ti, which follow the quoted density's
// slight dip near 400 K; its modulus, which softens towards the martensite
// start; and its resistivity on cooling with the premartensitic peak.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP84_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(84, 84);
  return a.family();
}

}  // namespace

TEST(NiAlloysP84HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP84::CASES);
}

TEST(NiAlloysP84HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  EXPECT_EQ(37,
            NiAlloysTest::expectSuppliedTrends(alloys(),
                                               {P::DL_L, P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT,
                                                P::THERMAL_DIFFUSIVITY, P::TRUE_STRESS_TRUE_STRAIN, P::CREEP_RATE},
                                               {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION,
                                                P::FATIGUE_S_N_CURVE, P::FATIGUE_E_N_CURVE, P::SURFACE_TENSION}));
  alloys().expectYieldBelowTensile();
}
