// The lithium chloride melts of zDefine2SaltMixP252 on, for their tests:
// the classes of these melts landed so far and the expansion derived here
// from the correlations' densities.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P242_Support.h"

namespace SaltMix2P252Test {

using namespace SaltMix2P242Test;

/// The classes of these melts registered so far, in part order; those
/// still to come join once they land.
inline const std::vector<std::string>& landedParts() {
  static const std::vector<std::string> names = DataTest::registeredOnly(classNames(252, 257));
  return names;
}

/// Expects the expansion of each listed melt derived from its density as
/// the correlations derive theirs: dL/L 0 at x0 within 5e-10 and within
/// 7e-6 of its largest value from (rho(x0) / rho)^(1/3) - 1, the mean
/// coefficient within 2e-5 of ((rho(x0) / rho)^(1/3) - 1) / (T - x0)
/// (relative, its limit -a / (3 rho(x0)) at x0), over the density's range;
/// the dL/L a cubic, or a quartic on the melts listed apart, the
/// coefficient the cubic's derivative term by term (to the digits printed)
/// or a quadratic within 2e-5 of the quartic's derivative (relative).
inline void expectExpansionDerivedFromDensity(const Mixtures& run, const std::vector<long>& cubic,
                                              const std::vector<long>& quartic = {}) {
  for (long uid : joined({cubic, quartic})) {
    SCOPED_TRACE(uid);
    const BlockOfData& rho = run.at(uid, RHO, LIQUID);
    const BlockOfData& dll = run.at(uid, DLL, LIQUID);
    const BlockOfData& mte = run.at(uid, MTE, LIQUID);
    const double x0 = low(rho), x1 = high(rho), rho0 = valueAt(rho, RHO, x0);
    EXPECT_NEAR(0.0, valueAt(dll, DLL, x0), 5e-10);
    const double largest = std::fabs(std::cbrt(rho0 / valueAt(rho, RHO, x1)) - 1);
    const double slope = valueAt(rho, RHO, x0 + 1) - rho0;
    EXPECT_NEAR(-slope / (3 * rho0), valueAt(mte, MTE, x0), 2e-5 * valueAt(mte, MTE, x0));
    for (int k = 1; k <= 50; ++k) {
      const double T = x0 + (x1 - x0) * k / 50;
      const double expansion = std::cbrt(rho0 / valueAt(rho, RHO, T)) - 1;
      EXPECT_NEAR(expansion, valueAt(dll, DLL, T), 7e-6 * largest) << T << " K";
      const double mean = expansion / (T - x0);
      EXPECT_NEAR(mean, valueAt(mte, MTE, T), 2e-5 * mean) << T << " K";
    }
  }
  expectCubicsAndQuartics(run, cubic, quartic);
  for (long uid : cubic) {
    const std::map<int, double> printed = powerTerms(run.at(uid, CTE, LIQUID).getEquation(0));
    for (const auto& t : powerTerms(run.at(uid, DLL, LIQUID).getEquation(0))) {
      if (t.first == 0) continue;
      ASSERT_EQ(1u, printed.count(t.first - 1)) << uid << ", power " << t.first - 1;
      EXPECT_NEAR(t.first * t.second, printed.at(t.first - 1), 5e-8 * std::fabs(t.first * t.second))
          << uid << ", power " << t.first - 1;
    }
  }
  for (long uid : quartic) {
    const BlockOfData& dll = run.at(uid, DLL, LIQUID);
    const BlockOfData& cte = run.at(uid, CTE, LIQUID);
    for (int k = 0; k <= 50; ++k) {
      const double T = low(dll) + (high(dll) - low(dll)) * k / 50, h = 0.01;
      const double slope = (valueAt(dll, DLL, T + h) - valueAt(dll, DLL, T - h)) / (2 * h);
      EXPECT_NEAR(slope, valueAt(cte, CTE, T), 2e-5 * slope) << uid << " at " << T << " K";
    }
  }
}

}  // namespace SaltMix2P252Test
