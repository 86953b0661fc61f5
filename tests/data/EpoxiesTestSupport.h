// The epoxy, adhesive and underfill family, zDefineEpoxiesP00 onwards, for
// its tests: runs of its classes and the checks of the sets its data sheets
// share (the volume resistivity stored as resistivity and as conductivity,
// the uncured density beside the cured density line, expansion of one
// coefficient).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/FamilyClassRun.h"
#include "data/FeAlloysTestSupport.h"
#include "data/RecordLookups.h"
#include "data/WeightedClassRun.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "support/DataTestSupport.h"

namespace EpoxiesTest {

using ElementTest::str;
using FeAlloysTest::sameCurve;
using FeAlloysTest::valueAt;
using P = DefinePropNames;

/// The family's class names share this prefix and two-digit part numbers.
constexpr const char* PREFIX = "zDefineEpoxiesP";

/// Names of the family's classes first to last.
inline std::vector<std::string> classNames(int first, int last) { return DataTest::range(PREFIX, first, last, 2); }

/// The family's classes that are registered, P00 to the last landed one.
inline std::vector<std::string> registeredClasses() { return FamilyClassRun::registered(PREFIX, 2); }

/// A run of the family's classes.
using Epoxies = WeightedClassRun;

/// One class of the family loaded at `start`, once per test program.
inline const Epoxies& classRun(int part, long start, int records) {
  return FamilyClassRun::loadedOnce(PREFIX, 2, part, start, records);
}

/// The generic polymer types of the family: epoxy resin, acrylic, acrylate
/// and modified silane polymer (0: none set).
constexpr int EP_TYPE = 12;
constexpr int ACRYLIC_TYPE = 64;
constexpr int ACRYLATE_TYPE = 2;
constexpr int MSP_TYPE = 24;

/// The version code of the family's sets and of its surface resistivities.
constexpr const char* VERSION = "930";
constexpr const char* SURFACE_VERSION = "992";

/// The value the set of `uid` at (property, phase, orientation) gives at x.
inline double valueOf(const Epoxies& run, long uid, int property, int phase, int orientation, double x) {
  return valueAt(run.at(uid, property, phase, orientation), property, x);
}

/// Expects the class's records in order: a separator (the break string,
/// family "C", no unique ID, no other names, no data) where `ids` holds -1,
/// else a material of that unique ID.
inline void expectRecordOrder(const Epoxies& run, const std::vector<long>& ids) {
  ASSERT_EQ(run.start() + (long)ids.size(), run.end());
  for (int i = 0; i < (int)ids.size(); ++i) {
    SCOPED_TRACE(i);
    const Material& m = run.record(i);
    EXPECT_EQ(ids[i], m.getUniqueID());
    if (ids[i] < 0) {
      EXPECT_EQ(Material::BREAK_STRING, m.getFullName());
      EXPECT_EQ("C", str(m.getElementFamily()));
      EXPECT_EQ("", str(m.getOtherNames()));
      EXPECT_EQ(0, DataTest::countDataSets(m));
    }
  }
}

/// The dielectric properties, whose breakpoints are frequencies (Hz).
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;
constexpr int DF = P::DISSIPATION_FACTOR;

/// Counts the class's curves and single values.
inline void countSets(const Epoxies& run, int& curves, int& singles) {
  curves = singles = 0;
  for (long i = run.start(); i < run.end(); ++i)
    DataTest::forEachDataSet(run.materials()[(FXint)i], [&](int, int, int, const BlockOfData& d) {
      if (d.isSinglePointData()) {
        ++singles;
      } else {
        ++curves;
      }
    });
}

/// Expects the class to hold `curves` curves and `singles` single values.
inline void expectCurvesAndSingles(const Epoxies& run, int curves, int singles) {
  int c = 0, s = 0;
  countSets(run, c, s);
  EXPECT_EQ(curves, c);
  EXPECT_EQ(singles, s);
}

/// A material's identity: unique ID, filler content (wt %), Tg (K, 0 where
/// none is known), generic polymer type and number of data sets.
struct Identity {
  long uid;
  double filler, tg;
  int type, sets;
};

/// The sum of the filler shares a composition names ("35% CC(Al2O3)CC, 3%
/// CC(SiO2)CC filled epoxy" names 38).
inline int fillerShares(const std::string& composition) {
  int sum = 0;
  for (size_t i = composition.find('%'); i != std::string::npos; i = composition.find('%', i + 1)) {
    size_t b = i;
    while (b > 0 && isdigit((unsigned char)composition[b - 1])) --b;
    if (b < i) sum += std::stoi(composition.substr(b, i - b));
  }
  return sum;
}

/// The sum of the parts a composition lists by bare numbers ("45
/// CC(SiO2)CC, 3 carbon black, 1 CC(TiO2)CC, hybrid chemistry" lists 49).
inline int listedParts(const std::string& composition) {
  int sum = 0;
  for (size_t b = 0; b < composition.size(); b = composition.find(", ", b) + 2) {
    size_t e = b;
    while (e < composition.size() && isdigit((unsigned char)composition[e])) ++e;
    if (e > b && e < composition.size() && composition[e] == ' ') sum += std::stoi(composition.substr(b, e - b));
    if (composition.find(", ", b) == std::string::npos) break;
  }
  return sum;
}

/// Whether a composition that names its filler as a range ("1% to 5%
/// CC(TiO2)CC filled epoxy") holds the filler content `filler` in it.
inline bool inFillerRange(const std::string& composition, double filler) {
  const size_t to = composition.find("% to ");
  if (to == std::string::npos || to == 0) return false;
  size_t b = to;
  while (b > 0 && isdigit((unsigned char)composition[b - 1])) --b;
  if (b == to || !isdigit((unsigned char)composition[to + 5])) return false;
  return std::stoi(composition.substr(b, to - b)) <= filler && filler <= std::stoi(composition.substr(to + 5));
}

/// Expects each material's identity; a filled product's composition names
/// its filler fraction first ("41% filled epoxy", "43 wt% filler"), its
/// fillers' shares adding up to it (with or without percent signs), or a
/// range holding it.
template <size_t N>
void expectIdentities(const Epoxies& run, const Identity (&rows)[N]) {
  for (const Identity& r : rows) {
    SCOPED_TRACE(r.uid);
    const Material& m = run.byId(r.uid);
    EXPECT_EQ(r.filler, m.getFillerContentWtPct());
    EXPECT_DOUBLE_EQ(r.tg, m.getTg());
    EXPECT_EQ(r.type, (int)m.getGenericPolymerType());
    EXPECT_EQ(r.sets, DataTest::countDataSets(m));
    if (r.filler > 0) {
      const std::string c = str(m.getComposition());
      const std::string n = std::to_string((int)r.filler);
      EXPECT_TRUE(c.find(n + "% ") == 0 || c.find(n + " wt% ") == 0 || fillerShares(c) == (int)r.filler ||
                  inFillerRange(c, r.filler) || listedParts(c) == (int)r.filler)
          << c;
    }
  }
}

/// Expects the volume resistivity of each material stored twice, as
/// resistivity and as conductivity: the same number (read as its
/// reciprocal), the same reference, phase and version, the conductivity's
/// note the resistivity's with the reciprocal named.
inline void expectResistivityPairs(const Epoxies& run, const std::vector<long>& uids) {
  for (long uid : uids) {
    SCOPED_TRACE(uid);
    const BlockOfData& r = run.at(uid, P::ELECTRICAL_RESISTIVITY, 0);
    const BlockOfData& c = run.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0);
    EXPECT_TRUE(sameCurve(r, c));
    const double rho = valueAt(r, P::ELECTRICAL_RESISTIVITY, 293.15);
    EXPECT_GT(rho, 0);
    EXPECT_DOUBLE_EQ(1 / rho, valueAt(c, P::ELECTRICAL_CONDUCTIVITY, 293.15));
    EXPECT_EQ(str(r.getReference()), str(c.getReference()));
    EXPECT_EQ(VERSION, str(r.getAddEditHistoryVersionStr()));
    EXPECT_EQ(VERSION, str(c.getAddEditHistoryVersionStr()));
    EXPECT_NE(std::string::npos, str(c.getNote()).find("calculated as the reciprocal of the resistivity"));
    EXPECT_EQ(std::string::npos, str(r.getNote()).find("reciprocal"));
  }
}

/// Expects an expansion of one coefficient on its range: dL/L zero at 293
/// K and rising with the coefficient's slope, the mean coefficient equal to
/// the coefficient, all three on one range and from one source.
inline void expectLimitedExpansion(const Epoxies& run, long uid) {
  SCOPED_TRACE(uid);
  const BlockOfData& dll = run.at(uid, P::DL_L, 0);
  const BlockOfData& cte = run.at(uid, P::CTE, 0);
  const BlockOfData& mte = run.at(uid, P::MTE, 0);
  EXPECT_EQ(293.0, dll.getRefTemperatureK());
  EXPECT_EQ(293.0, mte.getRefTemperatureK());
  EXPECT_EQ(0.0, cte.getRefTemperatureK());
  EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-9);
  const double alpha = valueAt(cte, P::CTE, 293);
  const double lo = dll.getTemperature(0), hi = dll.getTemperature(1);
  EXPECT_NEAR(alpha * (hi - lo), valueAt(dll, P::DL_L, hi) - valueAt(dll, P::DL_L, lo), 1e-9);
  EXPECT_DOUBLE_EQ(alpha, valueAt(mte, P::MTE, hi));
  for (const BlockOfData* d : {&cte, &mte}) {
    EXPECT_EQ(lo, d->getTemperature(0));
    EXPECT_EQ(hi, d->getTemperature(1));
    EXPECT_EQ(str(dll.getReference()), str(d->getReference()));
  }
  EXPECT_EQ(str(dll.getNote()), str(cte.getNote()));
}

/// Expects an expansion split at the record's Tg: dL/L broken at Tg, zero
/// at 293 K and continuous there, no CTE set, the mean coefficient on the
/// side of Tg that holds 293 K equal to the dL/L slope there (to the printed
/// digits, or within the relative `slopeTolerance` where the source's
/// constant is a fitted one), continuous, and higher at the top of its
/// range than at the bottom; the
/// cured density, where there is one, broken at Tg too and falling.
inline void expectTgSplitExpansion(const Epoxies& run, long uid, double slopeTolerance = 1e-6) {
  SCOPED_TRACE(uid);
  const BlockOfData& dll = run.at(uid, P::DL_L, 0);
  const BlockOfData& mte = run.at(uid, P::MTE, 0);
  const double tg = dll.getTemperature(1);
  EXPECT_NEAR(run.byId(uid).getTg(), tg, 0.2);
  EXPECT_EQ(nullptr, run.find(uid, P::CTE, 0));
  EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-6);
  EXPECT_NEAR(valueAt(dll, P::DL_L, tg - 1e-6), valueAt(dll, P::DL_L, tg + 1e-6), 1e-6);
  const double lo = dll.getTemperature(0), top = dll.getTemperature(2);
  const bool below = tg >= 293;
  const double a = below ? lo : tg, b = below ? tg : top;
  const double slope = (valueAt(dll, P::DL_L, b) - valueAt(dll, P::DL_L, a)) / (b - a);
  EXPECT_NEAR(slope, valueAt(mte, P::MTE, below ? lo + 1 : top - 1), slopeTolerance * slope);
  const double hi = mte.getTemperature(mte.getNumOfEqu());
  EXPECT_GT(valueAt(mte, P::MTE, hi), valueAt(mte, P::MTE, lo + 1));
  for (int i = 1; i < mte.getNumOfEqu(); ++i) {
    const double t = mte.getTemperature(i);
    EXPECT_NEAR(valueAt(mte, P::MTE, t - 1e-6), valueAt(mte, P::MTE, t + 1e-6), 2e-6) << t;
  }
  EXPECT_NE(std::string::npos, str(dll.getNote()).find(str(ConstantsForPlasticsData::TG_WARNING)));
  if (const BlockOfData* rho = run.find(uid, P::DENSITY, 0)) {
    EXPECT_EQ(tg, rho->getTemperature(1));
    EXPECT_GT(valueAt(*rho, P::DENSITY, lo), valueAt(*rho, P::DENSITY, hi));
  }
}

/// Expects the curve of `uid` at (property, phase 0) to fall over its whole
/// range (401 samples, each below the one before or above it by no more than
/// 1e-3 of the value at the bottom of the range: fit ripple at a flat
/// tail) and to be continuous at its inner breakpoints (to 1e-4 of that
/// value).
inline void expectFallingCurve(const Epoxies& run, long uid, int property) {
  SCOPED_TRACE(uid);
  const BlockOfData& d = run.at(uid, property, 0);
  const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
  const double slack = 1e-3 * valueAt(d, property, lo);
  for (int k = 0; k < 400; ++k) {
    const double t = lo + (hi - lo) * k / 400;
    EXPECT_GT(valueAt(d, property, t) + slack, valueAt(d, property, t + (hi - lo) / 400)) << t;
  }
  for (int i = 1; i < d.getNumOfEqu(); ++i) {
    const double t = d.getTemperature(i);
    EXPECT_NEAR(valueAt(d, property, t - 1e-6), valueAt(d, property, t + 1e-6), 1e-4 * valueAt(d, property, lo)) << t;
  }
}

/// Expects the volume resistivity of a metal-filled epoxy above that of the
/// bulk metal `bulk` (ohm-m, as stored): at least twice it, as a sintered
/// silver reaches at best, and more than `factor` times it where the flakes
/// touch only at points through the resin; and below 1e-3 ohm-m.
inline void expectMetalFilledResistivity(const Epoxies& run, long uid, double bulk, double factor = 20) {
  const double rho = valueOf(run, uid, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15);
  EXPECT_GT(rho, std::max(2.0, factor) * bulk) << uid;
  EXPECT_LT(rho, 1e-3) << uid;
}

/// Expects the volume resistivity of `uid` stored twice on each of its `n`
/// orientations (cure schedules), as resistivity and as conductivity: the
/// same number, the same orientation label, which the notes name, and the
/// conductivity's note the one naming the reciprocal.
inline void expectCureResistivityPairs(const Epoxies& run, long uid, int n) {
  for (int o = 0; o < n; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& r = run.at(uid, P::ELECTRICAL_RESISTIVITY, 0, o);
    const BlockOfData& c = run.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0, o);
    EXPECT_TRUE(sameCurve(r, c));
    const std::string label = run.orientationLabel(uid, P::ELECTRICAL_RESISTIVITY, 0, o);
    EXPECT_EQ(label, run.orientationLabel(uid, P::ELECTRICAL_CONDUCTIVITY, 0, o));
    EXPECT_NE(std::string::npos, str(r.getNote()).find(label));
    EXPECT_NE(std::string::npos, str(c.getNote()).find("calculated as the reciprocal of the resistivity"));
  }
  EXPECT_EQ(nullptr, run.find(uid, P::ELECTRICAL_RESISTIVITY, 0, n));
}

/// Expects the thermal conductivity of `uid` stored per cure at
/// orientations 0 and 1 of the solid phase, each note opening with its
/// orientation's label, the second cure's value the higher, and no
/// phase-level set.
inline void expectConductivityPerCure(const Epoxies& run, long uid) {
  SCOPED_TRACE(uid);
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& k = run.at(uid, P::THERMAL_CONDUCTIVITY, 0, o);
    EXPECT_EQ(0u, str(k.getNote()).find(run.orientationLabel(uid, P::THERMAL_CONDUCTIVITY, 0, o))) << o;
  }
  EXPECT_LT(valueOf(run, uid, P::THERMAL_CONDUCTIVITY, 0, 0, 293.15),
            valueOf(run, uid, P::THERMAL_CONDUCTIVITY, 0, 1, 293.15));
  EXPECT_EQ(nullptr, run.find(uid, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_EQ(nullptr, run.find(uid, P::THERMAL_CONDUCTIVITY, 0, 2));
}

/// A material's element family and other names.
struct Names {
  long uid;
  const char *family, *other;
};

/// Expects each material's element family and other names, and molecular
/// weight 0 (no composition of the family names one).
template <size_t N>
void expectNames(const Epoxies& run, const Names (&rows)[N]) {
  for (const Names& r : rows) {
    SCOPED_TRACE(r.uid);
    const Material& m = run.byId(r.uid);
    EXPECT_EQ(r.family, str(m.getElementFamily()));
    EXPECT_EQ(r.other, str(m.getOtherNames()));
    EXPECT_EQ(0.0, m.getMolecularWeight());
  }
}

}  // namespace EpoxiesTest
