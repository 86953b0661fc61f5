// The potassium chloride melts of zDefine2SaltMixP189 on, for their tests:
// the lines fitted here along a group, whose coefficients run straight
// with the mol % of KCl through the compilation's own line, and the mol %
// at which such a line would reach a given one.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P166_Support.h"

namespace SaltMix2P189Test {

using namespace SaltMix2P166Test;

/// The coefficients of a record's liquid line of the property (for the
/// pair, ln of the resistivity against 1/T), by power.
inline std::map<int, double> lineOf(const Mixtures& run, long uid, int property) {
  return powerTerms(run.at(uid, property, LIQUID).getEquation(0));
}

/// Expects the lines of the property of the records listed (the first of
/// them the compilation's) to have each coefficient run straight with the
/// mol % of KCl, to the digits printed (`tolerance` of the coefficient).
inline void expectLinesAlongMolPercent(const Mixtures& run, const std::vector<long>& uids, int property,
                                       double tolerance = 2e-6) {
  ASSERT_GE(uids.size(), 3u);
  const long a = uids.front(), b = uids.back();
  const double xa = firstMolPercent(run, a), xb = firstMolPercent(run, b);
  const std::map<int, double> la = lineOf(run, a, property), lb = lineOf(run, b, property);
  for (long uid : uids) {
    const double f = (firstMolPercent(run, uid) - xa) / (xb - xa);
    const std::map<int, double> own = lineOf(run, uid, property);
    ASSERT_EQ(la.size(), own.size()) << uid;
    for (const auto& t : own)
      EXPECT_NEAR(la.at(t.first) + f * (lb.at(t.first) - la.at(t.first)), t.second, tolerance * std::fabs(t.second))
          << uid << ", property " << property << ", power " << t.first;
  }
}

/// The line of a property, a slope and a constant, that the lines of two
/// records give at the mol % of KCl `x` when carried on straight.
inline std::map<int, double> lineAtMolPercent(const Mixtures& run, long a, long b, int property, double x) {
  const double xa = firstMolPercent(run, a), xb = firstMolPercent(run, b);
  const std::map<int, double> la = lineOf(run, a, property), lb = lineOf(run, b, property);
  std::map<int, double> line;
  for (const auto& t : la) line[t.first] = t.second + (x - xa) / (xb - xa) * (lb.at(t.first) - t.second);
  return line;
}

/// The value of a line of lineAtMolPercent at T: the polynomial's, or for
/// the pair the conductivity (S/m) its ln resistivity gives.
inline double lineValue(const std::map<int, double>& line, int property, double T) {
  const bool pair = property == RES || property == SIGMA;
  const double x = pair ? 1 / T : T;
  double y = 0;
  for (const auto& t : line) y += t.second * std::pow(x, t.first);
  return pair ? std::exp(-y) : y;
}

/// The atom per cent of an element (by its symbol) a composition text
/// gives.
inline double atomPercent(const FXString& composition, const std::string& symbol) {
  return listBefore(str(composition), "(at %)").at(symbol);
}

}  // namespace SaltMix2P189Test
