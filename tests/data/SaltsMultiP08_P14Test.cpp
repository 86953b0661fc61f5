// The sulfates and potassium vanadate of zDefineSaltsMultiP14: its records
// in order with their data sets, the family's record checks over each, the
// steps of the solid heat capacities at their transitions, the fixed
// divisors of the polynomial specific heats and the sodium sulfate melt's
// diffusivity.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/SaltsMultiP08_Support.h"

using namespace multi08;

namespace {

const std::string CLASS = "zDefineSaltsMultiP14";

const Mixtures& sulfates() {
  static const Mixtures r(std::vector<std::string>{CLASS}, 67);
  return r;
}

constexpr long NaLiSO4 = 15989, Na2SO4 = 3514, Rb2SO4 = 3547, Tl2SO4 = 3515, ZnSO4 = 3516, ZrSO4 = 9322;

}  // namespace

TEST(SaltsMultiP14, RecordsInOrderWithTheirSets) {
  expectClassCounts(CLASS, {4, 4, 15, 6, 2, 2, 11, 2, 10, 2, 6, 3, -1, 5});
  const long ids[] = {5637, 15989, 3514, 3544, 16007, 16030, 3547, 16061, 3515, 16073, 3516, 9322, -1, 5114};
  for (long i = 0; i < 14; ++i) EXPECT_EQ(ids[i], sulfates().record(i).getUniqueID()) << i;
}

// Rubidium sulfate's tension runs from 1170 K, 169 K below its melting
// point (1339 K); sodium sulfate's diffusivity from 1130 K, 27.15 K below
// 1157.15 K: the sources' ranges.
TEST(SaltsMultiP14, EveryRecordPassesTheSaltChecks) {
  const std::map<long, double> slack = {{Rb2SO4, 169}, {Na2SO4, 27.15}};
  for (long i = 0; i < sulfates().count(); ++i) {
    SCOPED_TRACE(i);
    const Material& m = sulfates().record(i);
    expectSaltRecord(m, (slack.count(m.getUniqueID()) ? slack.at(m.getUniqueID()) : 0.0) + 1e-9);
    const long uid = m.getUniqueID();
    EXPECT_EQ(uid == NaLiSO4 || uid == Na2SO4 || uid == Rb2SO4 || uid == Tl2SO4, m.getTmp() > 0) << uid;
  }
}

// The solid heat capacities step at the transitions their notes name, by
// the tables' values just below and above (cal/mol-K); the inner
// breakpoints without a note join.
TEST(SaltsMultiP14, HeatCapacityStepsAtTheTransitions) {
  const struct {
    long uid;
    double T, below, above;
  } steps[] = {{NaLiSO4, 792, 56.01, 55.27}, {Na2SO4, 514, 38.40, 40.76}, {Rb2SO4, 931, 64.29, 43.88},
               {Tl2SO4, 774, 53.49, 45.38}, {ZnSO4, 1015, 42.37, 34.70}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.uid);
    const BlockOfData& hc = sulfates().at(s.uid, HCAP, SOLID);
    EXPECT_NEAR(s.below, valueAt(hc, HCAP, s.T - 1e-6), 0.01);
    EXPECT_NEAR(s.above, valueAt(hc, HCAP, s.T + 1e-6), 0.01);
  }
  for (const auto& j : {std::make_pair(Rb2SO4, 525.0), std::make_pair(ZrSO4, 485.0)}) {
    const BlockOfData& hc = sulfates().at(j.first, HCAP, SOLID);
    EXPECT_NEAR(valueAt(hc, HCAP, j.second - 1e-6), valueAt(hc, HCAP, j.second + 1e-6), 1e-4) << j.first;
  }
}

// The polynomial specific heats divide by the data's own numbers.
TEST(SaltsMultiP14, PolynomialSpecificHeatsDivideByFixedWeights) {
  const std::pair<long, double> divisors[] = {{Na2SO4, 142.0371}, {Rb2SO4, 267.0}, {ZrSO4, 283.3}};
  for (const auto& d : divisors)
    DataTest::forEachDataSet(sulfates().byId(d.first), [&](int p, int q, int, const BlockOfData& sh) {
      if (p != SPH) return;
      const BlockOfData& hc = sulfates().at(d.first, HCAP, q);
      for (double T = low(sh) + 1; T < high(sh); T += 37)
        EXPECT_NEAR(valueAt(hc, HCAP, T) / d.second, valueAt(sh, SPH, T), 1e-8) << d.first << " at " << T;
    });
}

// Sodium sulfate's melt diffusivity is k / (4.184 rho cp) within 3e-5 over
// 1130 to 1773.16 K, its conductivity and density carried beyond their
// ranges.
TEST(SaltsMultiP14, SodiumSulfateDiffusivity) {
  const BlockOfData& a = sulfates().at(Na2SO4, DIFFUSIVITY, LIQUID);
  const BlockOfData& k = sulfates().at(Na2SO4, TC, LIQUID);
  const BlockOfData& rho = sulfates().at(Na2SO4, RHO, LIQUID);
  const BlockOfData& cp = sulfates().at(Na2SO4, SPH, LIQUID);
  EXPECT_EQ(1130, low(a));
  for (double T = 1130; T <= 1773.16; T += 32)
    EXPECT_NEAR(1.0, valueAt(a, DIFFUSIVITY, T) * 4.184 * valueAt(rho, RHO, T) * valueAt(cp, SPH, T) / valueAt(k, TC, T),
                3e-5)
        << T;
}
