// zDefineOrganicHydrocarbonMixesP26 against well-established handbook
// values of the pure liquids: the pure chlorotoluenes' and
// 2-chloroaniline's densities at 20 C, o-chlorotoluene's viscosity at 25 C,
// and the alcohol/alkane conductivities against the weight-fraction mixing
// rule of their components' conductivities (k = w1 k1 + w2 k2 -
// 0.72 w1 w2 |k2 - k1|), with the sources' own deviations from it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "data/OrganicHydrocarbonMixesP26_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Chloroanilines;

const Mixtures& run() { return classRun(26, 40, 9); }

/// Conductivity of a mixture by the weight-fraction rule, W/(cm-K).
double mixed(double w1, double k1, double k2) {
  const double w2 = 1 - w1;
  return w1 * k1 + w2 * k2 - 0.72 * w1 * w2 * std::fabs(k2 - k1);
}

}  // namespace

// Densities at 20 C: o-chlorotoluene 1.0825, m-chlorotoluene 1.0722,
// 2-chloroaniline 1.2125 g/cm3, within 0.1 %; o-chlorotoluene flows at
// about 0.96 mPa s at 25 C (within 5 %).
TEST(OrganicHydrocarbonMixesP26_HandbookValues, PureLiquidsOfTheGrids) {
  EXPECT_NEAR(1.0825, at(run(), 17574, RHO, PURE_B, 293.15), 1.0825e-3);
  EXPECT_NEAR(1.0722, at(run(), 17575, RHO, PURE_B, 293.15), 1.0722e-3);
  for (long uid : {17574L, 17575L}) EXPECT_NEAR(1.2125, at(run(), uid, RHO, PURE_A, 293.15), 1.2125e-3);
  EXPECT_NEAR(0.96e-3, at(run(), 17574, VIS, PURE_B, 298.15), 0.05 * 0.96e-3);
}

// The conductivities at 20 C against the mixing rule of ethanol 0.169,
// n-hexadecane 0.142, 1-hexanol 0.154 and n-hexane 0.122 W/(m-K): within
// 3 % (the sources' own: ethanol/n-hexadecane 1.6 % above and 75 wt %
// hexanol 2 % below the rule's value, the others within 0.5 %); each falls with
// temperature over its whole range and stays between its components'.
TEST(OrganicHydrocarbonMixesP26_HandbookValues, AlcoholAlkaneConductivities) {
  const struct {
    long uid;
    double w1, k1, k2, top;
  } rows[] = {
      {17164, 0.08, 0.00169, 0.00142, 323.16},
      {17137, 0.25, 0.00154, 0.00122, 328.16},
      {17138, 0.50, 0.00154, 0.00122, 343.16},
      {17139, 0.75, 0.00154, 0.00122, 333.16},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    const double k293 = at(run(), r.uid, TC, 0, 293.15);
    EXPECT_NEAR(mixed(r.w1, r.k1, r.k2), k293, 0.03 * k293);
    EXPECT_GT(k293, std::fmin(r.k1, r.k2) * 0.97);
    EXPECT_LT(k293, std::fmax(r.k1, r.k2));
    double before = at(run(), r.uid, TC, 0, 293);
    for (double T = 298; T <= r.top; T += 5) {
      const double k = at(run(), r.uid, TC, 0, T);
      EXPECT_GT(k, 0) << T;
      EXPECT_LT(k, before) << T;
      before = k;
    }
  }
  // More hexanol conducts better.
  EXPECT_LT(at(run(), 17137, TC, 0, 293), at(run(), 17138, TC, 0, 293));
  EXPECT_LT(at(run(), 17138, TC, 0, 293), at(run(), 17139, TC, 0, 293));
}
