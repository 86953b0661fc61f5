// Inconel 702 against handbook values of the alloy or its class, and its
// supplied curves against plain physics: strengths positive, the tensile
// strength falling with temperature and above the yield strength, fatigue,
// rupture and creep curves falling with cycles, time and parameter, the
// isochronous curves rising with strain, the moduli following the source's.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP18_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& inconel702() {
  static const NiAlloysTest::Alloys a(18, 18);
  return a.family();
}

}  // namespace

TEST(NiAlloysP18HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(inconel702(), NiAlloysHandbookP18::CASES);
}

TEST(NiAlloysP18HandbookValues, SuppliedTensileSets) {
  using P = DefinePropNames;
  inconel702().expectNonNegative({P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::COMP_YIELD_STRENGTH,
                                  P::PERCENT_ELONGATION});
  inconel702().expectTrend(P::ULTIMATE_TENSILE_STRENGTH, -1, 0.01, 1300);
  inconel702().expectYieldBelowTensile();
}

// The source's compression modulus rises 2 % from 293 to 394 K before it
// falls; the supplied compression moduli follow it.
TEST(NiAlloysP18HandbookValues, SuppliedModuliFollowTheSource) {
  inconel702().forEachSuppliedCurve({DefinePropNames::ELASTIC_MODULUS},
                                    [](const Material& m, int p, int q, int r, const BlockOfData& d) {
                                      HandbookCheck::Family::expectMonotone(m, p, q, r, d, true, q == 1 ? 0.02 : 0.001);
                                    });
}

TEST(NiAlloysP18HandbookValues, SuppliedTimeAndStrainCurves) {
  using P = DefinePropNames;
  inconel702().forEachSuppliedCurve({P::FATIGUE_S_N_CURVE, P::STRESS_RUPTURE, P::CREEP_STRENGTH, P::ISOCHRONOUS_CREEP},
                                    [](const Material& m, int p, int q, int r, const BlockOfData& d) {
                                      HandbookCheck::Family::expectMonotone(m, p, q, r, d, p != P::ISOCHRONOUS_CREEP,
                                                                            0.001, NAN, p != P::ISOCHRONOUS_CREEP);
                                    });
}
