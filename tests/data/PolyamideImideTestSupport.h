// The polyamide-imide family, zDefinePolyamideImideP00 onwards, for its
// tests: runs of its classes, the names of the landed ones, and the landed
// classes for the handbook checks with the trends of their curves.  The record
// table and curve points are the PEEK family's (PEEKsTestSupport.h), which
// take any run.  Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cmath>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/FunctionsForDataInput.h"
#include "data/HandbookCheckSupport.h"
#include "data/PEEKsTestSupport.h"

namespace PolyamideImideTest {

using PEEKsTest::CurvePoint;
using PEEKsTest::expectCurvePoints;
using PEEKsTest::expectRecords;
using PEEKsTest::NONE;
using PEEKsTest::Record;
using PEEKsTest::str;
using PEEKsTest::valueAt;
using P = DefinePropNames;

/// Names of the family's classes first to last ("zDefinePolyamideImideP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefinePolyamideImideP", first, last, 2);
}

/// Names of the family's registered classes, from P00 up to the first part
/// that is not registered.
inline std::vector<std::string> landedClassNames() {
  std::vector<std::string> names;
  for (int part = 0; DataTest::isRegistered(classNames(part, part)[0]); ++part)
    names.push_back(classNames(part, part)[0]);
  return names;
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class PolyamideImides : public WeightedClassRun {
 public:
  PolyamideImides(int part, int records) : WeightedClassRun(classNames(part, part), 6, records) {}

  /// The value the set of `uid` at (property, phase, orientation) gives at x.
  double value(long uid, int property, int phase, int orientation, double x) const {
    return valueAt(at(uid, property, phase, orientation), property, x);
  }
};

/// A segment's value at x, in ln x for the fits that take it.
inline double segmentAt(const BlockOfData& d, int k, double x) {
  const bool lnX = d.getEquationType() != EquationTypeEnums::POLYNOMINAL;
  return DataTest::polynomialValue(d.getEquation(k), lnX ? std::log(x) : x);
}

/// Expects a two-piece curve against temperature to give `first`, `inner`
/// (from both pieces) and `last` at its breakpoints, within `tolerance`,
/// and to rise over its first piece and fall over its second (the tensile
/// strengths left out of the family's trend check), sampled every 10 K.
inline void expectRisesThenFalls(const BlockOfData& d, double first, double inner, double last, double tolerance) {
  ASSERT_EQ(2, d.getNumOfEqu());
  const double lo = d.getTemperature(0), mid = d.getTemperature(1), hi = d.getTemperature(2);
  EXPECT_NEAR(first, segmentAt(d, 0, lo), tolerance);
  EXPECT_NEAR(inner, segmentAt(d, 0, mid), tolerance);
  EXPECT_NEAR(inner, segmentAt(d, 1, mid), tolerance);
  EXPECT_NEAR(last, segmentAt(d, 1, hi), tolerance);
  for (double t = lo; t + 10 <= mid; t += 10) EXPECT_LT(segmentAt(d, 0, t), segmentAt(d, 0, t + 10)) << t;
  for (double t = mid; t + 10 <= hi; t += 10) EXPECT_GT(segmentAt(d, 1, t), segmentAt(d, 1, t + 10)) << t;
}

/// Expects one volume resistivity `volume` (ohm-m) of `uid` stored twice:
/// the conductivity reads its reciprocal, and only its note adds the
/// reciprocal text.
inline void expectResistivityPair(const PolyamideImides& run, long uid, double volume) {
  SCOPED_TRACE(uid);
  const std::string reciprocal = ", calculated as the reciprocal of the resistivity";
  const BlockOfData &r = run.at(uid, P::ELECTRICAL_RESISTIVITY, 0), &c = run.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_NEAR(volume, valueAt(r, P::ELECTRICAL_RESISTIVITY, 293), 1e-8 * volume);
  EXPECT_NEAR(1 / volume, valueAt(c, P::ELECTRICAL_CONDUCTIVITY, 293), 1e-8 / volume);
  std::string note = str(c.getNote());
  const std::size_t at = note.find(reciprocal);
  ASSERT_NE(std::string::npos, at);
  EXPECT_EQ(str(r.getNote()), note.erase(at, reciprocal.size()));
  EXPECT_EQ(str(r.getReference()), str(c.getReference()));
}

/// Expects the shear and bulk moduli of `uid` to be E / (2 (1 + v)) and E /
/// (3 (1 - 2 v)) of its modulus in tension `e` and Poisson's ratio `v`, to
/// the nine digits a single value keeps.
inline void expectModuliFromEAndPoisson(const PolyamideImides& run, long uid, double e, double v) {
  SCOPED_TRACE(uid);
  EXPECT_EQ(e, run.value(uid, P::ELASTIC_MODULUS, 0, -1, 293));
  EXPECT_EQ(v, run.value(uid, P::POISSONS_RATIO, 0, -1, 293));
  const double g = e / (2 * (1 + v)), b = e / (3 * (1 - 2 * v));
  EXPECT_NEAR(g, run.value(uid, P::SHEAR_MODULUS, 0, -1, 293), 5e-9 * g);
  EXPECT_NEAR(b, run.value(uid, P::BULK_MODULUS, 0, -1, 293), 5e-9 * b);
}

/// Expects the diffusivity of `uid` from `lo` to `hi` K to be its
/// conductivity over 4.184 times its specific heat and the constant density
/// `rho` (g/cm3), within 2e-7 cm2/s.
inline void expectDiffusivityFromOwnLines(const PolyamideImides& run, long uid, double rho, double lo, double hi) {
  for (int k = 0; k <= 20; ++k) {
    const double t = lo + (hi - lo) * k / 20, cp = run.value(uid, P::SPECIFIC_HEAT, 0, -1, t);
    EXPECT_NEAR(run.value(uid, P::THERMAL_CONDUCTIVITY, 0, -1, t) / (rho * cp * 4.184),
                run.value(uid, P::THERMAL_DIFFUSIVITY, 0, -1, t), 2e-7)
        << uid << " " << t;
  }
}

/// The guide's creep times (h).
constexpr double CREEP_HOURS[] = {1, 3, 10, 30, 100, 300, 1000};

/// The text of a creep time in labels and notes: "1,000" from 1000 h on.
inline std::string creepTimeText(double hours) {
  return hours >= 1000 ? str(FunctionsForDataInput::getValueAsStringWithCommas(hours)) : std::to_string((long)hours);
}

/// A creep strength: its phase, strain level and first time.
struct CreepLevel {
  int phase;
  double strain, from;  // %, h
};

/// Expects the seven isochronous curves of `uid` in `phase` (test at
/// `refT` K) to carry their times and labels, the last "1,000 h", to start
/// from 0 and to end at `ends`; and the creep strength of each level in
/// orientation `orientation` to read those curves at its strain within
/// 0.6 % from its first time to 1000 h.
template <std::size_t N>
void expectCreepFromIsochronous(const PolyamideImides& run, long uid, int phase, double refT, const double (&ends)[7],
                                int orientation, const CreepLevel (&levels)[N]) {
  SCOPED_TRACE(testing::Message() << uid << " phase " << phase);
  for (int o = 0; o < 7; ++o) {
    const BlockOfData& d = run.at(uid, P::ISOCHRONOUS_CREEP, phase, o);
    EXPECT_EQ(CREEP_HOURS[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
    EXPECT_EQ(refT, d.getRefTemperatureK()) << o;
    EXPECT_EQ(0.0, segmentAt(d, 0, 0)) << o;
    EXPECT_EQ(ends[o], d.getTemperature(d.getNumOfEqu())) << o;
  }
  for (int o = 0; o < 7; ++o)
    EXPECT_EQ(creepTimeText(CREEP_HOURS[o]) + " h", run.orientationLabel(uid, P::ISOCHRONOUS_CREEP, phase, o));
  EXPECT_EQ("1,000 h", run.orientationLabel(uid, P::ISOCHRONOUS_CREEP, phase, 6));
  for (const CreepLevel& l : levels) {
    const BlockOfData& cs = run.at(uid, P::CREEP_STRENGTH, l.phase, orientation);
    EXPECT_EQ(l.strain, cs.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << l.phase;
    EXPECT_EQ(refT, cs.getRefTemperatureK()) << l.phase;
    EXPECT_EQ(l.from, cs.getTemperature(0)) << l.phase;
    EXPECT_EQ(1000.0, cs.getTemperature(1)) << l.phase;
    for (int o = 0; o < 7; ++o) {
      if (CREEP_HOURS[o] < l.from) continue;
      const double want = valueAt(run.at(uid, P::ISOCHRONOUS_CREEP, phase, o), P::ISOCHRONOUS_CREEP, l.strain / 100);
      EXPECT_NEAR(want, valueAt(cs, P::CREEP_STRENGTH, CREEP_HOURS[o]), 6e-3 * want) << l.phase << " " << o;
    }
  }
}

/// The run of the family's class `part` alone, its `records` records loaded
/// once at index 6.
inline const PolyamideImides& classRun(int part, int records) {
  static std::map<int, std::unique_ptr<PolyamideImides>> runs;
  std::unique_ptr<PolyamideImides>& r = runs[part];
  if (!r) r.reset(new PolyamideImides(part, records));
  return *r;
}

/// Every landed class of the family, its records looked up by unique ID.
inline const HandbookCheck::Family& handbookGrades() {
  static const HandbookCheck::Family f(landedClassNames(), 60, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

/// Short names the family's tables of handbook cases write their rows with.
namespace Shorthand {
using namespace HandbookCheck::Shorthand;
constexpr int FM = P::FLEXURAL_MODULUS, FS = P::FLEXURAL_STRENGTH, EL = P::PERCENT_ELONGATION,
              CS = P::COMPRESSIVE_STRENGTH, DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY,
              DF = P::DISSIPATION_FACTOR;
}  // namespace Shorthand

using PolymerGradesTest::Trend;

/// The curves whose source gives them a course of their own, checked by
/// their class's tests: the tensile strengths of Torlon 4275 and 7130
/// (quoted) and 5030 rise from 77 to 296 K before they fall.
inline std::vector<PolymerGradesTest::TrendExemption> trendExemptions() {
  return {{3097, P::ULTIMATE_TENSILE_STRENGTH, 0, -1},
          {3095, P::ULTIMATE_TENSILE_STRENGTH, 0, -1},
          {3096, P::ULTIMATE_TENSILE_STRENGTH, 0, -1}};
}

/// Expects every curve of the landed classes whose property has a trend to
/// run that way (PolymerGradesTest::expectCurveTrends), but for the
/// exempted ones; the number of curves checked.
template <std::size_t N>
int expectTrends(const Trend (&trends)[N]) {
  return PolymerGradesTest::expectCurveTrends(handbookGrades(), std::vector<Trend>(trends, trends + N),
                                              trendExemptions());
}

}  // namespace PolyamideImideTest
