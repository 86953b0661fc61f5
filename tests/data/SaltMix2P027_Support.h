// The mixtures from zDefine2SaltMixP027 on (silver nitrate with thallium
// nitrate to aluminium chloride with ammonium chloride), for their tests:
// what each record holds, the sets measured on a neighbouring melt, and the
// checks every class of these mixtures shares.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "data/SaltMix2P015_Support.h"

namespace SaltMix2P027Test {

using namespace SaltMix2P015Test;

/// What a record holds: "D" density with its three expansion curves, "P"
/// the resistivity and conductivity pair, "V" viscosity, "Q" vapour
/// pressure, in that order; "-" for a separator.
inline std::string holdsWithVapour(const Material& m) {
  if (isSeparator(m)) return "-";
  return holds(m) + (DataTest::dataSet(m, VP, LIQUID) ? "Q" : "");
}

inline void expectHoldsWithVapour(const Mixtures& run, const std::vector<std::string>& table) {
  ASSERT_EQ((long)table.size(), run.count());
  for (long i = 0; i < run.count(); ++i)
    EXPECT_EQ(table[(size_t)i], holdsWithVapour(run.record(i)))
        << "record " << i << ", " << run.record(i).getUniqueID();
}

/// A set measured on a neighbouring melt: the record, the property (RES for
/// the pair) and the mol % of the first salt of the melt measured.
struct Measured {
  long uid;
  int property;
  double firstSalt;
};

/// Expects exactly the sets listed (both of a pair) to carry the
/// composition of the melt their note names, a melt of the record's own two
/// salts at the mol % listed; every other set carries none, and each record
/// keeps the composition of its own name.
inline void expectMeasuredOnNeighbours(const Mixtures& run, const std::vector<Measured>& measured) {
  std::set<std::pair<long, int>> seen;
  for (long i = 0; i < run.count(); ++i) {
    const Material& m = run.record(i);
    if (isSeparator(m)) continue;
    const long uid = m.getUniqueID();
    SCOPED_TRACE(uid);
    expectCompositionOf(str(m.getComposition()), str(m.getFullName()));
    const std::vector<Salt> own = saltsOf(str(m.getFullName()));
    DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
      const int listedAs = p == SIGMA ? RES : p;
      const Measured* listed = nullptr;
      for (const Measured& x : measured)
        if (x.uid == uid && x.property == listedAs) listed = &x;
      if (!listed) {
        EXPECT_EQ("", str(d.getComposition())) << "property " << p;
        return;
      }
      seen.insert({uid, p});
      expectMeasuredOnNeighbour(m, d);
      const std::vector<Salt> tested = saltsOf(str(d.getNote()).substr(9));
      ASSERT_EQ(2u, tested.size());
      EXPECT_NEAR(listed->firstSalt, tested[0].molPercent, 1e-9);
      EXPECT_EQ(own.at(0).formula, tested[0].formula);
      EXPECT_EQ(own.at(1).formula, tested[1].formula);
    });
  }
  size_t sets = 0;
  for (const Measured& x : measured) sets += x.property == RES ? 2 : 1;
  EXPECT_EQ(sets, seen.size());
}

/// Expects the sets of one property (for the pair, the conductivity, which
/// carries the pair's base note) to be noted as estimated from neighbouring
/// melts on the records listed, as the average of two data sets on those of
/// `averaged`, and to have no note elsewhere; sets measured on a
/// neighbouring melt are left to expectMeasuredOnNeighbours.
inline void expectNotes(const Mixtures& run, int property, const std::set<long>& listed,
                        const std::set<long>& averaged = {}) {
  std::set<long> seen;
  for (long i = 0; i < run.count(); ++i) {
    const Material& m = run.record(i);
    const BlockOfData* d = DataTest::dataSet(m, property, LIQUID);
    if (isSeparator(m) || !d) continue;
    const long uid = m.getUniqueID();
    const std::string note = str(d->getNote());
    if (note.rfind("data for ", 0) == 0) continue;
    const std::string expected = listed.count(uid) ? estimated() : averaged.count(uid) ? "average of 2 datasets" : "";
    EXPECT_EQ(expected, note) << uid << ", property " << property;
    seen.insert(uid);
  }
  for (long uid : listed) EXPECT_EQ(1u, seen.count(uid)) << uid << " has no property " << property;
  for (long uid : averaged) EXPECT_EQ(1u, seen.count(uid)) << uid << " has no property " << property;
}

/// The first salt of a mixture record ("AlBr3" for "x AlBr3 - y KBr").
inline std::string firstSalt(const Material& m) {
  const std::vector<Salt> salts = saltsOf(str(m.getFullName()), true);
  return salts.size() == 2 ? salts[0].formula : "";
}

/// Expects every separator of a run to name the salts of the records on
/// both sides and every element of the group that follows it, and the
/// records between two separators to share their two salts.  The separator
/// at `repeated` (-1 for none) carries the text of the separator before it
/// in the run, as the compilation's tables do there.
inline void expectGroupsAndSeparators(const Mixtures& run, long repeated = -1) {
  long lastSeparator = -1;
  for (long i = 0; i < run.count(); ++i) {
    const Material& m = run.record(i);
    if (isSeparator(m) && i == repeated) {
      ASSERT_GE(lastSeparator, 0);
      EXPECT_EQ(str(run.record(lastSeparator).getElementFamily()), str(m.getElementFamily()));
      continue;
    }
    if (isSeparator(m)) {
      lastSeparator = i;
      std::istringstream in(str(m.getElementFamily()));
      std::set<std::string> named;
      for (std::string w; in >> w;) named.insert(w);
      SCOPED_TRACE(str(m.getElementFamily()));
      for (long k : {i - 1, i + 1}) {
        if (k < 0 || k >= run.count()) continue;
        EXPECT_EQ(1u, named.count(firstSalt(run.record(k))));
        EXPECT_EQ(1u, named.count(secondSalt(run.record(k))));
      }
      if (i + 1 < run.count()) {
        std::istringstream next(str(run.record(i + 1).getElementFamily()));
        std::string tag;
        next >> tag;
        for (std::string symbol; next >> symbol;) EXPECT_EQ(1u, named.count(symbol)) << symbol;
      }
      continue;
    }
    if (i == 0 || isSeparator(run.record(i - 1))) continue;
    SCOPED_TRACE(m.getUniqueID());
    EXPECT_EQ(firstSalt(run.record(i - 1)), firstSalt(m));
    EXPECT_EQ(secondSalt(run.record(i - 1)), secondSalt(m));
  }
}

/// The records whose printed coefficient is not the dL/L's derivative term
/// by term: the quartic dL/L under a quadratic coefficient (6760, 6761,
/// 8550, 8551) and the coefficient of 3795, up to 0.4 % off its dL/L's.
inline const std::set<long>& printedApart() {
  static const std::set<long> ids = {3795, 6760, 6761, 8550, 8551};
  return ids;
}

/// How closely these classes' printed expansion curves follow the rule they
/// were computed by: dL/L 0 at x0 within 3e-10 (its constant printed with 8
/// decimals), within 1e-4 of its top value (the 20 K and 30 K steps' fits
/// and the curves of densities rounded after the fit), the mean coefficient
/// within 3e-4.
constexpr double DL_L_AT_REFERENCE = 3e-10;
constexpr double DL_L_SPREAD = 1e-4;
constexpr double MEAN_SPREAD = 3e-4;

/// The checks every class of these mixtures shares: its separators and
/// groups, and each record's expansion against its density.
inline void expectClassChecks(const Mixtures& run, long repeatedSeparator = -1) {
  expectGroupsAndSeparators(run, repeatedSeparator);
  for (long i = 0; i < run.count(); ++i) {
    const Material& m = run.record(i);
    if (!isSeparator(m))
      expectExpansionAsComputed(m, printedApart().count(m.getUniqueID()) > 0, DL_L_AT_REFERENCE, DL_L_SPREAD,
                                MEAN_SPREAD);
  }
}

/// Whether a melt's liquid density is estimated from neighbouring melts.
inline bool estimatedDensity(const Material& m) {
  const BlockOfData* d = isSeparator(m) ? nullptr : DataTest::dataSet(m, RHO, LIQUID);
  return d && str(d->getNote()) == estimated();
}

/// The nearest melt of the same group of `run`, on one side (step -1 or +1)
/// of record i, whose density is not itself estimated; nullptr when the
/// group ends first.
inline const Material* measuredNeighbour(const Mixtures& run, long i, int step) {
  for (long k = i + step; k >= 0 && k < run.count() && !isSeparator(run.record(k)); k += step) {
    const Material& m = run.record(k);
    if (DataTest::dataSet(m, RHO, LIQUID) && !estimatedDensity(m)) return &m;
  }
  return nullptr;
}

/// Expects every estimated density of `run` to be the line in mol % of the
/// first salt between the nearest measured melts of its group, on the
/// overlap of their ranges, within `tolerance(uid)` (relative); returns the
/// melts checked.
inline int expectEstimatedDensitiesOnTheLine(const Mixtures& run, const std::function<double(long uid)>& tolerance) {
  const auto firstSalt = [](const Material& m) { return saltsOf(str(m.getFullName())).at(0).molPercent; };
  int checked = 0;
  for (long i = 0; i < run.count(); ++i) {
    const Material& m = run.record(i);
    if (!estimatedDensity(m)) continue;
    const BlockOfData& d = *DataTest::dataSet(m, RHO, LIQUID);
    const Material* below = measuredNeighbour(run, i, -1);
    const Material* above = measuredNeighbour(run, i, +1);
    SCOPED_TRACE(m.getUniqueID());
    EXPECT_TRUE(below && above);
    if (!below || !above) continue;
    const double f = (firstSalt(m) - firstSalt(*below)) / (firstSalt(*above) - firstSalt(*below));
    const BlockOfData& lo = *DataTest::dataSet(*below, RHO, LIQUID);
    const BlockOfData& hi = *DataTest::dataSet(*above, RHO, LIQUID);
    EXPECT_EQ(std::fmax(low(lo), low(hi)), low(d));
    EXPECT_EQ(std::fmin(high(lo), high(hi)), high(d));
    for (double T : {low(d), high(d)}) {
      const double line = (1 - f) * valueAt(lo, RHO, T) + f * valueAt(hi, RHO, T);
      EXPECT_NEAR(line, valueAt(d, RHO, T), tolerance(m.getUniqueID()) * line) << T << " K";
    }
    ++checked;
  }
  return checked;
}

}  // namespace SaltMix2P027Test
