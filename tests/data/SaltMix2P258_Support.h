// The lithium chloride - zinc chloride, lithium chlorate, lithium
// perchlorate and lithium fluoride melts of zDefine2SaltMixP258 on, for
// their tests: the classes of these melts landed so far, the expansion
// sampled from each density as the classes derive it, and the separators
// whose element families leave an element out.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P242_Support.h"

namespace SaltMix2P258Test {

using namespace SaltMix2P242Test;

/// The classes of these melts registered so far, in part order; those
/// still to come join once they land.
inline const std::vector<std::string>& landedParts() {
  static const std::vector<std::string> names = DataTest::registeredOnly(classNames(258, 263));
  return names;
}

/// The least-squares polynomial of `degree` through the points, as
/// coefficients of the powers of x (fitted in a scaled variable so that
/// the normal equations stay well conditioned, then expanded).
inline std::map<int, double> leastSquares(const std::vector<double>& xs, const std::vector<double>& ys, int degree) {
  const int n = degree + 1;
  const long double mid = (xs.front() + xs.back()) / 2.0L, half = (xs.back() - xs.front()) / 2.0L;
  std::vector<std::vector<long double>> a(n, std::vector<long double>(n + 1, 0.0L));
  for (size_t k = 0; k < xs.size(); ++k) {
    const long double u = (xs[k] - mid) / half;
    std::vector<long double> powers(2 * n, 1.0L);
    for (int i = 1; i < 2 * n; ++i) powers[i] = powers[i - 1] * u;
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) a[i][j] += powers[i + j];
      a[i][n] += powers[i] * ys[k];
    }
  }
  for (int i = 0; i < n; ++i)
    for (int r = i + 1; r < n; ++r) {
      const long double f = a[r][i] / a[i][i];
      for (int j = i; j <= n; ++j) a[r][j] -= f * a[i][j];
    }
  std::vector<long double> c(n, 0.0L);
  for (int i = n - 1; i >= 0; --i) {
    long double s = a[i][n];
    for (int j = i + 1; j < n; ++j) s -= a[i][j] * c[j];
    c[i] = s / a[i][i];
  }
  // sum c_i ((x - mid) / half)^i expanded in powers of x.
  std::vector<long double> out(n, 0.0L);
  for (int i = 0; i < n; ++i) {
    long double binomial = 1.0L;
    for (int k = 0; k <= i; ++k) {
      out[k] += c[i] / std::pow(half, (long double)i) * binomial * std::pow(-mid, (long double)(i - k));
      binomial = binomial * (i - k) / (k + 1);
    }
  }
  std::map<int, double> terms;
  for (int k = 0; k < n; ++k) terms[k] = (double)out[k];
  return terms;
}

/// Expects the expansion of each melt listed to be the one its class
/// derives from the density line: dL/L = (rho(x0) / rho)^0.333333 - 1
/// sampled every `step` K from x0 (and at x1), the least-squares cubic set
/// to 0 at x0, the mean coefficient the least-squares quadratic through
/// dL/L / (T - x0) over the samples after x0, the coefficient the printed
/// cubic's derivative; each coefficient within the last digit printed.
inline void expectExpansionSampledEvery(const Mixtures& run, const std::vector<long>& uids, double step) {
  for (long uid : uids) {
    SCOPED_TRACE(testing::Message() << uid << ", sampled every " << step << " K");
    const BlockOfData& rho = run.at(uid, RHO, LIQUID);
    const double x0 = low(rho), x1 = high(rho), rho0 = valueAt(rho, RHO, x0);
    std::vector<double> ts, ys, after, means;
    for (double T = x0; T <= x1 + 1e-9; T += step) ts.push_back(T);
    if (std::fabs(ts.back() - x1) > 1e-9) ts.push_back(x1);
    for (double T : ts) {
      const double y = std::pow(rho0 / valueAt(rho, RHO, T), 0.333333) - 1;
      ys.push_back(y);
      if (T > x0) {
        after.push_back(T);
        means.push_back(y / (T - x0));
      }
    }
    ASSERT_GE(ts.size(), 9u);
    ASSERT_LE(ts.size(), 27u);
    const std::map<int, double> dll = powerTerms(run.at(uid, DLL, LIQUID).getEquation(0));
    const std::map<int, double> mte = powerTerms(run.at(uid, MTE, LIQUID).getEquation(0));
    const std::map<int, double> cte = powerTerms(run.at(uid, CTE, LIQUID).getEquation(0));
    const std::map<int, double> cubic = leastSquares(ts, ys, 3), quadratic = leastSquares(after, means, 2);
    ASSERT_EQ(4u, dll.size());
    ASSERT_EQ(3u, mte.size());
    ASSERT_EQ(3u, cte.size());
    const auto lastDigit = [](double v, int decimals) {
      return std::pow(10.0, std::floor(std::log10(std::fabs(v))) - decimals);
    };
    const int dllDecimals = decimalsOf(str(run.at(uid, DLL, LIQUID).getEquation(0)));
    const int mteDecimals = decimalsOf(str(run.at(uid, MTE, LIQUID).getEquation(0)));
    for (int k = 1; k <= 3; ++k)
      EXPECT_NEAR(cubic.at(k), dll.at(k), lastDigit(cubic.at(k), dllDecimals)) << "dL/L, power " << k;
    double atX0 = 0;
    for (const auto& t : dll) atX0 += t.second * std::pow(x0, t.first);
    EXPECT_NEAR(0.0, atX0, 5e-10) << "dL/L at x0";
    for (int k = 0; k <= 2; ++k) {
      EXPECT_NEAR(quadratic.at(k), mte.at(k), lastDigit(quadratic.at(k), mteDecimals)) << "mean, power " << k;
      EXPECT_NEAR((k + 1) * dll.at(k + 1), cte.at(k), lastDigit(cte.at(k), dllDecimals)) << "coefficient, power " << k;
    }
  }
}

/// Expects the record to be a separator none of whose element family's
/// words is one of those listed (an element left out).
inline void expectSeparatorLeavingOut(const Material& m, const std::vector<const char*>& words) {
  ASSERT_TRUE(isSeparator(m));
  const std::string family = str(m.getElementFamily()) + " ";
  for (const char* word : words) EXPECT_EQ(std::string::npos, family.find(word)) << word;
}

}  // namespace SaltMix2P258Test
