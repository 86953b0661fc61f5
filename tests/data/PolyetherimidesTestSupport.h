// The polyetherimide family, zDefinePolyetherimidesP00 onwards, for its
// tests: runs of its classes and the checks of the sets every ULTEM grade of
// the data sheet keeps in one form (the elastic constants from E and v, the
// resistivity pair, the labels of a value at a cross-head speed, the
// expansion group with its density line).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/FeAlloysTestSupport.h"
#include "data/RecordLookups.h"
#include "data/WeightedClassRun.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace PolyetherimidesTest {

using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::valueAt;
using P = DefinePropNames;

/// Names of the family's classes first to last ("zDefinePolyetherimidesP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefinePolyetherimidesP", first, last, 2);
}

/// The classes landed so far, P00 to the last one registered.
inline std::vector<std::string> landedClasses() {
  int last = 0;
  while (DataTest::isRegistered(classNames(last + 1, last + 1)[0])) ++last;
  return classNames(0, last);
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class Polyetherimides : public WeightedClassRun {
 public:
  Polyetherimides(int first, int last, long start, int records)
      : WeightedClassRun(classNames(first, last), start, records) {}

  /// The value the set of `uid` at (property, phase, orientation) gives at x.
  double value(long uid, int property, int phase, int orientation, double x) const {
    return valueAt(at(uid, property, phase, orientation), property, x);
  }
};

/// One record in append order: its unique ID (-1 for a separator), its
/// curves and its single values.
using RecordCount = std::array<long, 3>;

/// What the run appended, record by record.
inline std::vector<RecordCount> recordCounts(const Polyetherimides& run) {
  std::vector<RecordCount> counts;
  for (long i = run.start(); i < run.end(); ++i) {
    const Material& m = run.record((int)(i - run.start()));
    const auto n = countSets(m);
    counts.push_back({m.getUniqueID(), n.curves, n.singles});
  }
  return counts;
}

/// Expects the shear and bulk moduli of `uid` to be E / (2 (1 + v)) and
/// E / (3 (1 - 2 v)) of its tensile modulus (phase 0, orientation 0) and its
/// Poisson's ratio, to 1e-8 relative.
inline void expectModuliFromEAndV(const Polyetherimides& run, long uid) {
  SCOPED_TRACE(uid);
  const double e = run.value(uid, P::ELASTIC_MODULUS, 0, 0, 293), nu = run.value(uid, P::POISSONS_RATIO, 0, -1, 293);
  const double g = run.value(uid, P::SHEAR_MODULUS, 0, -1, 293), k = run.value(uid, P::BULK_MODULUS, 0, -1, 293);
  EXPECT_NEAR(e / (2 * (1 + nu)), g, 1e-8 * g);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), k, 1e-8 * k);
}

/// Expects the resistivity and conductivity of `uid` to hold the one number
/// `volume` (ohm-m), the conductivity its reciprocal, and their notes the
/// method `method` alone and with the reciprocal's words.
inline void expectResistivityPair(const Polyetherimides& run, long uid, double volume, const std::string& method) {
  SCOPED_TRACE(uid);
  EXPECT_EQ(volume, run.value(uid, P::ELECTRICAL_RESISTIVITY, 0, -1, 293));
  EXPECT_NEAR(1 / volume, run.value(uid, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293), 1e-9 / volume);
  EXPECT_EQ(str(run.at(uid, P::ELECTRICAL_RESISTIVITY, 0).getEquation(0)),
            str(run.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0).getEquation(0)));
  EXPECT_EQ(method, str(run.at(uid, P::ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_EQ(method + ", calculated as the reciprocal of the resistivity",
            str(run.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0).note));
}

/// Expects the single value of `uid` at (property, phase 0, orientation 0)
/// to sit under the labels `phase` and `orientation` and its note to name
/// the cross-head speed `speed` ("2.6 mm/min").
inline void expectLabelsAtSpeed(const Polyetherimides& run, long uid, int property, const std::string& phase,
                                const std::string& orientation, const std::string& speed) {
  SCOPED_TRACE(testing::Message() << uid << " property " << property);
  EXPECT_EQ(phase, run.phaseLabel(uid, property, 0));
  EXPECT_EQ(orientation, run.orientationLabel(uid, property, 0, 0));
  EXPECT_NE(std::string::npos, str(run.at(uid, property, 0, 0).note).find(speed + " cross-head speed"));
}

/// Expects `b` to hold every data set of `a` in the same place with the same
/// texts, labels, breakpoints and reference temperature, and no other: the
/// grades the data sheet gives one set of values.
inline void expectSameDataSets(const Polyetherimides& run, long a, long b) {
  SCOPED_TRACE(testing::Message() << a << " and " << b);
  int sets = 0;
  DataTest::forEachDataSet(run.byId(a), [&](int p, int q, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << r);
    ++sets;
    const BlockOfData* e = run.find(b, p, q, r);
    ASSERT_NE(nullptr, e);
    EXPECT_TRUE(FeAlloysTest::sameCurve(d, *e));
    EXPECT_EQ(str(d.note), str(e->note));
    EXPECT_EQ(str(d.getReference()), str(e->getReference()));
    EXPECT_EQ(run.phaseLabel(a, p, q), run.phaseLabel(b, p, q));
    if (r >= 0) {
      EXPECT_EQ(run.orientationLabel(a, p, q, r), run.orientationLabel(b, p, q, r));
    }
  });
  EXPECT_EQ(sets, countSets(run.byId(b)).all());
}

/// An expansion group: the range (K) of the parallel and transverse sets and
/// of the density line, that of the weighted average, and the density
/// (g/cm^3) at 293 K.
struct ExpansionGroup {
  long uid;
  double lo, hi, wlo, whi, density;
};

/// Expects the expansion group of `g.uid` (phase 0: parallel, transverse and
/// weighted average at orientations 0 to 2, and the phase-level density
/// line) over its ranges: dL/L zero at 293 K and referred to it, the
/// coefficient its slope, the mean coefficient dL/L / (T - 293), the
/// weighted average (parallel + 2 transverse) / 3, and the density line
/// through the density at 293 K (to 1e-4) and within `densityTolerance`
/// (g/cm^3) of it over (1 + dL/L)^3 of the weighted average.
inline void expectExpansionGroup(const Polyetherimides& run, const ExpansionGroup& g, double densityTolerance) {
  SCOPED_TRACE(g.uid);
  for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE})
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& d = run.at(g.uid, p, 0, o);
      EXPECT_EQ(o < 2 ? g.lo : g.wlo, d.getTemperature(0)) << p << " " << o;
      EXPECT_EQ(o < 2 ? g.hi : g.whi, d.getTemperature(d.getNumOfEqu())) << p << " " << o;
      EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK()) << p << " " << o;
    }
  const BlockOfData& density = run.at(g.uid, P::DENSITY, 0);
  EXPECT_EQ(g.lo, density.getTemperature(0));
  EXPECT_EQ(g.hi, density.getTemperature(density.getNumOfEqu()));
  for (int o = 0; o < 3; ++o) {
    EXPECT_NEAR(0, run.value(g.uid, P::DL_L, 0, o, 293), 1e-9) << o;
    const double lo = o < 2 ? g.lo : g.wlo, hi = o < 2 ? g.hi : g.whi;
    for (double t = lo + 1; t < hi; t += 10) {
      const double d = run.value(g.uid, P::DL_L, 0, o, t), h = 0.01;
      const double slope = (run.value(g.uid, P::DL_L, 0, o, t + h) - run.value(g.uid, P::DL_L, 0, o, t - h)) / (2 * h);
      EXPECT_NEAR(slope, run.value(g.uid, P::CTE, 0, o, t), 1e-9) << o << " " << t;
      if (std::fabs(t - 293) > 5) {
        EXPECT_NEAR(d / (t - 293), run.value(g.uid, P::MTE, 0, o, t), 2e-9) << o << " " << t;
      }
    }
  }
  const double rho = run.value(g.uid, P::DENSITY, 0, -1, 293);
  EXPECT_NEAR(g.density, rho, 1e-4);
  for (double t = std::fmax(g.lo, g.wlo); t <= std::fmin(g.hi, g.whi); t += 10) {
    const double avg = (run.value(g.uid, P::DL_L, 0, 0, t) + 2 * run.value(g.uid, P::DL_L, 0, 1, t)) / 3;
    const double d = run.value(g.uid, P::DL_L, 0, 2, t);
    EXPECT_NEAR(avg, d, 1e-8) << t;
    EXPECT_NEAR(rho / std::pow(1 + d, 3), run.value(g.uid, P::DENSITY, 0, -1, t), densityTolerance) << t;
  }
}

}  // namespace PolyetherimidesTest
