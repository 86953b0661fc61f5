// The PAEK family, zDefinePAEKsP00 onwards, for its tests: runs of its
// classes and the checks of the sets every AvaSpire grade of the design guide
// keeps in one form (the expansion group with its density line, the elastic
// constants from E and v, the resistivity pair, the diffusivity, the curves
// that start at zero stress).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/FeAlloysTestSupport.h"
#include "data/RecordLookups.h"
#include "data/WeightedClassRun.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace PAEKsTest {

using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::valueAt;
using P = DefinePropNames;

/// Names of the family's classes first to last ("zDefinePAEKsP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefinePAEKsP", first, last, 2);
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class PAEKs : public WeightedClassRun {
 public:
  PAEKs(int first, int last, long start, int records) : WeightedClassRun(classNames(first, last), start, records) {}

  /// The value the set of `uid` at (property, phase, orientation) gives at x.
  double value(long uid, int property, int phase, int orientation, double x) const {
    return valueAt(at(uid, property, phase, orientation), property, x);
  }
};

/// One record of a class in append order: its unique ID (-1 for a
/// separator) and its curves and single values.
struct RecordCount {
  long uid;
  int curves, singles;
  bool operator==(const RecordCount& o) const { return uid == o.uid && curves == o.curves && singles == o.singles; }
};

inline std::ostream& operator<<(std::ostream& os, const RecordCount& r) {
  return os << "{" << r.uid << ", " << r.curves << " curves, " << r.singles << " singles}";
}

/// What the run appended, record by record (a separator counted only when
/// its full name is the separator's).
inline std::vector<RecordCount> recordCounts(const PAEKs& run) {
  std::vector<RecordCount> counts;
  for (long i = run.start(); i < run.end(); ++i) {
    const Material& m = run.record((int)(i - run.start()));
    const auto n = countSets(m);
    const bool separator = m.getUniqueID() < 0 && m.getFullName() == Material::BREAK_STRING;
    counts.push_back({separator ? -1 : m.getUniqueID(), n.curves, n.singles});
  }
  return counts;
}

/// Expects the shear and bulk moduli of `uid` to be E / (2 (1 + v)) and
/// E / (3 (1 - 2 v)) of the tensile modulus `e` (GPa) and the stored
/// Poisson's ratio, to 1e-6 relative.
inline void expectModuliFromEAndV(const PAEKs& run, long uid, double e) {
  SCOPED_TRACE(uid);
  const double nu = run.value(uid, P::POISSONS_RATIO, 0, -1, 293);
  const double g = run.value(uid, P::SHEAR_MODULUS, 0, -1, 293), k = run.value(uid, P::BULK_MODULUS, 0, -1, 293);
  EXPECT_NEAR(e / (2 * (1 + nu)), g, 1e-6 * g);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), k, 1e-6 * k);
}

/// Expects the resistivity and conductivity of `uid` to hold one number, the
/// conductivity its reciprocal, the pair after a surface resistivity of
/// version "992" while the pair keeps the default version.
inline void expectResistivityPair(const PAEKs& run, long uid, double surface, double volume) {
  SCOPED_TRACE(uid);
  EXPECT_EQ(surface, run.value(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293));
  EXPECT_EQ(volume, run.value(uid, P::ELECTRICAL_RESISTIVITY, 0, -1, 293));
  EXPECT_NEAR(1 / volume, run.value(uid, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293), 1e-12 / volume);
  EXPECT_EQ("992", str(run.at(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getAddEditHistoryVersionStr()));
  for (int p : {(int)P::ELECTRICAL_RESISTIVITY, (int)P::ELECTRICAL_CONDUCTIVITY})
    EXPECT_EQ("948", str(run.at(uid, p, 0).getAddEditHistoryVersionStr())) << p;
}

/// Expects the room-temperature diffusivity of `uid` to be k / (rho cp) of
/// the conductivity `k` (W/(cm K)), the specific heat (cal/(g K), stored) in
/// J/(g K) and the density `density`, to 0.05 %.
inline void expectDiffusivity(const PAEKs& run, long uid, double k, double density) {
  SCOPED_TRACE(uid);
  const double cp = run.value(uid, P::SPECIFIC_HEAT, 0, -1, 293) * 4.184;
  EXPECT_NEAR(k / (density * cp), run.value(uid, P::THERMAL_DIFFUSIVITY, 0, -1, 293), 5e-4 * k / (density * cp));
}

/// Expects the flexural strength and modulus of `uid` in three phases,
/// ASTM D790, ISO 178 and their average, the average halfway between the two
/// (to 0.5 %).
inline void expectFlexuralByStandard(const PAEKs& run, long uid) {
  const char* labels[] = {"ASTM D790", "ISO 178", "average of ASTM and ISO measurements"};
  for (int p : {(int)P::FLEXURAL_STRENGTH, (int)P::FLEXURAL_MODULUS}) {
    SCOPED_TRACE(testing::Message() << uid << " property " << p);
    for (int phase = 0; phase < 3; ++phase) EXPECT_EQ(labels[phase], run.phaseLabel(uid, p, phase));
    const double astm = run.value(uid, p, 0, -1, 293), iso = run.value(uid, p, 1, -1, 293);
    EXPECT_NEAR((astm + iso) / 2, run.value(uid, p, 2, -1, 293), 0.005 * (astm + iso) / 2);
  }
}

/// An expansion group as its source gives it: the range (K) of its nine
/// expansion sets and its density line, and the density (g/cm^3) at 293 K.
struct ExpansionGroup {
  long uid;
  double lo, hi, density;
};

/// Expects the expansion group of `g.uid` (phase 0: parallel, transverse and
/// weighted average at orientations 0 to 2, and the density line at phase 0,
/// orientation 0) over its range, dL/L and the mean coefficient referred to
/// 293 K: dL/L zero at 293 K, the coefficient its slope, the mean coefficient
/// dL/L / (T - 293), the weighted average (parallel + 2 transverse) / 3, and
/// the density line through the group's density at 293 K (to 1e-4) and within
/// `densityTolerance` (g/cm^3) of it over (1 + dL/L)^3 of the weighted
/// average.
inline void expectExpansionGroup(const PAEKs& run, const ExpansionGroup& g, double densityTolerance) {
  SCOPED_TRACE(g.uid);
  for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE, (int)P::DENSITY})
    for (int o = 0; o < (p == P::DENSITY ? 1 : 3); ++o) {
      const BlockOfData& d = run.at(g.uid, p, 0, o);
      EXPECT_EQ(g.lo, d.getTemperature(0)) << p << " " << o;
      EXPECT_EQ(g.hi, d.getTemperature(d.getNumOfEqu())) << p << " " << o;
      EXPECT_EQ(p == P::DL_L || p == P::MTE ? 293.0 : 0.0, d.getRefTemperatureK()) << p << " " << o;
    }
  const double rho = run.value(g.uid, P::DENSITY, 0, 0, 293);
  EXPECT_NEAR(g.density, rho, 1e-4);
  for (int o = 0; o < 3; ++o) {
    EXPECT_NEAR(0, run.value(g.uid, P::DL_L, 0, o, 293), 1e-9) << o;
    for (double t = g.lo + 1; t < g.hi; t += 10) {
      const double d = run.value(g.uid, P::DL_L, 0, o, t), h = 0.01;
      const double slope = (run.value(g.uid, P::DL_L, 0, o, t + h) - run.value(g.uid, P::DL_L, 0, o, t - h)) / (2 * h);
      EXPECT_NEAR(slope, run.value(g.uid, P::CTE, 0, o, t), 1e-9) << o << " " << t;
      if (std::fabs(t - 293) > 5) {
        EXPECT_NEAR(d / (t - 293), run.value(g.uid, P::MTE, 0, o, t), 2e-8) << o << " " << t;
      }
    }
  }
  for (double t = g.lo; t <= g.hi; t += 10) {
    const double avg = (run.value(g.uid, P::DL_L, 0, 0, t) + 2 * run.value(g.uid, P::DL_L, 0, 1, t)) / 3;
    const double d = run.value(g.uid, P::DL_L, 0, 2, t);
    EXPECT_NEAR(avg, d, 1e-8) << t;
    EXPECT_NEAR(rho / std::pow(1 + d, 3), run.value(g.uid, P::DENSITY, 0, 0, t), densityTolerance) << t;
  }
}

/// Expects the stress-strain or isochronous curves of `uid` of the property
/// at (phase, orientations 0 to count - 1) to store zero stress at zero
/// strain and their segments to meet at every inner breakpoint within
/// `slack` MPa.
inline void expectCurvesFromZeroAndContinuous(const PAEKs& run, long uid, int property, int phase, int count,
                                              double slack) {
  for (int o = 0; o < count; ++o) {
    const BlockOfData& d = run.at(uid, property, phase, o);
    SCOPED_TRACE(testing::Message() << uid << " property " << property << " phase " << phase << " orientation " << o);
    EXPECT_EQ(0.0, d.getTemperature(0));
    EXPECT_EQ(0.0, valueAt(d, property, 0));
    for (int s = 1; s < d.getNumOfEqu(); ++s) {
      const double x = d.getTemperature(s);
      EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(s - 1), x), DataTest::polynomialValue(d.getEquation(s), x),
                  slack);
    }
  }
}

}  // namespace PAEKsTest
