// The lithium cryolite, magnesium chloride and magnesium fluoride melts of
// zDefine2SaltMixP280 on, for their tests: the classes of these melts
// landed so far.  The checks they share with the melts before them (the
// expansion worked from a density, the Arrhenius lines estimated from the
// neighbouring melts) are in SaltMix2P274_Support.h.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P274_Support.h"

namespace p280 {

using namespace p274;

/// The classes of these melts registered so far, in part order; those
/// still to come join once they land.
inline const std::vector<std::string>& landedParts() {
  static const std::vector<std::string> names = DataTest::registeredOnly(classNames(280, 284));
  return names;
}

/// Expects the expansion of each melt listed to be the one the
/// correlations' later revision worked from its density line at six
/// points (T0 + k (T1 - T0) / 5): dL/L = (rho(x0) / rho)^(1/3) - 1, the
/// least-squares quadratic set to 0 at x0; the coefficient the printed
/// quadratic's derivative term by term; the mean coefficient the
/// least-squares line through dL/L / (T - x0) at the five points after x0.
/// Each coefficient within 3 units of its ninth decimal.
inline void expectRevisedQuadraticExpansion(const Mixtures& run, const std::vector<long>& uids) {
  for (long uid : uids) {
    SCOPED_TRACE(uid);
    const BlockOfData& rho = run.at(uid, RHO, LIQUID);
    const double x0 = low(rho), x1 = high(rho), rho0 = valueAt(rho, RHO, x0);
    std::vector<double> ts, ys, after, means;
    for (int k = 0; k <= 5; ++k) {
      const double T = x0 + k * (x1 - x0) / 5;
      const double y = std::cbrt(rho0 / valueAt(rho, RHO, T)) - 1;
      ts.push_back(T);
      ys.push_back(y);
      if (k > 0) {
        after.push_back(T);
        means.push_back(y / (T - x0));
      }
    }
    const std::map<int, double> dll = powerTerms(run.at(uid, DLL, LIQUID).getEquation(0));
    const std::map<int, double> mte = powerTerms(run.at(uid, MTE, LIQUID).getEquation(0));
    const std::map<int, double> cte = powerTerms(run.at(uid, CTE, LIQUID).getEquation(0));
    const std::map<int, double> quadratic = leastSquares(ts, ys, 2), line = leastSquares(after, means, 1);
    ASSERT_EQ(3u, dll.size());
    ASSERT_EQ(2u, mte.size());
    ASSERT_EQ(2u, cte.size());
    for (int k = 1; k <= 2; ++k)
      EXPECT_NEAR(quadratic.at(k), dll.at(k), 3 * lastDigit(quadratic.at(k), 9)) << "dL/L, power " << k;
    EXPECT_NEAR(0.0, dll.at(0) + dll.at(1) * x0 + dll.at(2) * x0 * x0, 5e-11) << "dL/L at x0";
    for (int k = 0; k <= 1; ++k) {
      EXPECT_NEAR(line.at(k), mte.at(k), 3 * lastDigit(line.at(k), 9)) << "mean, power " << k;
      EXPECT_NEAR((k + 1) * dll.at(k + 1), cte.at(k), 3 * lastDigit(cte.at(k), 9)) << "coefficient, power " << k;
    }
  }
}

}  // namespace p280
