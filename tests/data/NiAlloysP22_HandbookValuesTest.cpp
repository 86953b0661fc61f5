// Inconel 718 against handbook values of the alloy, and its supplied curves
// against plain physics: tensile curves positive and the yield strength
// under the tensile strength, emissivities between 0 and 1, and the supplied
// work-hardening and additively manufactured stress-strain curves rising
// with strain.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP22_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& inconel718() {
  static const NiAlloysTest::Alloys a(22, 22);
  return a.family();
}

}  // namespace

TEST(NiAlloysP22HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(inconel718(), NiAlloysHandbookP22::CASES);
}

TEST(NiAlloysP22HandbookValues, SuppliedTensileAndEmissivitySets) {
  using P = DefinePropNames;
  inconel718().expectNonNegative({P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION, P::SHEAR_MODULUS,
                                  P::POISSONS_RATIO, P::BULK_MODULUS, P::HEMI_TOTAL_EMISSIVITY, P::SPECIFIC_HEAT,
                                  P::COMP_TRUE_STRESS_STRAIN});
  inconel718().expectTrend(P::ULTIMATE_TENSILE_STRENGTH, -1, 0.01, 1400);
  inconel718().expectYieldBelowTensile();
  inconel718().forEachSuppliedCurve({P::HEMI_TOTAL_EMISSIVITY}, [](const Material&, int p, int q, int r, const BlockOfData& d) {
    for (int k = 0; k <= 20; ++k) {
      const double T = d.getTemperature(0) + (d.getTemperature(1) - d.getTemperature(0)) * k / 20;
      EXPECT_LT(NiAlloysTest::valueAt(d, p, T), 1.0) << q << " " << r << " " << T;
    }
  });
}

TEST(NiAlloysP22HandbookValues, SuppliedTensileStressStrainCurvesRise) {
  int supplied = 0;
  inconel718().forEachSuppliedCurve({DefinePropNames::TRUE_STRESS_TRUE_STRAIN},
                                    [&](const Material& m, int p, int q, int r, const BlockOfData& d) {
                                      ++supplied;
                                      HandbookCheck::Family::expectMonotone(m, p, q, r, d, false, 0.001, NAN, true);
                                    });
  EXPECT_EQ(53, supplied);
}
