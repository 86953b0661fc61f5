// The PEEK family, zDefinePEEKsP00 onwards, for its tests: runs of its
// classes, the identity and set counts of its records, and the checks of the
// sets its sources keep in one form (an expansion line with its coefficient,
// mean coefficient and density line; values to ASTM, ISO and their average).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/FeAlloysTestSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "data/RecordLookups.h"
#include "data/WeightedClassRun.h"
#include "model/Material.h"
#include "notes/ConstantsForSinglePointData.h"
#include "support/DataTestSupport.h"

namespace PEEKsTest {

using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::valueAt;
using P = DefinePropNames;

/// The filler content of a record that sets none.
inline const double NONE = Material().getFillerContentWtPct();

/// Names of the family's classes first to last ("zDefinePEEKsP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefinePEEKsP", first, last, 2);
}

/// Names of the family's registered classes, from zDefinePEEKsP00 up to the
/// first part that is not registered.
inline std::vector<std::string> landedClassNames() {
  std::vector<std::string> names;
  for (int part = 0; DataTest::isRegistered(classNames(part, part)[0]); ++part)
    names.push_back(classNames(part, part)[0]);
  return names;
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class PEEKs : public WeightedClassRun {
 public:
  PEEKs(int first, int last, long start, int records) : WeightedClassRun(classNames(first, last), start, records) {}

  /// The value the set of `uid` at (property, phase, orientation) gives at x.
  double value(long uid, int property, int phase, int orientation, double x) const {
    return valueAt(at(uid, property, phase, orientation), property, x);
  }
};

/// The run of the family's class `part` alone, its `records` records
/// loaded once at index 6.
inline const PEEKs& classRun(int part, int records) {
  static std::map<int, std::unique_ptr<PEEKs>> runs;
  std::unique_ptr<PEEKs>& r = runs[part];
  if (!r) r.reset(new PEEKs(part, part, 6, records));
  return *r;
}

/// A record as its class appends it (see PolymerGradesTest::GradeRecord;
/// a separator's unique ID is -1 and its filler content a fresh record's).
using Record = PolymerGradesTest::GradeRecord;

/// Expects the run's records to be the rows, in append order.
template <class Run, std::size_t N>
void expectRecords(const Run& run, const Record (&rows)[N]) {
  PolymerGradesTest::expectRecordRows(run, rows);
}

/// Where an expansion line keeps its sets: dL/L, mean coefficient and
/// coefficient at (phase, orientation) and the density line at (phase,
/// densityOrientation); -1 for a phase-level set.
struct ExpansionLine {
  long uid;
  int phase, orientation, densityOrientation;
  double lo, hi;   // K, the range of all four sets
  double density;  // g/cm^3 at 293 K
};

/// Expects an expansion line over its range: dL/L and the mean coefficient
/// referred to 293 K, the coefficient and density with none; dL/L zero at
/// 293 K, the coefficient its slope (1e-9 1/K), the mean coefficient dL/L /
/// (T - 293) (2e-8 1/K), and the density line through `density` at 293 K
/// (1e-4) and within `densityTolerance` (g/cm^3) of it over (1 + dL/L)^3.
inline void expectExpansionLine(const PEEKs& run, const ExpansionLine& e, double densityTolerance) {
  SCOPED_TRACE(e.uid);
  struct Set {
    int property, orientation;
    double refT;
  };
  for (const Set& s : {Set{P::DL_L, e.orientation, 293}, Set{P::MTE, e.orientation, 293}, Set{P::CTE, e.orientation, 0},
                       Set{P::DENSITY, e.densityOrientation, 0}}) {
    const BlockOfData& d = run.at(e.uid, s.property, e.phase, s.orientation);
    EXPECT_EQ(e.lo, d.getTemperature(0)) << s.property;
    EXPECT_EQ(e.hi, d.getTemperature(d.getNumOfEqu())) << s.property;
    EXPECT_EQ(s.refT, d.getRefTemperatureK()) << s.property;
  }
  auto at = [&](int property, double t) {
    return run.value(e.uid, property, e.phase, property == P::DENSITY ? e.densityOrientation : e.orientation, t);
  };
  EXPECT_NEAR(0, at(P::DL_L, 293), 1e-9);
  EXPECT_NEAR(e.density, at(P::DENSITY, 293), 1e-4);
  const int samples = 40;
  for (int k = 0; k <= samples; ++k) {
    const double t = e.lo + (e.hi - e.lo) * k / samples, dl = at(P::DL_L, t);
    const double h = 0.01, tc = std::min(std::max(t, e.lo + h), e.hi - h);
    EXPECT_NEAR((at(P::DL_L, tc + h) - at(P::DL_L, tc - h)) / (2 * h), at(P::CTE, tc), 1e-9) << tc;
    if (std::fabs(t - 293) > 5) {
      EXPECT_NEAR(dl / (t - 293), at(P::MTE, t), 2e-8) << t;
    }
    EXPECT_NEAR(e.density / std::pow(1 + dl, 3), at(P::DENSITY, t), densityTolerance) << t;
  }
}

/// Expects the expansion of `uid` by flow direction (phase 0, orientations
/// 0 to 2 of dL/L: parallel, transverse, weighted average) from `lo` to `hi`
/// K: dL/L zero at 293 K, the weighted average (parallel + 2 transverse) / 3
/// within `averageTolerance`, and the density line (phase 0, orientation 0)
/// along it from its 293 K value within `densityTolerance` (g/cm^3); the
/// density line sits at `densityOrientation` (-1: phase level).
inline void expectWeightedExpansion(const PEEKs& run, long uid, double lo, double hi, double averageTolerance,
                                    double densityTolerance, int densityOrientation = 0) {
  SCOPED_TRACE(uid);
  const double rho = run.value(uid, P::DENSITY, 0, densityOrientation, 293);
  for (int o = 0; o < 3; ++o) EXPECT_NEAR(0, run.value(uid, P::DL_L, 0, o, 293), 1e-9) << o;
  for (int k = 0; k <= 50; ++k) {
    const double t = lo + (hi - lo) * k / 50, w = run.value(uid, P::DL_L, 0, 2, t);
    const double average = (run.value(uid, P::DL_L, 0, 0, t) + 2 * run.value(uid, P::DL_L, 0, 1, t)) / 3;
    EXPECT_NEAR(average, w, averageTolerance) << t;
    EXPECT_NEAR(rho / std::pow(1 + w, 3), run.value(uid, P::DENSITY, 0, densityOrientation, t), densityTolerance) << t;
  }
}

/// Expects dL/L (referred to 293 K), the mean coefficient and, where the
/// record has it, the coefficient of `uid` at (phase 0, orientation) from `lo`
/// to `hi` K to keep their relations: dL/L zero at 293 K, the coefficient its
/// slope (1e-9 1/K) and the mean coefficient dL/L / (T - 293) (within
/// `meanTolerance` 1/K).
template <class Run>
void expectMeanCoefficientLine(const Run& run, long uid, int orientation, double lo, double hi, double meanTolerance) {
  SCOPED_TRACE(testing::Message() << uid << " orientation " << orientation);
  EXPECT_NEAR(0, run.value(uid, P::DL_L, 0, orientation, 293), 1e-9);
  const bool hasCoefficient = run.find(uid, P::CTE, 0, orientation) != nullptr;
  for (int k = 1; k < 40; ++k) {
    const double t = lo + (hi - lo) * k / 40, h = 0.01;
    const double slope =
        (run.value(uid, P::DL_L, 0, orientation, t + h) - run.value(uid, P::DL_L, 0, orientation, t - h)) / (2 * h);
    if (hasCoefficient) {
      EXPECT_NEAR(slope, run.value(uid, P::CTE, 0, orientation, t), 1e-9) << t;
    }
    if (std::fabs(t - 293) > 5) {
      EXPECT_NEAR(run.value(uid, P::DL_L, 0, orientation, t) / (t - 293), run.value(uid, P::MTE, 0, orientation, t),
                  meanTolerance)
          << t;
    }
  }
}

/// Expects the one-segment expansion of `uid` by flow direction (phase 0,
/// orientations 0 to 2) from `lo` to `hi` K to keep the coefficient as the
/// slope of dL/L (1e-9 1/K) and the mean coefficient as dL/L / (T - 293)
/// (within `meanTolerance` 1/K) in every direction.
inline void expectCoefficientsFromDlL(const PEEKs& run, long uid, double lo, double hi, double meanTolerance) {
  for (int o = 0; o < 3; ++o) expectMeanCoefficientLine(run, uid, o, lo, hi, meanTolerance);
}

/// Expects the property of `uid` in three phases, the ASTM and ISO tests and
/// their average, with those phase labels, the average halfway between the
/// two (to 1e-6); the ASTM value sits at `astmOrientation` (-1: phase
/// level), the others at phase level (or at orientation 0 with `atBreak`).
inline void expectAverageOfStandards(const PEEKs& run, long uid, int property, const std::string& astm,
                                     const std::string& iso, int astmOrientation, bool atBreak = false) {
  SCOPED_TRACE(testing::Message() << uid << " property " << property);
  EXPECT_EQ(astm, run.phaseLabel(uid, property, 0));
  EXPECT_EQ(iso, run.phaseLabel(uid, property, 1));
  EXPECT_EQ("average of ASTM and ISO measurements", run.phaseLabel(uid, property, 2));
  const int o = atBreak ? 0 : -1;
  const double a = run.value(uid, property, 0, astmOrientation, 293), i = run.value(uid, property, 1, o, 293);
  EXPECT_NEAR((a + i) / 2, run.value(uid, property, 2, o, 293), 1e-6 * (a + i));
}

/// A value a curve gives at x: the set of `uid` at (property, phase 0,
/// orientation; -1 for a phase-level set), within `tolerance`.
struct CurvePoint {
  long uid;
  int property, orientation;
  double x, value, tolerance;
};

/// Expects every point of the table on its curve.
template <class Run, std::size_t N>
void expectCurvePoints(const Run& run, const CurvePoint (&points)[N]) {
  for (const CurvePoint& c : points)
    EXPECT_NEAR(c.value, valueAt(run.at(c.uid, c.property, 0, c.orientation), c.property, c.x), c.tolerance)
        << c.uid << " " << c.property << " " << c.x;
}

/// A grade's modulus and flexural modulus as its source gives them, in ksi.
struct KsiModuli {
  long uid;
  double e, fm;
};

/// Expects the rows' moduli (phase 0) converted at load, 0.006895 GPa per
/// ksi, to the stored precision.
template <std::size_t N>
void expectModuliFromKsi(const PEEKs& run, const KsiModuli (&rows)[N]) {
  const double GPA = ConstantsForSinglePointData::KSI_TO_GPA;
  for (const KsiModuli& c : rows) {
    EXPECT_NEAR(c.e * GPA, run.value(c.uid, P::ELASTIC_MODULUS, 0, -1, 293), 1e-9) << c.uid;
    EXPECT_NEAR(c.fm * GPA, run.value(c.uid, P::FLEXURAL_MODULUS, 0, -1, 293), 1e-9) << c.uid;
  }
}

/// An expansion by flow direction (phase 0, orientations 0 to 2) that bends
/// at a knee and ends 50 K above it, with its density line at phase level.
struct KneeExpansion {
  long uid;
  double knee, density;  // K; g/cm^3 at 293 K
  bool parallelKnee;     // the parallel dL/L bends too (else one straight piece)
  bool coefficient;      // the record keeps the coefficient of each direction
};

/// Expects the expansion from 273 K: the weighted average and density line
/// as expectWeightedExpansion (density within `densityTolerance` g/cm^3),
/// each direction's pieces ending at the knee and 50 K above it, the mean
/// coefficient dL/L / (T - 293) below the knee (2e-9 1/K) and within the
/// fraction `meanTolerance` of it above, and the coefficient, where kept,
/// the slope of dL/L from 273 K to the knee (to the end where straight).
inline void expectKneeExpansion(const PEEKs& run, const KneeExpansion& l, double meanTolerance,
                                double densityTolerance) {
  SCOPED_TRACE(l.uid);
  const double end = l.knee + 50;
  expectWeightedExpansion(run, l.uid, 273, end, 1e-9, densityTolerance, -1);
  EXPECT_NEAR(l.density, run.value(l.uid, P::DENSITY, 0, -1, 293), densityTolerance);
  for (int o = 0; o < 3; ++o) {
    const BlockOfData &dl = run.at(l.uid, P::DL_L, 0, o), &mte = run.at(l.uid, P::MTE, 0, o);
    const bool knee = o > 0 || l.parallelKnee;
    EXPECT_EQ(knee ? 2 : 1, dl.getNumOfEqu()) << o;
    EXPECT_EQ(end, dl.getTemperature(dl.getNumOfEqu())) << o;
    EXPECT_EQ(end, mte.getTemperature(mte.getNumOfEqu())) << o;
    if (knee) {
      EXPECT_EQ(l.knee, dl.getTemperature(1)) << o;
    }
    const double cteEnd = knee ? l.knee : end;
    expectMeanCoefficientLine(run, l.uid, o, 273, cteEnd, 2e-9);
    for (int k = 0; k <= 40; ++k) {
      const double t = cteEnd + (end - cteEnd) * k / 40, mean = valueAt(dl, P::DL_L, t) / (t - 293);
      EXPECT_NEAR(mean, valueAt(mte, P::MTE, t), meanTolerance * mean) << o << " " << t;
    }
    const BlockOfData* cte = run.find(l.uid, P::CTE, 0, o);
    ASSERT_EQ(l.coefficient, cte != nullptr) << o;
    if (cte) {
      EXPECT_EQ(273.0, cte->getTemperature(0)) << o;
      EXPECT_EQ(cteEnd, cte->getTemperature(cte->getNumOfEqu())) << o;
    }
  }
}

/// Expects the resistivity pair of `uid` (phase 0) to store `volume`
/// (ohm-m), the conductivity to read its reciprocal with the note of the
/// IEC 60093 value, and both to cite `reference`.
inline void expectIecResistivityPair(const PEEKs& run, long uid, double volume, const std::string& reference) {
  const BlockOfData &r = run.at(uid, P::ELECTRICAL_RESISTIVITY, 0), &c = run.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_NEAR(volume, valueAt(r, P::ELECTRICAL_RESISTIVITY, 293), 1e-6 * volume) << uid;
  EXPECT_NEAR(1 / volume, valueAt(c, P::ELECTRICAL_CONDUCTIVITY, 293), 1e-6 / volume) << uid;
  const std::string note = str(c.getNote());
  EXPECT_EQ(0u, note.find("IEC(60093)IEC, calculated as the reciprocal of the resistivity")) << note;
  EXPECT_EQ(reference, str(r.getReference())) << uid;
  EXPECT_EQ(reference, str(c.getReference())) << uid;
}

}  // namespace PEEKsTest
