// The barium chloride melts of zDefine2SaltMixP048 on, for their tests:
// the records' unique IDs in order, the ranges their groups keep, the
// expansion noted as calculated from an estimated density, the estimated
// densities interpolated between the measured lines and the vapour
// pressures interpolated between two temperatures.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/UserLabels.h"
#include "data/SaltMix2P039_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesSalts.h"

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

/// Expects every vapour pressure of the run to be the 1979 compilation's,
/// cited with its authors (990), a line through the two values it gives:
/// the note says the data were interpolated between the two temperatures it
/// names (degrees Celsius), after the estimate on exactly `estimatedOn`;
/// the upper one is the upper break point, the lower one 0.15 K above the
/// lower break point.
inline void expectVapourPressuresBetween(const Mixtures& run, const std::set<long>& estimatedOn) {
  const std::string empty = str(UserLabels::limitedData(""));
  const size_t gap = empty.find("  ");
  ASSERT_NE(std::string::npos, gap);
  const std::string before = empty.substr(0, gap + 1), after = empty.substr(gap + 1);
  std::set<long> seen;
  for (long i = 0; i < run.count(); ++i) {
    const Material& m = run.record(i);
    const BlockOfData* d = isSeparator(m) ? nullptr : DataTest::dataSet(m, VP, LIQUID);
    if (!d) continue;
    const long uid = m.getUniqueID();
    const std::string note = str(d->getNote());
    SCOPED_TRACE(testing::Message() << uid << ": " << note);
    seen.insert(uid);
    EXPECT_EQ(ReferencesSalts::ET_AL_NSRDS_61_PT_2_1979.text(), str(d->getReference()));
    EXPECT_EQ("990", str(d->getAddEditHistoryVersionStr()));
    const std::string start = (estimatedOn.count(uid) ? estimated() + ", " : std::string()) + before;
    ASSERT_EQ(0u, note.find(start));
    ASSERT_GT(note.size(), start.size() + after.size());
    EXPECT_EQ(after, note.substr(note.size() - after.size()));
    std::vector<double> celsius;
    const std::string between = note.substr(start.size(), note.size() - start.size() - after.size());
    for (size_t at = between.find("$$"); at != std::string::npos; at = between.find("$$", at + 2)) {
      char* end = nullptr;
      const double t = std::strtod(between.c_str() + at + 2, &end);
      if (end != between.c_str() + at + 2 && *end == 'C') {
        celsius.push_back(t);
        at = (size_t)(end - between.c_str());
      }
    }
    ASSERT_EQ(2u, celsius.size()) << between;
    EXPECT_NEAR(celsius[0] + 273.15, low(*d) + 0.15, 1e-9);
    EXPECT_NEAR(celsius[1] + 273.15, high(*d), 1e-9);
  }
  for (long uid : estimatedOn) EXPECT_EQ(1u, seen.count(uid)) << uid << " has no vapour pressure";
}

}  // namespace SaltMix2P048Test
