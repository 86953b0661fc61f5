// The mercury halide, indium bromide, potassium fluoroborate, metaborate and
// potassium bromide melts of zDefine2SaltMixP154 on, for their tests: the
// classes of these melts, the run of a class whose melts carry their
// conductance pair alone, and the powers a polynomial pair is printed
// with.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/SaltMix2P134_Support.h"
#include "data/SaltMix2P143_Support.h"

namespace SaltMix2P154Test {

using namespace SaltMix2P143Test;
using SaltMix2P134Test::expectAtomAmounts;
using SaltMix2P134Test::expectOpensWithSeparatorAfter;
using SaltMix2P134Test::expectPairsOfFit;

/// The classes of these melts registered so far, in part order.
inline const std::vector<std::string>& landedParts() {
  static const std::vector<std::string> names = DataTest::registeredOnly(classNames(154, 165));
  return names;
}

/// Expects the class `part` to append the melts `ids` in that order ({-1}
/// for a separator), each with its conductance pair and nothing else, and
/// its separators to stand between the groups (but those at `ownTexts`,
/// places in the class's run).
inline void expectPairsAloneInOrder(int part, const Mixtures& run, const std::vector<long>& ids,
                                    const std::set<long>& ownTexts = {}) {
  std::vector<int> counts;
  std::vector<std::string> holds;
  for (long id : ids) {
    counts.push_back(id < 0 ? -1 : 2);
    holds.push_back(id < 0 ? "-" : "P");
  }
  expectClassCounts(part, counts);
  expectIds(run, ids);
  expectHoldsAll(run, holds);
  expectSeparatorsBetweenGroups(run, ownTexts);
}

/// Expects both texts of the pair of each listed melt to hold every power
/// of x from the degree listed down to the constant, one term each.
inline void expectEveryPower(const Mixtures& run, const std::map<long, int>& degrees) {
  for (const auto& d : degrees) {
    for (int p : {RES, SIGMA}) {
      const std::map<int, double> terms = powerTerms(run.at(d.first, p, LIQUID).getEquation(0));
      EXPECT_EQ((size_t)(d.second + 1), terms.size()) << d.first << ", property " << p;
      EXPECT_EQ(d.second, terms.rbegin()->first) << d.first << ", property " << p;
      EXPECT_EQ(0, terms.begin()->first) << d.first << ", property " << p;
    }
  }
}

/// Expects the expansion of each listed melt within the bounds the
/// compilation holds its computed curves to, over the whole range of the
/// density (101 samples): dL/L within `dllBound` of its value at x1 from
/// (rho(x0) / rho)^(1/3) - 1, the mean coefficient within `meanBound` of
/// dL/L / (T - x0) (its limit, the coefficient, at x0) and the coefficient
/// within `coefficientBound` of (1/3) (rho(x0) / rho)^(1/3) (-rho' / rho),
/// each relative to the formula's value.
inline void expectExpansionWithinStatedBounds(const Mixtures& run, const std::vector<long>& uids, double dllBound,
                                              double meanBound, double coefficientBound) {
  for (long uid : uids) {
    SCOPED_TRACE(uid);
    const BlockOfData& rho = run.at(uid, RHO, LIQUID);
    const double x0 = low(rho), x1 = high(rho), rho0 = valueAt(rho, RHO, x0);
    const double slope = valueAt(rho, RHO, x1) - valueAt(rho, RHO, x0);
    const auto expansion = [&](double T) { return std::cbrt(rho0 / valueAt(rho, RHO, T)) - 1; };
    const auto coefficient = [&](double T) {
      const double r = valueAt(rho, RHO, T);
      return std::cbrt(rho0 / r) * (-slope / (x1 - x0)) / (3 * r);
    };
    for (int k = 0; k <= 100; ++k) {
      const double T = x0 + (x1 - x0) * k / 100;
      const double mean = k == 0 ? coefficient(x0) : expansion(T) / (T - x0);
      EXPECT_NEAR(expansion(T), valueAt(run.at(uid, DLL, LIQUID), DLL, T), dllBound * expansion(x1)) << T << " K";
      EXPECT_NEAR(mean, valueAt(run.at(uid, MTE, LIQUID), MTE, T), meanBound * mean) << T << " K";
      EXPECT_NEAR(coefficient(T), valueAt(run.at(uid, CTE, LIQUID), CTE, T), coefficientBound * coefficient(T))
          << T << " K";
    }
  }
}

/// Expects the expansion of the listed melts printed as these classes
/// print it: a quartic dL/L on `quartics` and a cubic elsewhere, whose
/// derivative the coefficient is (within `derivativeTolerance`); the mean
/// coefficient to seven digits where the density is estimated and to nine
/// elsewhere; the densities to six decimals and their mean coefficients to
/// eight, but those of `eightDecimalDensities` (eight and six); dL/L, the
/// coefficient and the pair to eight.
inline void expectExpansionPrinted(const Mixtures& run, const std::vector<long>& withDensity,
                                   const std::set<long>& quartics, const std::set<long>& eightDecimalDensities,
                                   double derivativeTolerance) {
  std::map<long, int> degrees, eight, six;
  std::vector<long> cubics;
  for (long uid : withDensity) {
    degrees[uid] = quartics.count(uid) ? 4 : 3;
    if (!quartics.count(uid)) cubics.push_back(uid);
  }
  for (long uid : eightDecimalDensities) {
    eight[uid] = 8;
    six[uid] = 6;
  }
  expectCoefficientNearDerivative(run, cubics, derivativeTolerance);
  expectExpansionDegrees(run, degrees);
  expectMeanCoefficientDigits(run, withDensity);
  expectDecimals(run, RHO, 6, eight);
  expectDecimals(run, MTE, 8, six);
  for (int p : {DLL, CTE, RES, SIGMA}) expectDecimals(run, p, 8);
}

/// The element symbols a separator's text names, the formulas after them
/// included.
inline std::set<std::string> wordsOf(const Material& separator) {
  std::istringstream in(str(separator.getElementFamily()));
  std::set<std::string> words;
  for (std::string w; in >> w;) words.insert(w);
  return words;
}

}  // namespace SaltMix2P154Test
