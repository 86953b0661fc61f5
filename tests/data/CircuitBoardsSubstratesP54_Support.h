// The circuit board substrate classes zDefineCircuitBoardsSubstratesP54
// onwards (the Rogers laminates and bondplies), for their tests: the run
// of a class, the record check every class of the line calls (identity of
// the laminates and separators), the sources and versions of the Rogers
// data sheets, the expansion by direction with the density along it, and
// the heads of the dielectric curves against frequency.  Header only: the
// test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>

#include "catalog/TempConversion.h"
#include "data/CircuitBoardsTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCircuitBoardsSubstrates.h"
#include "support/DataTestSupport.h"

namespace cb54 {

using namespace CircuitBoardsTest;

/// The family's record check (CircuitBoardsTest::expectRecordsAndSeparators):
/// no record has other names; a laminate has a composition naming what it
/// is.
template <std::size_t N>
void expectRecords(const Run& run, const Record (&rows)[N]) {
  expectRecordsAndSeparators(run, rows, [](const Material& m, bool separator) {
    EXPECT_EQ("", str(m.getOtherNames()));
    if (separator) return;
    const std::string name = m.getFullName().text(), composition = str(m.getComposition());
    EXPECT_FALSE(name.empty());
    EXPECT_NE(' ', name.front());
    EXPECT_NE(' ', name.back());
    EXPECT_FALSE(composition.empty());
    EXPECT_NE(' ', composition.front()) << composition;
  });
}

/// Expects every data set of `uid` to cite the Rogers data sheet under the
/// default version history, but the surface resistivity: one value `surface`
/// ohm at phase level under "992".  Returns the number of sets.
inline int expectRogersSets(const Run& run, long uid, double surface) {
  SCOPED_TRACE(uid);
  const int SR = P::SURFACE_ELECTRICAL_RESISTIVITY;
  const int sets = expectSetsCite(run, uid, ReferencesCircuitBoardsSubstrates::ROGERS_DATA_SHEET,
                                  str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), "992",
                                  [](int p, int, int o, const BlockOfData&) {
                                    if (p == P::SURFACE_ELECTRICAL_RESISTIVITY) {
                                      EXPECT_EQ(-1, o);
                                    }
                                  });
  const BlockOfData& d = run.at(uid, SR, 0);
  EXPECT_TRUE(d.isSinglePointData());
  EXPECT_EQ(surface, run.value(uid, SR, 0, -1, 293.15));
  return sets;
}

/// Expects `uid`'s set of property `p` at phase `q`, orientation `o` (-1:
/// phase level) to be a single value of `value` to the seven digits its
/// text keeps.
inline void expectSingleValue(const Run& run, long uid, int p, int o, double value, int q = 0) {
  SCOPED_TRACE(testing::Message() << uid << ": " << p << "|" << q << "|" << o);
  EXPECT_TRUE(run.at(uid, p, q, o).isSinglePointData());
  EXPECT_NEAR(value, run.value(uid, p, q, o, 293.15), 1e-6 * std::fabs(value));
}

/// Expects the segments of `uid`'s curve of property `p` at phase `q`,
/// orientation `o`, to meet at every inner breakpoint within `tolerance`.
inline void expectContinuous(const Run& run, long uid, int p, int q, int o, double tolerance) {
  const BlockOfData& d = run.at(uid, p, q, o);
  for (int i = 1; i < d.getNumOfEqu(); ++i) {
    const double x = d.getTemperature(i);
    const double below = DataChecker::value(d, p, x * (1 - 1e-12)), above = DataChecker::value(d, p, x * (1 + 1e-12));
    EXPECT_NEAR(below, above, tolerance) << uid << ": " << p << "|" << q << "|" << o << " at " << x;
  }
}

/// The density curve a record gives beside its expansion: none, or on the
/// expansion's range, or on a range of its own.
enum class Density { NONE, SAME_RANGE, OWN_RANGE };

/// The mean expansion coefficients (1/K) of the X, Y and Z directions.
struct Directions {
  double x, y, z;
};

/// Expects `uid`'s expansion by direction on [`from`, `to`] K to the test
/// method `method`: per direction (orientations 0 to 2) dL/L the mean
/// coefficient times (T - 293), the mean and local coefficient one
/// constant text, the notes built from the direction and the method, the
/// reference temperatures 293, 293 and 0; and the phase-level density
/// `density` gives, following the room-temperature density over the
/// growth of the three directions.
inline void expectExpansion(const Run& run, long uid, double from, double to, const std::string& method,
                            const Directions& a, Density density = Density::SAME_RANGE) {
  SCOPED_TRACE(uid);
  const double coefficients[] = {a.x, a.y, a.z};
  const std::string fromMte = str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE());
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(boardDirection(o));
    const std::string base = "limited data, " + boardDirection(o) + ", " + method;
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      const BlockOfData& d = run.at(uid, p, 0, o);
      EXPECT_EQ(boardDirection(o), run.orientationLabel(uid, p, 0, o)) << p;
      EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, p, 0)) << p;
      EXPECT_EQ(p == P::MTE ? base : base + ", " + fromMte, str(d.note)) << p;
      EXPECT_EQ(1, d.getNumOfEqu()) << p;
      EXPECT_EQ(from, d.getTemperature(0)) << p;
      EXPECT_EQ(to, d.getTemperature(1)) << p;
      EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK()) << p;
    }
    EXPECT_EQ(str(run.at(uid, P::MTE, 0, o).getEquation(0)), str(run.at(uid, P::CTE, 0, o).getEquation(0)));
    for (double t : {from, 293.0, to}) {
      EXPECT_NEAR(coefficients[o], run.value(uid, P::MTE, 0, o, t), 1e-9 * coefficients[o]) << t;
      EXPECT_NEAR(coefficients[o] * (t - 293), run.value(uid, P::DL_L, 0, o, t), 1e-10) << t;
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, P::MTE, 0, 3));
  if (density == Density::NONE) {
    EXPECT_EQ(nullptr, DataTest::phase(run.byId(uid), P::DENSITY, 0));
    return;
  }
  const BlockOfData& curve = run.at(uid, P::DENSITY, 0);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), str(curve.note));
  if (density == Density::SAME_RANGE) {
    EXPECT_EQ(from, curve.getTemperature(0));
    EXPECT_EQ(to, curve.getTemperature(1));
  }
  EXPECT_EQ(0.0, curve.getRefTemperatureK());
  const double rho = run.value(uid, P::DENSITY, 0, -1, 293);
  for (double t : {from, to}) {
    double grown = 1;
    for (int o = 0; o < 3; ++o) grown *= 1 + run.value(uid, P::DL_L, 0, o, t);
    EXPECT_NEAR(rho / grown, run.value(uid, P::DENSITY, 0, -1, t), 1e-3 * rho) << t;
  }
}

/// Expects `uid`'s curve of property `p` at phase `q` to be a dielectric
/// curve against frequency: orientation 0 tested at 23 C, its reference
/// temperature 23 C in kelvin, of equation type `fit`, on [`from`, `to`]
/// Hz; returns it.
inline const BlockOfData& expectDielectric(const Run& run, long uid, int p, int q, int fit, double from,
                                           double to) {
  SCOPED_TRACE(testing::Message() << uid << ": " << p << "|" << q);
  const BlockOfData& d = run.at(uid, p, q, 0);
  EXPECT_FALSE(d.isSinglePointData());
  EXPECT_EQ("tested at $$23C$$", run.orientationLabel(uid, p, q, 0));
  EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
  EXPECT_EQ(fit, (int)d.getEquationType());
  EXPECT_EQ(from, d.getTemperature(0));
  EXPECT_EQ(to, d.getTemperature(d.getNumOfEqu()));
  EXPECT_EQ(nullptr, run.find(uid, p, q, 1));
  return d;
}

}  // namespace cb54
