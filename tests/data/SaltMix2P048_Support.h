// The barium chloride melts of zDefine2SaltMixP048 on, for their tests:
// the records' unique IDs in order, the ranges their groups keep, the
// expansion noted as calculated from an estimated density and the
// estimated densities interpolated between the measured lines.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cmath>
#include <map>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "data/SaltMix2P039_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace SaltMix2P048Test {

using namespace SaltMix2P039Test;

/// Expects the run's records to carry these unique IDs in order (-1 for a
/// separator).
inline void expectIds(const Mixtures& run, const std::vector<long>& ids) {
  ASSERT_EQ((long)ids.size(), run.count());
  for (long i = 0; i < run.count(); ++i) EXPECT_EQ(ids[(size_t)i], run.record(i).getUniqueID()) << i;
}

/// A liquid set's range as the record table gives it.
struct Range {
  long uid;
  int property;
  double lo, hi;
};

/// Expects each listed set to keep its own range, whatever the ranges of
/// the record's other groups.
inline void expectRanges(const Mixtures& run, const std::vector<Range>& ranges) {
  for (const Range& r : ranges) {
    const BlockOfData& d = run.at(r.uid, r.property, LIQUID);
    EXPECT_EQ(r.lo, low(d)) << r.uid << ", property " << r.property;
    EXPECT_EQ(r.hi, high(d)) << r.uid << ", property " << r.property;
  }
}

/// Expects the expansion sets (dL/L, mean and instantaneous coefficient) of
/// each listed melt to be noted as calculated from its density.
inline void expectExpansionFromDensity(const Mixtures& run, const std::set<long>& uids) {
  for (long uid : uids)
    for (int p : {DLL, MTE, CTE})
      EXPECT_EQ(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY.text(), str(run.at(uid, p, LIQUID).getNote()))
          << uid << ", property " << p;
}

/// An estimated density and the measured lines it lies between: the
/// records and the mol % of the first salt of each.
struct Between {
  long uid, below, above;
  double x, xBelow, xAbove;
};

/// Expects each estimated density to be the line whose slope and constant
/// are interpolated linearly in mol % between the measured lines on either
/// side (to the 7 digits printed), on the overlap of their ranges.
inline void expectInterpolatedDensities(const Mixtures& run, const std::vector<Between>& estimated) {
  for (const Between& b : estimated) {
    SCOPED_TRACE(b.uid);
    const BlockOfData& d = run.at(b.uid, RHO, LIQUID);
    const BlockOfData& lo = run.at(b.below, RHO, LIQUID);
    const BlockOfData& hi = run.at(b.above, RHO, LIQUID);
    EXPECT_EQ(std::fmax(low(lo), low(hi)), low(d));
    EXPECT_EQ(std::fmin(high(lo), high(hi)), high(d));
    const double f = (b.x - b.xBelow) / (b.xAbove - b.xBelow);
    const std::map<int, double> own = powerTerms(d.getEquation(0));
    const std::map<int, double> below = powerTerms(lo.getEquation(0)), above = powerTerms(hi.getEquation(0));
    for (int power : {0, 1})
      EXPECT_NEAR(below.at(power) + f * (above.at(power) - below.at(power)), own.at(power),
                  5e-7 * std::fabs(own.at(power)))
          << "power " << power;
  }
}

/// Expects the property at T to rise (direction 1) or fall (-1) from melt
/// to melt along the records listed, in their order (a melt's make-up
/// changing step by step).
inline void expectRunsAlong(const Mixtures& run, const std::vector<long>& uids, int property, double T, int direction) {
  for (size_t i = 1; i < uids.size(); ++i) {
    const double before = valueAt(run.at(uids[i - 1], property, LIQUID), property, T);
    const double v = valueAt(run.at(uids[i], property, LIQUID), property, T);
    EXPECT_GT(direction * (v - before), 0) << uids[i] << ", property " << property << " at " << T << " K";
  }
}

}  // namespace SaltMix2P048Test
