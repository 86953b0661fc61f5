// The sodium salt melts of zDefine2SaltMixP297 on (sodium chloride with
// sodium pyrophosphate, niobium pentachloride, neodymium, lead,
// praseodymium, rubidium, scandium, strontium, thorium, yttrium, zinc and
// zirconium chloride; the sodium chlorate, perchlorate and nitrate melts,
// the acetates, and sodium fluoride with its borate, fluorozirconate,
// cryolite, samarium, strontium and thorium fluoride), for their tests: the
// classes of these melts landed so far, the molten salts' density lines
// their audit holds them to and the sets stored in two segments.  The checks they share with the melts
// before them are in SaltMix2P280_Support.h and SaltMix2P274_Support.h.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/SaltMix2P280_Support.h"

namespace p297 {

using namespace p280;

/// The classes of these melts registered so far, in part order; those
/// still to come join once they land.
inline const std::vector<std::string>& landedParts() {
  static const std::vector<std::string> names = DataTest::registeredOnly(classNames(297, 307));
  return names;
}

/// The molten salts the audit of these melts compares with, rho = a + b T
/// (g/cm3): NaCl 1.542 g/cm3 at 1100 K, PbCl2 4.95 at 773 K, RbCl 2.238 at
/// 1000 K and SrCl2 2.70 at 1200 K, each falling as the handbooks have it;
/// NaNO3 1.891 at 600 K (2.320 - 7.15e-4 T) and NaF 1.927 at 1300 K
/// (2.655 - 5.6e-4 T), the molten-salt handbook's lines.
inline double meltLineDensity(const std::string& formula, double T) {
  const std::map<std::string, std::pair<double, double>> lines = {{"NaCl", {2.139, -5.43e-4}},
                                                                 {"PbCl2", {6.112, -1.5e-3}},
                                                                 {"RbCl", {3.121, -8.832e-4}},
                                                                 {"SrCl2", {3.3896, -5.78e-4}},
                                                                 {"NaNO3", {2.320, -7.15e-4}},
                                                                 {"NaF", {2.655, -5.6e-4}}};
  const auto it = lines.find(formula);
  if (it == lines.end()) {
    ADD_FAILURE() << "no molten " << formula << " line";
    return 0;
  }
  return it->second.first + it->second.second * T;
}

/// Adds to the audit the density of the melt at both ends of its range
/// against its two molten chlorides' molar volumes added.
inline void densityAgainstChlorides(MeltAudit& audit, long uid, double tolerance) {
  const Material* m = audit.find(uid);
  if (!m) return;
  const std::vector<Salt> salts = saltsOf(str(m->getFullName()));
  const BlockOfData& d = audit.run.at(uid, RHO, LIQUID);
  for (double T : {low(d), high(d)})
    audit.valueOf(uid, RHO, T, molarVolumesAddedDensity(salts, T, meltLineDensity), tolerance);
}

/// Expects every surface tension of the run to be positive and falling
/// over its whole range, between `least` and `most` N/m.
inline void expectSurfaceTensionsFall(const Mixtures& run, double least, double most) {
  for (long i = 0; i < run.count(); ++i) {
    const Material& m = run.record(i);
    const BlockOfData* d = isSeparator(m) ? nullptr : DataTest::dataSet(m, ST, LIQUID);
    if (!d) continue;
    SCOPED_TRACE(m.getUniqueID());
    double before = most;
    for (int k = 0; k <= 10; ++k) {
      const double T = low(*d) + (high(*d) - low(*d)) * k / 10;
      const double g = valueAt(*d, ST, T);
      EXPECT_LT(g, before) << T << " K";
      EXPECT_GT(g, least) << T << " K";
      before = g;
    }
  }
}

/// Expects exactly the sets listed by record and property (RES for both
/// sets of the pair) in two segments of two texts, on three breakpoints
/// with the inner one listed, and every other set of the run in one.
inline void expectTwoSegmentSets(const Mixtures& run, const std::map<std::pair<long, int>, double>& inner) {
  size_t seen = 0;
  for (long i = 0; i < run.count(); ++i) {
    const Material& m = run.record(i);
    if (isSeparator(m)) continue;
    DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << m.getUniqueID() << ", property " << p);
      const auto it = inner.find({m.getUniqueID(), p == SIGMA ? RES : p});
      if (it == inner.end()) {
        EXPECT_EQ(1, d.getNumOfEqu());
        return;
      }
      ++seen;
      ASSERT_EQ(2, d.getNumOfEqu());
      EXPECT_EQ(it->second, d.getTemperature(1));
      EXPECT_LT(low(d), d.getTemperature(1));
      EXPECT_LT(d.getTemperature(1), high(d));
      EXPECT_NE(str(d.getEquation(0)), str(d.getEquation(1)));
    });
  }
  size_t expected = 0;
  for (const auto& x : inner) expected += x.first.second == RES ? 2 : 1;
  EXPECT_EQ(expected, seen);
}

}  // namespace p297
