// The methylamine gas mixtures (zDefineOrganicHydrocarbonMixesP56) against
// the mixing rules of dilute gases: each mixture's viscosity (Wilke) and
// thermal conductivity (Wassiljewa with the Mason-Saxena factors) from the
// pure amines' lines at room temperature and at the top of its range; the
// article's own deviations from them recorded; the pure amines in the order
// of their molar masses; and the supplied lines of sound sign, size and
// trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/OrganicHydrocarbonMixesP56_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicHydrocarbonMixesTest::Methylamines;
constexpr int VIS = DefinePropNames::VISCOSITY;

const WeightedClassRun& run() { return OrganicHydrocarbonMixesTest::classRun(56, 40, 5); }

const char* const NAMES[] = {
    "CC(CH5N)CC - CC(C2H7N)CC mixtures (methylamine/dimethylamine)",
    "CC(CH5N)CC - CC(C3H9N)CC mixtures (methylamine/trimethylamine)",
    "CC(C2H7N)CC - CC(C3H9N)CC mixtures (dimethylamine/trimethylamine)",
    "CC(CH5N)CC - CC(C2H7N)CC - CC(C3H9N)CC mixtures (methylamine/dimethylamine/trimethylamine)",
};

// The mole fractions of orientation o of series r (3: the three-component
// one).
void fractions(int r, int o, double (&x)[3]) {
  if (r < 3) {
    for (int i = 0; i < 3; ++i) x[i] = pairMolPct(PAIRS[r], o, i) / 100;
    return;
  }
  x[0] = TERNARY_MOL_PCT[o][0] / 100;
  x[1] = TERNARY_MOL_PCT[o][1] / 100;
  x[2] = 1 - x[0] - x[1];
}

long uidOf(int r) { return r < 3 ? PAIRS[r].uid : TERNARY; }

// A case at orientation o of series r: the mixing rule's value, within
// `tolerance`.
Case ruleCase(int r, int property, int o, double T, double tolerance,
              HandbookCheck::Source source = HandbookCheck::Source::NONE) {
  double x[3];
  fractions(r, o, x);
  return {uidOf(r), NAMES[r], property, GAS, o, T, mixingRule(run(), property, x, T), tolerance, source};
}

}  // namespace

// The mixtures of two amines at 25, 50 and 75 mol % at 20 C and at the top
// of their ranges (237 C for the conductivity, 225 C for the viscosity),
// within 0.5 % of the rules; the three-component mixtures at 37 C, where
// they were measured, within 0.5 %.
TEST(OrganicHydrocarbonMixesP56_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  std::vector<Case> cases;
  for (int r = 0; r < 3; ++r)
    for (int o = 1; o < PAIR_COMPOSITIONS - 1; ++o) {
      if (r != 0 || o != 1) {
        cases.push_back(ruleCase(r, K, o, T0, 0.005));
        cases.push_back(ruleCase(r, K, o, TC_T1, 0.005));
      }
      cases.push_back(ruleCase(r, VIS, o, T0, 0.005));
      cases.push_back(ruleCase(r, VIS, o, VISCO_T1, 0.005));
    }
  for (int o = 0; o < TERNARY_COMPOSITIONS; ++o) cases.push_back(ruleCase(3, K, o, TERNARY_T1, 0.005));
  for (const Case& c : cases) OrganicHydrocarbonMixesTest::FromP56::handbook().expectAgrees(c);
}

// The article's own: its 25/75 methylamine/dimethylamine conductivity line
// is steeper than the rule, 2.4 % below it at 20 C and 2.4 % above it at
// 237 C (the mixture lies below pure dimethylamine at 20 C).
TEST(OrganicHydrocarbonMixesP56_HandbookValues, TheSourcesOwnDeviations) {
  const Case cases[] = {
      ruleCase(0, K, 1, T0, 0.015, HandbookCheck::Source::QUOTED),
      ruleCase(0, K, 1, TC_T1, 0.015, HandbookCheck::Source::QUOTED),
  };
  OrganicHydrocarbonMixesTest::FromP56::handbook().expectSourcesOwnOf(cases);
}

// Every supplied mixture follows the rules over its whole range: those of
// two amines within 0.3 %, those of three (whose rise the article's
// 33/33/34 line sets) within 1.5 % down to 20 C.
TEST(OrganicHydrocarbonMixesP56_HandbookValues, MixturesFollowTheMixingRules) {
  for (int r = 0; r < 4; ++r) {
    const int n = r < 3 ? PAIR_COMPOSITIONS - 1 : TERNARY_COMPOSITIONS;
    for (int o = 1; o < n; ++o) {
      if (r == 0 && o == 1) continue;  // the article's own lines, above
      for (int p : {K, VIS}) {
        if (r == 3 && p == VIS) continue;
        SCOPED_TRACE(testing::Message() << uidOf(r) << " orientation " << o << " property " << p);
        const BlockOfData& d = run().at(uidOf(r), p, GAS, o);
        const double hi = d.getTemperature(1), tolerance = r < 3 ? 0.003 : 0.015;
        double x[3];
        fractions(r, o, x);
        for (int k = 0; k <= 10; ++k) {
          const double T = T0 + (hi - T0) * k / 10;
          const double rule = mixingRule(run(), p, x, T);
          EXPECT_NEAR(rule, valueAt(d, p, T), tolerance * rule) << T << " K";
        }
      }
    }
  }
}

// The lighter the amine, the more viscous and the better conducting its
// gas at 20 C and at 225 C (methylamine, dimethylamine, trimethylamine).
TEST(OrganicHydrocarbonMixesP56_HandbookValues, PureAminesInTheOrderOfTheirMass) {
  for (double T : {T0, VISCO_T1}) {
    for (int p : {K, VIS}) {
      const double ma = valueAt(pure(run(), MA, p), p, T);
      const double dma = valueAt(pure(run(), DMA, p), p, T);
      const double tma = valueAt(pure(run(), TMA, p), p, T);
      EXPECT_GT(ma, dma) << p << " " << T;
      EXPECT_GT(dma, tma) << p << " " << T;
    }
  }
}

// Every line of the gases: a conductivity of 1e-4 to 5e-4 W/(cm-K) and a
// viscosity of 8 to 16 uPa-s over its range, both rising with temperature;
// the 21 supplied lines among them non-negative and rising.
TEST(OrganicHydrocarbonMixesP56_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  const auto& family = OrganicHydrocarbonMixesTest::FromP56::handbook();
  family.expectNonNegative({K, VIS});
  const std::vector<long> records = {17829, 17830, 17831, 17832};
  family.expectTrend(K, +1, 0, 1e4, {}, records);
  family.expectTrend(VIS, +1, 0, 1e4, {}, records);
  int supplied = 0;
  family.forEachSuppliedCurve({K, VIS}, [&](const Material& m, int, int, int, const BlockOfData&) {
    if (m.getUniqueID() >= 17829 && m.getUniqueID() <= 17832) ++supplied;
  });
  EXPECT_EQ(16 + 5, supplied);
  for (int r = 0; r < 4; ++r) {
    DataTest::forEachDataSet(run().record(r + 1), [&](int p, int, int o, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << uidOf(r) << " orientation " << o << " property " << p);
      const double lo = d.getTemperature(0), hi = d.getTemperature(1);
      const double low = p == K ? 1e-4 : 8e-6, high = p == K ? 5e-4 : 1.6e-5;
      EXPECT_GT(valueAt(d, p, lo), low);
      EXPECT_LT(valueAt(d, p, hi), high);
      EXPECT_GT(valueAt(d, p, hi), valueAt(d, p, lo));
    });
  }
}
