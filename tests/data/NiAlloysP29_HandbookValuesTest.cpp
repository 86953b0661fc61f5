// Inconel MA 754 against handbook values of the alloy and its class, and its
// supplied curves against plain physics: conductivity and specific heat
// rising with temperature, modulus and strength falling, yield strength under
// the tensile strength, flow and creep stresses rising with strain and with
// creep rate, rupture stress and fatigue strain falling with time and cycles.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP29_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& inconelMA754() {
  static const NiAlloysTest::Alloys a(29, 29);
  return a.family();
}

}  // namespace

TEST(NiAlloysP29HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(inconelMA754(), NiAlloysHandbookP29::CASES);
}

TEST(NiAlloysP29HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  const std::vector<int> falling = {P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH, P::STRESS_RUPTURE,
                                    P::FATIGUE_E_N_CURVE, P::DENSITY};
  int supplied = 0;
  inconelMA754().forEachSuppliedCurve(
      {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::MTE, P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH,
       P::TRUE_STRESS_TRUE_STRAIN, P::COMP_TRUE_STRESS_STRAIN, P::STRESS_RUPTURE, P::FATIGUE_E_N_CURVE, P::CREEP_RATE,
       P::DENSITY},
      [&](const Material& m, int p, int q, int r, const BlockOfData& d) {
        ++supplied;
        const bool down = std::find(falling.begin(), falling.end(), p) != falling.end();
        HandbookCheck::Family::expectMonotone(m, p, q, r, d, down, 1e-7, NAN, true);
      });
  EXPECT_EQ(1 + 1 + 2 + 2 + 1 + 1 + 59 + 6 + 5 + 8 + 1, supplied);
  inconelMA754().expectYieldBelowTensile();
}
