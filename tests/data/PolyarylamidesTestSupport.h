// The polyarylamide family, zDefinePolyarylamidesP00 onwards, for its tests:
// runs of its classes, the identity and set counts of its records, and the
// checks of the sets its sources keep in one form (an expansion line from
// one mean coefficient, a resistivity stored alike as conductivity).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/FeAlloysTestSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "data/RecordLookups.h"
#include "data/WeightedClassRun.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "support/DataTestSupport.h"

namespace PolyarylamidesTest {

using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::valueAt;
using P = DefinePropNames;

/// The generic polymer type of the polyarylamides.
constexpr int PARA_TYPE = 41;

/// Names of the family's classes first to last ("zDefinePolyarylamidesP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefinePolyarylamidesP", first, last, 2);
}

/// Names of the family's registered classes, from part 0 up to the first
/// part that is not registered.
inline std::vector<std::string> landedClassNames() {
  return PolymerGradesTest::landedClassNames("zDefinePolyarylamidesP");
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class Polyarylamides : public WeightedClassRun {
 public:
  Polyarylamides(int first, int last, long start, int records)
      : WeightedClassRun(classNames(first, last), start, records) {}

  /// A run of the named classes of a neighbouring polymer family, checked
  /// by the same expansion and resistivity helpers.
  Polyarylamides(const std::vector<std::string>& names, long start, int records)
      : WeightedClassRun(names, start, records) {}

  /// The value the set of `uid` at (property, phase, orientation) gives at x.
  double value(long uid, int property, int phase, int orientation, double x) const {
    return valueAt(at(uid, property, phase, orientation), property, x);
  }
};

/// The run of the family's class `part` alone, its `records` records
/// loaded once at index 5.
inline const Polyarylamides& classRun(int part, int records) {
  return PolymerGradesTest::cachedRun<Polyarylamides>(
      part, [records](int p) { return new Polyarylamides(p, p, 5, records); });
}

/// A record as its class appends it (see PolymerGradesTest::GradeRecord).
using Record = PolymerGradesTest::GradeRecord;

/// Expects the run's records to be the rows, in append order, each
/// material a polyarylamide.
template <std::size_t N>
void expectRecords(const Polyarylamides& run, const Record (&rows)[N]) {
  PolymerGradesTest::expectRecordRows(run, rows);
  for (std::size_t i = 0; i < N; ++i) {
    const Material& m = run.record((int)i);
    EXPECT_EQ(m.getFullName() == Material::BREAK_STRING ? 0 : PARA_TYPE, (int)m.getGenericPolymerType()) << i;
  }
}

/// The family's handbook run: every landed class, records by unique ID.
inline const HandbookCheck::Family& handbookFamily() {
  return PolymerGradesTest::handbookFamilyOf("zDefinePolyarylamidesP");
}

/// Expects dL/L (referred to 293 K), the mean coefficient (293 K) and the
/// coefficient (no reference) of `uid` at (phase 0, orientation) over
/// [lo, hi] K: dL/L zero at 293 K, the coefficient its slope (1e-9 1/K)
/// and the mean coefficient dL/L / (T - 293) (within `meanTolerance` 1/K).
inline void expectExpansionRelations(const Polyarylamides& run, long uid, int orientation, double lo, double hi,
                                     double meanTolerance) {
  SCOPED_TRACE(testing::Message() << uid << " orientation " << orientation);
  const int props[] = {P::DL_L, P::MTE, P::CTE};
  const double refT[] = {293, 293, 0};
  for (int k = 0; k < 3; ++k) {
    const BlockOfData& d = run.at(uid, props[k], 0, orientation);
    EXPECT_EQ(lo, d.getTemperature(0)) << props[k];
    EXPECT_EQ(hi, d.getTemperature(d.getNumOfEqu())) << props[k];
    EXPECT_EQ(refT[k], d.getRefTemperatureK()) << props[k];
  }
  auto at = [&](int property, double t) { return run.value(uid, property, 0, orientation, t); };
  EXPECT_NEAR(0, at(P::DL_L, 293), 1e-9);
  for (int k = 1; k < 40; ++k) {
    const double t = lo + (hi - lo) * k / 40, h = 0.01;
    EXPECT_NEAR((at(P::DL_L, t + h) - at(P::DL_L, t - h)) / (2 * h), at(P::CTE, t), 1e-9) << t;
    if (std::fabs(t - 293) > 5) {
      EXPECT_NEAR(at(P::DL_L, t) / (t - 293), at(P::MTE, t), meanTolerance) << t;
    }
  }
}

/// Expects the resistivity and conductivity of `uid` (phase 0, at phase
/// level or at `orientation`) to store the one number `volume`, the
/// conductivity reading its reciprocal, with the notes the shared builder
/// makes of the one test standard for each id.
inline void expectResistivityPair(const Polyarylamides& run, long uid, double volume, int orientation = -1) {
  PolymerGradesTest::expectResistivityPairOf(run, uid, volume, orientation);
}

/// Expects the tensile curves of `uid` in the phase labelled `phase` to be
/// tested at the Celsius temperatures `celsius` (orientations 0 on,
/// converted at load), each running from zero strain and zero stress at the
/// strain rate `rate`, with no further orientation.
inline void expectTensileConditions(const Polyarylamides& run, long uid, const std::string& phase, double rate,
                                    const std::vector<double>& celsius) {
  SCOPED_TRACE(uid);
  EXPECT_EQ(phase, run.phaseLabel(uid, P::ENG_STRESS_ENG_STRAIN, 0));
  for (int o = 0; o < (int)celsius.size(); ++o) {
    const BlockOfData& d = run.at(uid, P::ENG_STRESS_ENG_STRAIN, 0, o);
    EXPECT_NEAR(celsius[o] + 273.15, d.getRefTemperatureK(), 1e-9) << o;
    EXPECT_EQ(0.0, d.getTemperature(0)) << o;
    EXPECT_NEAR(0, run.value(uid, P::ENG_STRESS_ENG_STRAIN, 0, o, 0), 1e-9) << o;
    FeAlloysTest::expectExtras(d, rate, 1e10, 1.0);
  }
  EXPECT_EQ(nullptr, run.find(uid, P::ENG_STRESS_ENG_STRAIN, 0, (int)celsius.size()));
}

/// Expects the melt viscosity lines of `uid` (phase 1, orientations 0 to 2)
/// at 260 C (stored from 500 F), 270 and 290 C, in ln-ln form, each lower
/// than the one before at the shear rates `rates`.
inline void expectMeltLinesFall(const Polyarylamides& run, long uid, const std::vector<double>& rates) {
  SCOPED_TRACE(uid);
  const double T[] = {533.15, 543.15, 563.15};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run.at(uid, P::APPARENT_VISCOSITY, 1, o);
    EXPECT_NEAR(T[o], d.getRefTemperatureK(), 1e-9) << o;
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, d.getEquationType()) << o;
    for (double rate : rates)
      if (o > 0) {
        EXPECT_LT(run.value(uid, P::APPARENT_VISCOSITY, 1, o, rate),
                  run.value(uid, P::APPARENT_VISCOSITY, 1, o - 1, rate))
            << o << " " << rate;
      }
  }
  EXPECT_EQ(nullptr, run.find(uid, P::APPARENT_VISCOSITY, 1, 3));
}

/// Expects every set of record `i` of the run to carry the version history
/// `versionOf(property)`.
template <class VersionOf>
void expectVersionsOf(const Polyarylamides& run, int i, VersionOf versionOf) {
  DataTest::forEachDataSet(run.record(i), [&](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ(std::string(versionOf(p)), str(d.getAddEditHistoryVersionStr())) << i << " " << p << "|" << q << "|" << r;
  });
}

/// The same with the default version history, or that and release 988 where
/// `revised(property)` holds.
template <class Revised>
void expectVersions(const Polyarylamides& run, int i, Revised revised) {
  expectVersionsOf(run, i, [&](int p) { return revised(p) ? "948 988" : "948"; });
}

/// Tolerances of a design guide's expansion by direction (see
/// expectGuideExpansion): of the weighted dL/L against (parallel + 2
/// transverse) / 3, of the weighted coefficient against the same of the
/// coefficients, of the weighted mean coefficient relative to its dL/L /
/// (T - 293), and of the density against the room-temperature density
/// carried along the weighted dL/L.
struct GuideTolerances {
  double dll, cte, mte, density;
};

/// Expects the guide's expansion sets of `uid` over [lo, hi] K: dL/L, CTE
/// and mean CTE at orientations 0 (parallel), 1 (transverse) and 2
/// (weighted average, labelled so), dL/L zero at 293 K, the reference
/// temperatures 293, 0 and 293, the weighted sets the average (parallel + 2
/// transverse) / 3, the weighted mean coefficient its dL/L over (T - 293)
/// away from 293 K, and the phase-level density curve the density at
/// 293 K carried along the weighted dL/L; returns that density.
inline double expectGuideExpansion(const Polyarylamides& run, long uid, double lo, double hi,
                                   const GuideTolerances& tol) {
  SCOPED_TRACE(uid);
  auto at = [&](int property, int orientation, double t) { return run.value(uid, property, 0, orientation, t); };
  for (int o = 0; o < 3; ++o) {
    EXPECT_NEAR(0, at(P::DL_L, o, 293), 1e-9) << o;
    for (int p : {P::DL_L, P::CTE, P::MTE}) {
      const BlockOfData& d = run.at(uid, p, 0, o);
      EXPECT_EQ(lo, d.getTemperature(0)) << o << " " << p;
      EXPECT_EQ(hi, d.getTemperature(d.getNumOfEqu())) << o << " " << p;
      EXPECT_EQ(p == P::CTE ? 0 : 293, d.getRefTemperatureK()) << o << " " << p;
    }
  }
  const double rho = at(P::DENSITY, -1, 293);
  for (int k = 0; k <= 60; ++k) {
    const double t = lo + (hi - lo) * k / 60.0, w = at(P::DL_L, 2, t);
    SCOPED_TRACE(t);
    EXPECT_NEAR((at(P::DL_L, 0, t) + 2 * at(P::DL_L, 1, t)) / 3, w, tol.dll);
    EXPECT_NEAR((at(P::CTE, 0, t) + 2 * at(P::CTE, 1, t)) / 3, at(P::CTE, 2, t), tol.cte);
    if (std::fabs(t - 293) > 5) {
      EXPECT_NEAR(w / (t - 293), at(P::MTE, 2, t), tol.mte * std::fabs(w / (t - 293)));
    }
    EXPECT_NEAR(rho / std::pow(1 + w, 3), at(P::DENSITY, -1, t), tol.density);
  }
  EXPECT_EQ(nullptr, run.find(uid, P::DENSITY, 0, 0));
  EXPECT_EQ(str(ConstantsForPlasticsData::WEIGHTED_AVE_EXPANSION), run.orientationLabel(uid, P::DL_L, 0, 2));
  EXPECT_NE(
      std::string::npos,
      str(run.at(uid, P::DL_L, 0, 2).note).find(str(ConstantsForPlasticsData::WEIGHTED_AVE_FLOW_XFLOW_EXPANSION)));
  return rho;
}

}  // namespace PolyarylamidesTest
