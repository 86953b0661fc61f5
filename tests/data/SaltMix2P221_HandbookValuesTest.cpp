// The potassium nitrate melts of zDefine2SaltMixP221 on and the melts of
// the classes after it against well-established molten-salt values: each
// density at both ends of its range against the molar volumes of its two
// molten salts added, the conductance, viscosity and surface tension
// against the molten salts', and every curve supplied here sampled over
// its range for its sign and trend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P221_Support.h"

using namespace SaltMix2P221Test;

namespace {

/// The classes of these melts registered so far, in part order; those
/// still to come join once they land.
const std::vector<std::string>& landedParts() {
  static const std::vector<std::string> names = DataTest::registeredOnly(classNames(221, 232));
  return names;
}

struct Audit : MeltAudit {
  Audit() : MeltAudit(landedParts()) {
    // The density at both ends of its range within 1 % of the molar
    // volumes of molten KNO3 and NaNO2 added (the correlations' line lies
    // 0.2 % below them).
    densityAgainstIdeal(5027, "KNO3", "NaNO2", 0.01);
    // Molten KNO3 conducts about 0.74 S/cm (74 S/m) at 650 K, molten NaNO2
    // nearly twice as well: with 20 mol % NaNO2 the melt conducts 13 %
    // more than KNO3; within 20 %.
    valueOf(5027, SIGMA, 650, 74, 0.20);
  }

  /// The density at both ends of its range against the ideal mixture of
  /// the two molten salts (idealNitrateDensity).
  void densityAgainstIdeal(long uid, const std::string& first, const std::string& second, double tolerance) {
    const Material* m = find(uid);
    if (!m) return;
    names.push_back(str(m->getFullName()));
    const double x = saltsOf(names.back()).at(0).molPercent;
    const BlockOfData& d = run.at(uid, RHO, LIQUID);
    for (double T : {low(d), high(d)})
      cases.push_back(
          {uid, names.back().c_str(), RHO, LIQUID, -1, T, idealNitrateDensity(first, second, x, T), tolerance});
  }
};

const Audit& audit() {
  static const Audit a;
  return a;
}

}  // namespace

TEST(SaltMix2P221HandbookValues, TheMeltsAgreeWithTheHandbooks) {
  ASSERT_FALSE(landedParts().empty());
  EXPECT_GE(audit().cases.size(), 3u);
  for (const HandbookCheck::Case& c : audit().cases) EXPECT_TRUE(audit().check.expectAgrees(c)) << c.name;
}

// Every curve supplied here stays positive and runs as a melt's does: the
// density, surface tension, resistivity and viscosity fall with
// temperature, dL/L and the expansion coefficients rise.
TEST(SaltMix2P221HandbookValues, TheSuppliedCurvesRunAsAMeltsDo) {
  audit().check.expectNonNegative({RHO, MTE, CTE, ST, RES, SIGMA, VIS});
  for (int p : {RHO, ST, RES, VIS}) audit().check.expectTrend(p, -1, 0, 1e9);
  for (int p : {DLL, MTE, CTE, SIGMA}) audit().check.expectTrend(p, 1, 0, 1e9);
}
