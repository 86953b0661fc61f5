// The lithium nitrite, lithium nitrate, phosphate and carbonate melts of
// zDefine2SaltMixP269 on, for their tests: the classes of these melts
// landed so far, the Arrhenius line through a pair of any fit, the
// conductance interpolated in mol % between two such lines, a molten
// salt's density line and the quartic expansion sampled from a density.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P258_Support.h"

namespace p269 {

using namespace SaltMix2P258Test;

/// The classes of these melts registered so far, in part order; those
/// still to come join once they land.
inline const std::vector<std::string>& landedParts() {
  static const std::vector<std::string> names = DataTest::registeredOnly(classNames(269, 273));
  return names;
}

/// An Arrhenius line of the resistivity: ln(rho / ohm-m) = a / T + b.
struct ArrheniusLine {
  double a, b;
  double lnAt(double T) const { return a / T + b; }
};

/// The least-squares Arrhenius line through the resistivity of a pair of
/// any fit, sampled at 41 points over its range.
inline ArrheniusLine arrheniusThrough(const BlockOfData& resistivity) {
  const double x0 = low(resistivity), x1 = high(resistivity);
  double su = 0, sy = 0, suu = 0, suy = 0;
  const int n = 41;
  for (int k = 0; k < n; ++k) {
    const double T = x0 + (x1 - x0) * k / (n - 1), u = 1 / T, y = std::log(valueAt(resistivity, RES, T));
    su += u, sy += y, suu += u * u, suy += u * y;
  }
  const double a = (n * suy - su * sy) / (n * suu - su * su);
  return {a, (sy - a * su) / n};
}

/// The line a mol % `x` takes between (or, beyond them, along) the lines of
/// two melts at `xBelow` and `xAbove` mol %, each coefficient linear in
/// mol %.
inline ArrheniusLine alongInMolPercent(const ArrheniusLine& below, double xBelow, const ArrheniusLine& above,
                                       double xAbove, double x) {
  const double f = (x - xBelow) / (xAbove - xBelow);
  return {below.a + f * (above.a - below.a), below.b + f * (above.b - below.b)};
}

/// A melt whose pair was supplied along two lines, and its mol %.
struct Along {
  long uid;
  double x;
};

/// Expects the stored pair of each melt listed to be the line its mol %
/// takes between the two lines given, to the eight decimals printed
/// (within 2e-7 of each coefficient, relative), and so its resistivity
/// within 1e-6 of it over its range.
inline void expectPairsAlong(const Mixtures& run, const ArrheniusLine& below, double xBelow,
                             const ArrheniusLine& above, double xAbove, const std::vector<Along>& melts) {
  for (const Along& m : melts) {
    SCOPED_TRACE(m.uid);
    const ArrheniusLine want = alongInMolPercent(below, xBelow, above, xAbove, m.x);
    const std::map<int, double> stored = powerTerms(run.at(m.uid, RES, LIQUID).getEquation(0));
    ASSERT_EQ(2u, stored.size());
    EXPECT_NEAR(want.a, stored.at(1), 2e-7 * std::fabs(want.a));
    EXPECT_NEAR(want.b, stored.at(0), 2e-7 * std::fabs(want.b));
    const BlockOfData& d = run.at(m.uid, RES, LIQUID);
    for (double T : {low(d), high(d)}) EXPECT_NEAR(std::exp(want.lnAt(T)), valueAt(d, RES, T), 1e-6 * valueAt(d, RES, T));
  }
}

/// A molten salt's density line, rho = a + b T (g/cm3, T in K), and its
/// formula weight (g/mol).
struct MoltenSalt {
  double a, b, weight;
  double at(double T) const { return a + b * T; }
};

/// Expects the mean coefficient of each melt listed, beside a dL/L of any
/// degree, to be the least-squares quadratic through dL/L / (T - x0), with
/// dL/L = (rho(x0) / rho)^0.333333 - 1 sampled every `step` K from x0 (and
/// at x1), x0 left out; each coefficient within two units of the last digit
/// printed.
inline void expectMeanCoefficientSampledEvery(const Mixtures& run, const std::vector<long>& uids, double step) {
  for (long uid : uids) {
    SCOPED_TRACE(testing::Message() << uid << ", sampled every " << step << " K");
    const BlockOfData& rho = run.at(uid, RHO, LIQUID);
    const double x0 = low(rho), x1 = high(rho), rho0 = valueAt(rho, RHO, x0);
    std::vector<double> after, means;
    for (double T = x0 + step; T <= x1 + 1e-9; T += step) after.push_back(T);
    if (std::fabs(after.back() - x1) > 1e-9) after.push_back(x1);
    for (double T : after) means.push_back((std::pow(rho0 / valueAt(rho, RHO, T), 0.333333) - 1) / (T - x0));
    const BlockOfData& mteSet = run.at(uid, MTE, LIQUID);
    const std::map<int, double> mte = powerTerms(mteSet.getEquation(0)), quadratic = leastSquares(after, means, 2);
    ASSERT_EQ(3u, mte.size());
    const int decimals = decimalsOf(str(mteSet.getEquation(0)));
    for (int k = 0; k <= 2; ++k)
      EXPECT_NEAR(quadratic.at(k), mte.at(k), 2 * std::pow(10.0, std::floor(std::log10(std::fabs(quadratic.at(k)))) - decimals))
          << "power " << k;
  }
}

/// Expects the quartic expansion of each melt listed to be the one the
/// class derives from the density line: dL/L = (rho(x0) / rho)^0.333333 - 1
/// sampled every `step` K from x0 (and at x1), the least-squares quartic
/// set to 0 at x0; the mean coefficient the least-squares quadratic through
/// dL/L / (T - x0) over the samples after x0; the coefficient the
/// derivative of the least-squares cubic through the printed quartic's
/// values at the same samples; each coefficient within two units of the
/// last digit printed.
inline void expectQuarticExpansionSampledEvery(const Mixtures& run, const std::vector<long>& uids, double step) {
  const auto lastDigits = [](double v, int decimals) {
    return 2 * std::pow(10.0, std::floor(std::log10(std::fabs(v))) - decimals);
  };
  for (long uid : uids) {
    SCOPED_TRACE(testing::Message() << uid << ", sampled every " << step << " K");
    const BlockOfData& rho = run.at(uid, RHO, LIQUID);
    const BlockOfData& dllSet = run.at(uid, DLL, LIQUID);
    const double x0 = low(rho), x1 = high(rho), rho0 = valueAt(rho, RHO, x0);
    std::vector<double> ts, ys, printed;
    for (double T = x0; T <= x1 + 1e-9; T += step) ts.push_back(T);
    if (std::fabs(ts.back() - x1) > 1e-9) ts.push_back(x1);
    for (double T : ts) {
      const double y = std::pow(rho0 / valueAt(rho, RHO, T), 0.333333) - 1;
      ys.push_back(y);
      printed.push_back(valueAt(dllSet, DLL, T));
    }
    const std::map<int, double> dll = powerTerms(dllSet.getEquation(0));
    const std::map<int, double> cte = powerTerms(run.at(uid, CTE, LIQUID).getEquation(0));
    ASSERT_EQ(5u, dll.size());
    ASSERT_EQ(3u, cte.size());
    const std::map<int, double> quartic = leastSquares(ts, ys, 4), cubic = leastSquares(ts, printed, 3);
    const int decimals = decimalsOf(str(dllSet.getEquation(0)));
    for (int k = 1; k <= 4; ++k)
      EXPECT_NEAR(quartic.at(k), dll.at(k), lastDigits(quartic.at(k), decimals)) << "dL/L, power " << k;
    for (int k = 0; k <= 2; ++k)
      EXPECT_NEAR((k + 1) * cubic.at(k + 1), cte.at(k), lastDigits(cte.at(k), decimals)) << "coefficient, power " << k;
  }
  expectMeanCoefficientSampledEvery(run, uids, step);
}

}  // namespace p269
