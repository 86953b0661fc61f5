// PWA 1484, PWA 1489 and GTD111 DS against handbook values of the alloys and
// their class, and their supplied curves against plain physics: expansion,
// specific heat and conductivity rising with temperature, moduli and density
// falling, flow stress rising with strain, yield strength under the tensile
// strength, creep and rupture stress and fatigue strength falling with time
// and cycles.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP33_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(33, 33);
  return a.family();
}

}  // namespace

TEST(NiAlloysP33HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP33::CASES);
}

TEST(NiAlloysP33HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  const int sampled =
      NiAlloysTest::expectSuppliedTrends(alloys(),
                                         {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::MTE, P::CTE, P::DL_L,
                                          P::TRUE_STRESS_TRUE_STRAIN, P::ISOCHRONOUS_CREEP},
                                         {P::ELASTIC_MODULUS, P::DENSITY, P::STRESS_RUPTURE, P::CREEP_STRENGTH,
                                          P::FATIGUE_S_N_CURVE, P::FATIGUE_E_N_CURVE});
  EXPECT_EQ(2 + 6 + 2 + 23 + 20 + 2 + (6 + 2 + 6), sampled);  // PWA 1484 by property, PWA 1489, GTD111 DS
  alloys().expectYieldBelowTensile();
}
