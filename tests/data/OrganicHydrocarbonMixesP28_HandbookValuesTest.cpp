// zDefineOrganicHydrocarbonMixesP28 against well-established handbook
// values of the pure liquids: the water/glycol conductivities between
// those of water (0.598 W/(m-K) at 20 C, 0.659 at 80 C) and the glycols
// (ethylene glycol 0.256, propylene glycol 0.200 at 20 C), rising with the
// water; the toluene/acetonitrile density against the ideal mixture of
// toluene 0.8669 and acetonitrile 0.7857 g/cm3 at 20 C.
#include <gtest/gtest.h>

#include <vector>

#include "data/OrganicHydrocarbonMixesP26_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Chloroanilines;

const Mixtures& run() { return classRun(28, 40, 11); }

double conductivity(long uid, double T) { return DataTest::curveValue(run().at(uid, TC, LIQUID), T); }

}  // namespace

// Each of 75, 50 and 25 wt % water lies between the glycol and water, the
// more water the better it conducts, and each rises over its range as
// water does.
TEST(OrganicHydrocarbonMixesP28_HandbookValues, WaterGlycolConductivity) {
  const struct {
    std::vector<long> uids;
    double glycol;
  } series[] = {{{17120, 17121, 17122}, 0.00256}, {{17123, 17124, 17125}, 0.00200}};
  for (const auto& s : series) {
    for (size_t k = 0; k < s.uids.size(); ++k) {
      const long uid = s.uids[k];
      SCOPED_TRACE(uid);
      EXPECT_GT(conductivity(uid, 293.15), s.glycol);
      EXPECT_LT(conductivity(uid, 293.15), 0.00598);
      const double top = run().at(uid, TC, LIQUID).getTemperature(1);
      EXPECT_LT(conductivity(uid, top), 0.00659);
      for (double T = 298; T <= top; T += 5) EXPECT_GT(conductivity(uid, T), conductivity(uid, T - 5)) << T;
      if (k > 0) { EXPECT_LT(conductivity(uid, 293.15), conductivity(s.uids[k - 1], 293.15)); }
    }
  }
}

// 25 mol % toluene is 42.8 wt %; the ideal mixture's 0.8185 g/cm3 at 20 C,
// the source's 0.8177 (0.1 % below), within 0.3 %.
TEST(OrganicHydrocarbonMixesP28_HandbookValues, TolueneAcetonitrileDensity) {
  const double w = 0.25 * 92.14 / (0.25 * 92.14 + 0.75 * 41.05);
  const double ideal = 1 / (w / 0.8669 + (1 - w) / 0.7857);
  EXPECT_NEAR(ideal, at(run(), 17160, RHO, 0, 293.15), 3e-3 * ideal);
}
