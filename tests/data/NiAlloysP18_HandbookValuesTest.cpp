// Inconel 702 against handbook values of the alloy or its class, and its
// supplied curves against plain physics: strengths positive, the tensile
// strength falling with temperature and above the yield strength, fatigue,
// rupture and creep curves falling with cycles, time and parameter, the
// isochronous curves rising with strain, the moduli following the source's.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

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

// The report's 0.04 inch sheet at 1200F to 1800F: over the hours two test
// curves share, the creep strength rises from 0.1 % to 1 % plastic strain,
// and the sheet's rupture strength lies above every creep strength.
TEST(NiAlloysP18HandbookValues, CreepStrengthsStayUnderTheRuptureStrength) {
  const int CREEP = DefinePropNames::CREEP_STRENGTH, RUPTURE = DefinePropNames::STRESS_RUPTURE;
  static const NiAlloysTest::Alloys a(18, 18);
  const long uid = 1865;
  int compared = 0;
  for (int slot = 0; slot < 4; ++slot) {
    std::vector<const BlockOfData*> creep;  // 0.1 %, 0.3 %, 0.5 %, 1 %
    for (int phase = 2; phase <= 5; ++phase) creep.push_back(a.find(uid, CREEP, phase, slot));
    const BlockOfData* rupture[] = {a.find(uid, RUPTURE, 2, slot), a.find(uid, RUPTURE, 3, slot)};
    for (size_t i = 0; i < creep.size(); ++i) {
      if (!creep[i]) continue;
      const double lo = creep[i]->getTemperature(0), hi = creep[i]->getTemperature(creep[i]->getNumOfEqu());
      for (int k = 0; k <= 20; ++k) {
        const double t = lo * std::pow(hi / lo, k / 20.0);
        const double s = NiAlloysTest::valueAt(*creep[i], CREEP, t);
        for (const BlockOfData* r : rupture)
          if (r && t >= r->getTemperature(0) && t <= r->getTemperature(r->getNumOfEqu())) {
            EXPECT_LT(s, NiAlloysTest::valueAt(*r, RUPTURE, t)) << "slot " << slot << ", strain " << i << ", " << t << " h";
            ++compared;
          }
        for (size_t j = i + 1; j < creep.size(); ++j) {
          const BlockOfData* c = creep[j];
          if (!c || t < c->getTemperature(0) || t > c->getTemperature(c->getNumOfEqu())) continue;
          EXPECT_LT(s, NiAlloysTest::valueAt(*c, CREEP, t)) << "slot " << slot << ", strains " << i << " " << j << ", " << t << " h";
          ++compared;
        }
      }
    }
  }
  EXPECT_GT(compared, 300);
}
