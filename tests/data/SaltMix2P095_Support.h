// The cadmium halide melts of zDefine2SaltMixP095 on, for their tests: the
// expansion curves held to the bounds they were computed to, of the degrees
// given and with the digits their density's source gives the mean
// coefficient.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P048_Support.h"

namespace SaltMix2P095Test {

using namespace SaltMix2P048Test;

/// The lists of unique IDs one after the other ({-1} for a separator).
inline std::vector<long> joined(std::initializer_list<std::vector<long>> lists) {
  std::vector<long> all;
  for (const std::vector<long>& l : lists) all.insert(all.end(), l.begin(), l.end());
  return all;
}

/// Expects the dL/L of each listed melt within `dllTolerance` of
/// (rho(x0) / rho)^(1/3) - 1 and its mean coefficient times (T - x0) within
/// `meanTolerance` of it, over the whole range of the density.
inline void expectExpansionWithinComputedBounds(const Mixtures& run, const std::vector<long>& uids,
                                                double dllTolerance = 3.0e-7, double meanTolerance = 6.2e-7) {
  for (long uid : uids) {
    SCOPED_TRACE(uid);
    const BlockOfData& rho = run.at(uid, RHO, LIQUID);
    const BlockOfData& dll = run.at(uid, DLL, LIQUID);
    const BlockOfData& mte = run.at(uid, MTE, LIQUID);
    const double x0 = low(rho), x1 = high(rho), rho0 = valueAt(rho, RHO, x0);
    for (int k = 1; k <= 50; ++k) {
      const double T = x0 + (x1 - x0) * k / 50;
      const double expansion = std::cbrt(rho0 / valueAt(rho, RHO, T)) - 1;
      EXPECT_NEAR(expansion, valueAt(dll, DLL, T), dllTolerance) << T << " K";
      EXPECT_NEAR(expansion, valueAt(mte, MTE, T) * (T - x0), meanTolerance) << T << " K";
    }
  }
}

/// Expects the sets of one property of each listed melt to share one range,
/// whatever the ranges of the melts' other sets.
inline void expectOneRange(const Mixtures& run, const std::vector<long>& uids, int property, double lo, double hi) {
  std::vector<Range> ranges;
  for (long uid : uids) ranges.push_back({uid, property, lo, hi});
  expectRanges(run, ranges);
}

/// Expects the mean coefficient of each listed melt printed with one term
/// fewer than its dL/L (three at the most), each to seven significant
/// digits where the density is estimated and to nine where it is measured.
inline void expectMeanCoefficientDigits(const Mixtures& run, const std::vector<long>& uids) {
  const auto terms = [](const std::string& text, int digits) {
    int n = 0;
    for (size_t at = text.find('E'); at != std::string::npos; at = text.find('E', at + 1), ++n) {
      const size_t point = text.rfind('.', at);
      if (digits > 0) {
        EXPECT_NE(std::string::npos, point) << text;
        if (point != std::string::npos) {
          EXPECT_EQ((size_t)digits - 1, at - point - 1) << text;
        }
      }
    }
    return n;
  };
  for (long uid : uids) {
    SCOPED_TRACE(uid);
    const bool estimatedDensity = str(run.at(uid, RHO, LIQUID).getNote()) == estimated();
    const std::string mte = str(run.at(uid, MTE, LIQUID).getEquation(0));
    const int dllTerms = terms(str(run.at(uid, DLL, LIQUID).getEquation(0)), 0);
    EXPECT_EQ(std::min(dllTerms - 1, 3), terms(mte, estimatedDensity ? 7 : 9)) << mte;
  }
}

/// Expects the dL/L of each listed melt to be a polynomial of the degree
/// given and its mean coefficient and coefficient of one degree less,
/// quadratics at the most.
inline void expectExpansionDegrees(const Mixtures& run, const std::map<long, int>& degrees) {
  const auto degree = [](const BlockOfData& d) { return powerTerms(d.getEquation(0)).rbegin()->first; };
  for (const auto& e : degrees) {
    SCOPED_TRACE(e.first);
    EXPECT_EQ(e.second, degree(run.at(e.first, DLL, LIQUID)));
    EXPECT_EQ(std::min(e.second - 1, 2), degree(run.at(e.first, MTE, LIQUID)));
    EXPECT_EQ(std::min(e.second - 1, 2), degree(run.at(e.first, CTE, LIQUID)));
  }
}

/// Expects the coefficient of each listed melt, a quadratic of its own,
/// within `tolerance` of the derivative of its dL/L over the whole range.
inline void expectCoefficientNearDerivative(const Mixtures& run, const std::vector<long>& uids, double tolerance) {
  for (long uid : uids) {
    SCOPED_TRACE(uid);
    const BlockOfData& dll = run.at(uid, DLL, LIQUID);
    const BlockOfData& cte = run.at(uid, CTE, LIQUID);
    const double x0 = low(dll), x1 = high(dll), h = 0.01;
    for (int k = 0; k <= 50; ++k) {
      const double T = x0 + (x1 - x0) * k / 50;
      const double derivative = (valueAt(dll, DLL, T + h) - valueAt(dll, DLL, T - h)) / (2 * h);
      EXPECT_NEAR(derivative, valueAt(cte, CTE, T), tolerance) << T << " K";
    }
  }
}

/// Expects the quartic dL/L of each listed melt, printed with a coefficient
/// of its own, within `dllTolerance` of (rho(x0) / rho)^(1/3) - 1, its mean
/// coefficient times (T - x0) within `meanTolerance` of it, and the
/// coefficient, integrated from 0 at x0, within `integralTolerance` of it,
/// over the whole range of the density.
inline void expectQuarticWithItsOwnCoefficient(const Mixtures& run, const std::vector<long>& uids, double dllTolerance,
                                               double meanTolerance, double integralTolerance) {
  for (long uid : uids) {
    SCOPED_TRACE(uid);
    const BlockOfData& rho = run.at(uid, RHO, LIQUID);
    const BlockOfData& dll = run.at(uid, DLL, LIQUID);
    const BlockOfData& mte = run.at(uid, MTE, LIQUID);
    const std::map<int, double> cte = powerTerms(run.at(uid, CTE, LIQUID).getEquation(0));
    const double x0 = low(rho), x1 = high(rho), rho0 = valueAt(rho, RHO, x0);
    const auto integral = [&](double T) {
      double sum = 0;
      for (const auto& t : cte)
        sum += t.second / (t.first + 1) * (std::pow(T, t.first + 1) - std::pow(x0, t.first + 1));
      return sum;
    };
    for (double T = x0; T <= x1; T += 2) {
      const double expansion = std::cbrt(rho0 / valueAt(rho, RHO, T)) - 1;
      EXPECT_NEAR(expansion, valueAt(dll, DLL, T), dllTolerance) << T << " K";
      EXPECT_NEAR(expansion, valueAt(mte, MTE, T) * (T - x0), meanTolerance) << T << " K";
      EXPECT_NEAR(expansion, integral(T), integralTolerance) << T << " K";
    }
  }
}

}  // namespace SaltMix2P095Test
