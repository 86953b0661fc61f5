// The cadmium salt melts of zDefine2SaltMixP108 on, for their tests: the
// expansion curves of a class, derived from each density by least squares
// over points a step apart, checked in one go.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "data/SaltMix2P095_Support.h"

namespace SaltMix2P108Test {

using namespace SaltMix2P095Test;

/// A class's melts with a density and what their expansion curves are: the
/// degree of each dL/L that is not a cubic, the quartics whose coefficient
/// is the derivative of a cubic of its own, the mean coefficients of a
/// degree other than one less than their dL/L's (a quadratic under a
/// quadratic dL/L), and the bounds within which the dL/L and the mean
/// coefficient times (T - x0) follow the cube-root relation (wider over the
/// longer ranges).
struct Expansion {
  std::vector<long> withDensity;
  std::map<long, int> degrees = {};
  std::set<long> ownCoefficient = {};
  std::map<long, int> meanDegrees = {};
  double dllTolerance = 3.0e-7;
  double meanTolerance = 6.2e-7;
};

/// Expects each listed melt's expansion as the compilation derives it from
/// the density (0 at x0, the coefficient the dL/L's derivative but on
/// `ownCoefficient`), within the bounds given, of the degrees given (cubics
/// elsewhere) and its mean coefficient to the digits its density's source
/// gives.
inline void expectExpansionDerived(const Mixtures& run, const Expansion& e) {
  expectExpansionAsPrinted(run, e.ownCoefficient);
  expectExpansionWithinComputedBounds(run, e.withDensity, e.dllTolerance, e.meanTolerance);
  std::map<long, int> degrees;
  std::vector<long> byTheRule;
  for (long uid : e.withDensity) {
    degrees[uid] = e.degrees.count(uid) ? e.degrees.at(uid) : 3;
    if (!e.meanDegrees.count(uid)) byTheRule.push_back(uid);
  }
  const auto degree = [&](long uid, int property) {
    return powerTerms(run.at(uid, property, LIQUID).getEquation(0)).rbegin()->first;
  };
  for (const auto& m : e.meanDegrees) {
    SCOPED_TRACE(m.first);
    EXPECT_EQ(degrees.at(m.first), degree(m.first, DLL));
    EXPECT_EQ(degrees.at(m.first) - 1, degree(m.first, CTE));
    EXPECT_EQ(m.second, degree(m.first, MTE));
    degrees.erase(m.first);
  }
  expectExpansionDegrees(run, degrees);
  expectMeanCoefficientDigits(run, byTheRule);
}

}  // namespace SaltMix2P108Test
