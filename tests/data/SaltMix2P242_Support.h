// The fluorozirconate, cryolite, lanthanum halide and lithium halide melts
// of zDefine2SaltMixP242 on, for their tests: the lines estimated from the
// neighbouring melts, the classes of these melts landed so far and the
// handbook audit of their sets.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P200_Support.h"

namespace SaltMix2P242Test {

using namespace SaltMix2P200Test;

/// The classes of these melts registered so far, in part order; those
/// still to come join once they land.
inline const std::vector<std::string>& landedParts() {
  static const std::vector<std::string> names = DataTest::registeredOnly(classNames(242, 251));
  return names;
}

/// Expects the line of the property of each melt listed (an estimate from
/// its neighbours) to be the one whose coefficients are interpolated
/// linearly in mol % between those of the melts on either side, power by
/// power, to the digits printed; each set keeps its own range.
inline void expectInterpolatedLines(const Mixtures& run, int property, const std::vector<Between>& estimated) {
  for (const Between& b : estimated) {
    SCOPED_TRACE(testing::Message() << b.uid << ", property " << property);
    const std::map<int, double> own = powerTerms(run.at(b.uid, property, LIQUID).getEquation(0));
    const std::map<int, double> below = powerTerms(run.at(b.below, property, LIQUID).getEquation(0));
    const std::map<int, double> above = powerTerms(run.at(b.above, property, LIQUID).getEquation(0));
    ASSERT_EQ(below.size(), own.size());
    ASSERT_EQ(above.size(), own.size());
    const double f = (b.x - b.xBelow) / (b.xAbove - b.xBelow);
    for (const auto& t : own) {
      EXPECT_NEAR(below.at(t.first) + f * (above.at(t.first) - below.at(t.first)), t.second, 5e-7 * std::fabs(t.second))
          << "power " << t.first;
    }
  }
}

/// Expects the property at T of each melt listed to lie between those of
/// the two melts beside it (inclusive, within `slack` of the larger).
inline void expectBetweenNeighbours(const Mixtures& run, int property, double T, const std::vector<Between>& listed,
                                    double slack = 1e-9) {
  for (const Between& b : listed) {
    const double v = valueAt(run.at(b.uid, property, LIQUID), property, T);
    const double lo = valueAt(run.at(b.below, property, LIQUID), property, T);
    const double hi = valueAt(run.at(b.above, property, LIQUID), property, T);
    const double margin = slack * std::fmax(std::fabs(lo), std::fabs(hi));
    EXPECT_LE(std::fmin(lo, hi) - margin, v) << b.uid << ", property " << property << " at " << T << " K";
    EXPECT_GE(std::fmax(lo, hi) + margin, v) << b.uid << ", property " << property << " at " << T << " K";
  }
}

/// Expects the record to be a separator with no unique ID, composition or
/// molecular weight whose element family names every word listed (a
/// formula, or an element symbol between blanks).
inline void expectSeparatorNaming(const Material& m, const std::vector<const char*>& words) {
  ASSERT_TRUE(isSeparator(m));
  EXPECT_EQ(-1, m.getUniqueID());
  EXPECT_EQ("", str(m.getComposition()));
  EXPECT_EQ(0.0, m.getMolecularWeight());
  const std::string family = str(m.getElementFamily()) + " ";
  for (const char* word : words) EXPECT_NE(std::string::npos, family.find(word)) << word;
}

}  // namespace SaltMix2P242Test
