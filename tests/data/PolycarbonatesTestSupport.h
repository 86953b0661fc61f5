// The polycarbonate family, zDefinePolycarbonatesP000 onwards, for its tests:
// runs of its classes, the value a set gives at one x, and the check of an
// expansion triple of one coefficient with its density line.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/FeAlloysTestSupport.h"
#include "data/RecordLookups.h"
#include "data/WeightedClassRun.h"
#include "model/Material.h"
#include "model/NoteAndReference.h"
#include "support/DataTestSupport.h"

namespace PolycarbonatesTest {

using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::valueAt;

/// Names of the family's classes first to last ("zDefinePolycarbonatesP000" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefinePolycarbonatesP", first, last, 3);
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class Polycarbonates : public WeightedClassRun {
 public:
  Polycarbonates(int first, int last, long start, int records)
      : WeightedClassRun(classNames(first, last), start, records) {}
  /// A run of the classes of the parts `parts`, in that order.
  Polycarbonates(const std::vector<int>& parts, long start, int records)
      : WeightedClassRun(namesOf(parts), start, records) {}

 private:
  static std::vector<std::string> namesOf(const std::vector<int>& parts) {
    std::vector<std::string> names;
    for (int part : parts) names.push_back(classNames(part, part)[0]);
    return names;
  }
};

/// One record of a class in append order: its unique ID (-1 for a
/// separator) and its curves and single values.
struct RecordCount {
  long uid;
  int curves, singles;
};

/// Expects the run to append exactly the records of the table, in order,
/// separators (full name "-----", no data) where the table has them.
inline void expectRecordCounts(const Polycarbonates& run, const std::vector<RecordCount>& rows) {
  ASSERT_EQ(run.start() + (long)rows.size(), run.end());
  for (size_t i = 0; i < rows.size(); ++i) {
    const Material& m = run.record((int)i);
    SCOPED_TRACE(testing::Message() << "position " << i << ", unique ID " << rows[i].uid);
    EXPECT_EQ(rows[i].uid, m.getUniqueID());
    if (rows[i].uid < 0) {
      EXPECT_EQ(Material::BREAK_STRING, m.getFullName());
    }
    const auto n = countSets(m);
    EXPECT_EQ(rows[i].curves, n.curves);
    EXPECT_EQ(rows[i].singles, n.singles);
  }
}

/// The value the set of `uid` at (property, phase, orientation) gives at x.
inline double valueOf(const Polycarbonates& run, long uid, int property, int phase, int orientation, double x) {
  return valueAt(run.at(uid, property, phase, orientation), property, x);
}

/// One room-temperature single value of a grade: property, orientation
/// (phase 0) and value.
struct SingleValue {
  long uid;
  int property, orientation;
  double value;
};

/// Expects each single value at 293.15 K to 1e-9 (relative).
inline void expectSingleValues(const Polycarbonates& run, const std::vector<SingleValue>& values) {
  for (const SingleValue& v : values)
    EXPECT_NEAR(v.value, valueOf(run, v.uid, v.property, 0, v.orientation, 293.15), 1e-9 * v.value)
        << v.uid << " property " << v.property << ", orientation " << v.orientation;
}

/// Expects the resistivity pair of a grade (phase 0, at `orientation`, -1 at
/// phase level) to give the resistivity and its reciprocal.
inline void expectResistivityPair(const Polycarbonates& run, long uid, int orientation, double resistivity) {
  using P = DefinePropNames;
  EXPECT_NEAR(resistivity, valueOf(run, uid, P::ELECTRICAL_RESISTIVITY, 0, orientation, 293.15), 1e-6 * resistivity);
  EXPECT_NEAR(1 / resistivity, valueOf(run, uid, P::ELECTRICAL_CONDUCTIVITY, 0, orientation, 293.15),
              1e-6 / resistivity);
}

/// The resistivity and the dielectric values a data sheet states for a grade,
/// and the orientation of its resistivity pair (-1 at phase level).
struct DataSheetElectrical {
  long uid;
  double resistivity, dk100, dk1M, df100, df1M;
  int orientation = 0;
};

/// Expects the resistivity pair of a grade (phase 0, at its orientation) to give
/// the resistivity and its reciprocal, and its dielectric lines to pass
/// through the values at 100 Hz and 1 MHz.
inline void expectDataSheetElectrical(const Polycarbonates& run, const DataSheetElectrical& g) {
  using P = DefinePropNames;
  SCOPED_TRACE(g.uid);
  expectResistivityPair(run, g.uid, g.orientation, g.resistivity);
  EXPECT_NEAR(g.dk100, valueOf(run, g.uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 100), 1e-8);
  EXPECT_NEAR(g.dk1M, valueOf(run, g.uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e6), 1e-8);
  EXPECT_NEAR(g.df100, valueOf(run, g.uid, P::DISSIPATION_FACTOR, 0, 0, 100), 1e-9);
  EXPECT_NEAR(g.df1M, valueOf(run, g.uid, P::DISSIPATION_FACTOR, 0, 0, 1e6), 1e-9);
}

/// Expects the elongation-at-break note of `uid` (phase 0, orientation 0)
/// to call the value a minimum exactly when `minimum` says so.
inline void expectBreakElongationIsMinimum(const Polycarbonates& run, long uid, bool minimum) {
  const std::string note = str(run.at(uid, DefinePropNames::PERCENT_ELONGATION, 0, 0).getNote());
  EXPECT_EQ(minimum, note.find("minimum value") != std::string::npos) << uid << ": " << note;
}

/// Expects the polynomial segments of a set to meet at its inner
/// breakpoints within `tolerance`.
inline void expectSegmentsMeet(const BlockOfData& d, double tolerance) {
  for (int s = 1; s < d.getNumOfEqu(); ++s) {
    const double x = d.getTemperature(s);
    EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(s - 1), x), DataTest::polynomialValue(d.getEquation(s), x),
                tolerance)
        << "at " << x;
  }
}

/// Expects the tensile curves of `uid` (phase 0, orientations 0 to
/// count - 1) to start at zero and rise (within `slack` MPa) to their end
/// stress (`ends`, when given, to `endTolerance` MPa), which lies within
/// `strengthTolerance` (relative) of the strength line `strength` (phase 0,
/// orientation 0) at the curve's temperature, at a strain within
/// `elTolerance` percentage points of the elongation line (phase 0,
/// orientation `elongation`); their segments meet.
inline void expectTensileFamilyEndingOn(const Polycarbonates& run, long uid, int count, const std::vector<double>& ends,
                                        double slack, int strength, int elongation, double strengthTolerance,
                                        double elTolerance, double endTolerance = 0.005) {
  using P = DefinePropNames;
  for (int o = 0; o < count; ++o) {
    const BlockOfData& d = run.at(uid, P::ENG_STRESS_ENG_STRAIN, 0, o);
    SCOPED_TRACE(testing::Message() << uid << " orientation " << o);
    const double t = d.getRefTemperatureK(), end = d.getTemperature(d.getNumOfEqu());
    EXPECT_EQ(0.0, valueAt(d, P::ENG_STRESS_ENG_STRAIN, 0));
    double last = 0;
    for (int k = 1; k <= 200; ++k) {
      const double v = valueAt(d, P::ENG_STRESS_ENG_STRAIN, end * k / 200);
      EXPECT_GE(v, last - slack) << k;
      last = v;
    }
    if (!ends.empty()) {
      EXPECT_NEAR(ends[(size_t)o], last, endTolerance);
    }
    const double s = valueOf(run, uid, strength, 0, 0, t);
    EXPECT_NEAR(s, last, strengthTolerance * s);
    EXPECT_NEAR(100 * end, valueOf(run, uid, P::PERCENT_ELONGATION, 0, elongation, t), elTolerance);
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k);
      EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(k - 1), x), DataTest::polynomialValue(d.getEquation(k), x),
                  1e-6 * last);
    }
  }
}

/// The same for curves drawn to yield: their end on the yield-strength line
/// (within `ysTolerance`) at a strain near the elongation-at-yield line
/// (orientation 1).
inline void expectTensileFamilyOnYieldLines(const Polycarbonates& run, long uid, int count,
                                            const std::vector<double>& ends = {}, double slack = 1e-6,
                                            double ysTolerance = 0.03, double elTolerance = 0.4,
                                            double endTolerance = 0.005) {
  expectTensileFamilyEndingOn(run, uid, count, ends, slack, DefinePropNames::YIELD_STRENGTH, 1, ysTolerance,
                              elTolerance, endTolerance);
}

/// Expects `m` to hold no data set of any of the properties.
inline void expectNoSets(const Material& m, const std::vector<int>& properties) {
  for (int p : properties) {
    const auto n = countSets(m, p);
    EXPECT_EQ(0, n.curves + n.singles) << m.getUniqueID() << ": property " << p;
  }
}

/// Expects every set of `b` to be the set of `a` at the same property,
/// phase and orientation, with the same curve, reference and note, but for
/// the sets at the (property, orientation) pairs of `differ`, which hold
/// other values.
inline void expectSetsOf(const Material& a, const Material& b, const std::vector<std::pair<int, int>>& differ = {}) {
  DataTest::forEachDataSet(b, [&](int p, int q, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << b.getUniqueID() << ": property " << p << ", phase " << q << ", orientation "
                                    << r);
    const BlockOfData* same = DataTest::dataSet(a, p, q, r);
    ASSERT_NE(nullptr, same);
    for (const auto& x : differ)
      if (x == std::make_pair(p, r)) {
        EXPECT_NE(str(same->getEquation(0)), str(d.getEquation(0)));
        return;
      }
    FeAlloysTest::expectSameCurve(*same, d);
    EXPECT_EQ(str(same->getNote()), str(d.getNote()));
  });
}

/// Expects every set of `b` to carry the note and reference of the set of
/// `a` at the same property, phase and orientation, but for the sets at the
/// (property, orientation) pairs of `apart`.
inline void expectWordedAs(const Material& a, const Material& b, const std::vector<std::pair<int, int>>& apart = {}) {
  DataTest::forEachDataSet(b, [&](int p, int q, int r, const BlockOfData& d) {
    if (std::find(apart.begin(), apart.end(), std::make_pair(p, r)) != apart.end()) return;
    SCOPED_TRACE(testing::Message() << b.getUniqueID() << ": property " << p << ", orientation " << r);
    const BlockOfData* same = DataTest::dataSet(a, p, q, r);
    ASSERT_NE(nullptr, same);
    EXPECT_EQ(str(same->getNote()), str(d.getNote()));
    EXPECT_EQ(str(same->getReference()), str(d.getReference()));
  });
}

/// Expects every set of `b` outside the properties `apart` to be the set of
/// `a` at the same property, phase and orientation, with the same curve,
/// reference and note, and `b` to hold a set of each property of `apart`.
inline void expectSetsOfApartFrom(const Material& a, const Material& b, const std::vector<int>& apart) {
  std::vector<int> seen;
  DataTest::forEachDataSet(b, [&](int p, int q, int r, const BlockOfData& d) {
    for (int x : apart)
      if (x == p) {
        seen.push_back(p);
        return;
      }
    SCOPED_TRACE(testing::Message() << b.getUniqueID() << ": property " << p << ", phase " << q << ", orientation "
                                    << r);
    const BlockOfData* same = DataTest::dataSet(a, p, q, r);
    ASSERT_NE(nullptr, same);
    FeAlloysTest::expectSameCurve(*same, d);
    EXPECT_EQ(str(same->getNote()), str(d.getNote()));
  });
  for (int x : apart) EXPECT_NE(seen.end(), std::find(seen.begin(), seen.end(), x)) << b.getUniqueID() << ": " << x;
}

/// Expects every set of `b` outside the properties `apart` to hold the
/// values and note of the set of `a` at the same property, phase and
/// orientation, whatever it cites.
inline void expectSameValues(const Material& a, const Material& b, const std::vector<int>& apart = {}) {
  DataTest::forEachDataSet(b, [&](int p, int q, int r, const BlockOfData& d) {
    if (std::find(apart.begin(), apart.end(), p) != apart.end()) return;
    SCOPED_TRACE(testing::Message() << b.getUniqueID() << ": property " << p << ", orientation " << r);
    const BlockOfData* same = DataTest::dataSet(a, p, q, r);
    ASSERT_NE(nullptr, same);
    FeAlloysTest::expectSameSegments(*same, d);
    EXPECT_EQ(str(same->getNote()), str(d.getNote()));
  });
}

/// Expects `b` to be a grade of the data sheet of `a`: the same other names,
/// composition, material note, glass transition and polymer type, and the
/// same data sets (expectSetsOf).
inline void expectSameDataSheet(const Material& a, const Material& b) {
  SCOPED_TRACE(b.getUniqueID());
  EXPECT_EQ(str(a.getOtherNames()), str(b.getOtherNames()));
  EXPECT_EQ(str(a.getComposition()), str(b.getComposition()));
  EXPECT_EQ(str(a.getMaterialNote()), str(b.getMaterialNote()));
  EXPECT_EQ(a.getTg(), b.getTg());
  EXPECT_EQ((int)a.getGenericPolymerType(), (int)b.getGenericPolymerType());
  expectSetsOf(a, b);
}

/// A two-segment curve at 23 C (phase 0, orientation 0) with its stated
/// stresses at the inner breakpoint and at the end.
struct StatedCurve {
  long uid;
  double inner, innerStress, end, endStress;
};

/// Expects the curve's segments to meet at the inner breakpoint and the
/// curve to give the stated stresses (to 0.005 MPa).
inline void expectCurveThroughStatedStresses(const Polycarbonates& run, const StatedCurve& c) {
  using P = DefinePropNames;
  SCOPED_TRACE(c.uid);
  const BlockOfData& d = run.at(c.uid, P::ENG_STRESS_ENG_STRAIN, 0, 0);
  EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(0), c.inner),
              DataTest::polynomialValue(d.getEquation(1), c.inner), 1e-4);
  EXPECT_NEAR(c.innerStress, valueOf(run, c.uid, P::ENG_STRESS_ENG_STRAIN, 0, 0, c.inner), 0.005);
  EXPECT_NEAR(c.endStress, valueOf(run, c.uid, P::ENG_STRESS_ENG_STRAIN, 0, 0, c.end), 0.005);
}

/// Expects the initial slopes of the tensile curves of `uid` (phase 0,
/// orientations 0 to count - 1, in rising temperature) to fall with
/// temperature and stay above `lowest` MPa, and that of orientation `room`
/// to be the tensile modulus `modulus` (MPa) within `tolerance` (relative).
inline void expectModuliFallWithTemperature(const Polycarbonates& run, long uid, int count, double lowest, int room,
                                            double modulus, double tolerance) {
  const double h = 1e-6;
  double previous = 1e9;
  for (int o = 0; o < count; ++o) {
    const double slope = valueOf(run, uid, DefinePropNames::ENG_STRESS_ENG_STRAIN, 0, o, h) / h;
    EXPECT_LT(slope, previous) << uid << " orientation " << o;
    EXPECT_GT(slope, lowest) << uid << " orientation " << o;
    if (o == room) {
      EXPECT_NEAR(modulus, slope, tolerance * modulus) << uid;
    }
    previous = slope;
  }
}

/// Expects the N melt curves of `uid` (phase 1, orientations 0 to N - 1, in
/// rising temperature) to give `stated` at 25, 1300 and 50000 1/s within
/// `tolerance` (relative) and to thin with shear rate and with temperature.
template <size_t N>
void expectMeltsThin(const Polycarbonates& run, long uid, const double (&stated)[N][3], double tolerance) {
  using P = DefinePropNames;
  const double rates[] = {25, 1300, 50000};
  for (int o = 0; o < (int)N; ++o) {
    SCOPED_TRACE(testing::Message() << uid << " orientation " << o);
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(stated[o][k], valueOf(run, uid, P::APPARENT_VISCOSITY, 1, o, rates[k]), tolerance * stated[o][k]);
    }
    for (double r = 25; r < 50000; r *= 1.2) {
      const double v = valueOf(run, uid, P::APPARENT_VISCOSITY, 1, o, r);
      EXPECT_GT(v, valueOf(run, uid, P::APPARENT_VISCOSITY, 1, o, r * 1.2)) << r;
      if (o > 0) {
        EXPECT_LT(v, valueOf(run, uid, P::APPARENT_VISCOSITY, 1, o - 1, r)) << r;
      }
    }
  }
}

/// expectMeltsThin, and each melt of `uid` without a note, at its test
/// temperature (`firstK` rising by `stepK`), its two segments meeting at
/// 1300 1/s.
template <size_t N>
void expectNotelessMeltsThin(const Polycarbonates& run, long uid, const double (&stated)[N][3], double tolerance,
                             double firstK, double stepK) {
  using P = DefinePropNames;
  expectMeltsThin(run, uid, stated, tolerance);
  for (int o = 0; o < (int)N; ++o) {
    const BlockOfData& d = run.at(uid, P::APPARENT_VISCOSITY, 1, o);
    EXPECT_NEAR(firstK + stepK * o, d.getRefTemperatureK(), 1e-9) << o;
    EXPECT_EQ("", str(d.getNote())) << o;
    EXPECT_NEAR(valueAt(d, P::APPARENT_VISCOSITY, 1300 * (1 - 1e-9)),
                valueAt(d, P::APPARENT_VISCOSITY, 1300 * (1 + 1e-9)), 1e-3)
        << o;
  }
}

/// The identity values of the records of `only` in order: their generic
/// polymer types, no filler and no glass transition, and whether each
/// carries an ISO designation.
inline void expectUnfilledGrades(const Polycarbonates& only, const std::vector<int>& types,
                                 const std::vector<bool>& designated) {
  for (size_t i = 0; i < types.size(); ++i) {
    const Material& m = only.record((int)i);
    SCOPED_TRACE(m.getUniqueID());
    EXPECT_EQ(types[i], (int)m.getGenericPolymerType());
    EXPECT_EQ(0.0, m.getFillerContentWtPct());
    EXPECT_EQ(0.0, m.getTg());
    EXPECT_EQ(designated[i], !str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)).empty());
  }
}

/// Expects the seven isobars of `uid` (phases 0 to 6) to be those of
/// `model`, with their pressures.
inline void expectIsobarsOf(const Polycarbonates& run, long model, long uid) {
  using P = DefinePropNames;
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE(testing::Message() << uid << " isobar " << k);
    const BlockOfData &own = run.at(uid, P::SPECIFIC_VOLUME, k), &same = run.at(model, P::SPECIFIC_VOLUME, k);
    FeAlloysTest::expectSameCurve(same, own);
    EXPECT_EQ(same.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(),
              own.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
}

/// The identity values of the unfilled PC grades of `only` in order: the
/// polymer type 45, no filler, the glass transitions `tg` (0 for none) and
/// an ISO designation each.
inline void expectDesignatedPCGrades(const Polycarbonates& only, const std::vector<double>& tg) {
  for (size_t i = 0; i < tg.size(); ++i) {
    const Material& m = only.record((int)i);
    SCOPED_TRACE(m.getUniqueID());
    EXPECT_EQ(45, (int)m.getGenericPolymerType());
    EXPECT_EQ(0.0, m.getFillerContentWtPct());
    EXPECT_EQ(tg[i], m.getTg());
    EXPECT_FALSE(str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)).empty());
  }
}

/// The number of properties of which `m` holds a data set.
inline size_t propertyCount(const Material& m) {
  std::set<int> properties;
  DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData&) { properties.insert(p); });
  return properties.size();
}

/// Expects a grade and its twin, records 0 and 1 of `only`, to hold sets of
/// `properties` properties each and to share their composition and
/// material note, the note beginning with a flammability rating when
/// `rated` and holding none otherwise, and the twin to hold no tensile
/// curves, melts or isobars.
inline void expectTwinOfOneNote(const Polycarbonates& only, std::pair<size_t, size_t> properties, bool rated) {
  using P = DefinePropNames;
  const Material &grade = only.record(0), &twin = only.record(1);
  EXPECT_EQ(properties.first, propertyCount(grade));
  EXPECT_EQ(properties.second, propertyCount(twin));
  EXPECT_EQ(str(grade.getComposition()), str(twin.getComposition()));
  EXPECT_EQ(str(grade.getMaterialNote()), str(twin.getMaterialNote()));
  EXPECT_EQ(rated ? 0 : std::string::npos, str(grade.getMaterialNote()).find("UL 94"));
  expectNoSets(twin, {P::ENG_STRESS_ENG_STRAIN, P::APPARENT_VISCOSITY, P::SPECIFIC_VOLUME});
}

/// Expects the melt of a basic Iupilon grade `uid`: its Newtonian viscosity
/// (phase 1) to fall from 530 to 600 K, and its apparent viscosities (phase
/// 1, orientations 0 to 3 at 260 to 320 C, with the segment counts of
/// `segments`) to meet at their inner breakpoints and thin with shear rate
/// and with temperature; both to lie below those of the grade `thicker` and
/// above those of the grade `thinner` (of a lower and a higher melt flow
/// rate; 0 for none) at every temperature and shear rate.
inline void expectMeltBetween(const Polycarbonates& run, long uid, const std::vector<int>& segments, long thicker,
                              long thinner) {
  using P = DefinePropNames;
  const auto between = [&](double v, int o, double x) {
    const int property = o < 0 ? P::VISCOSITY : P::APPARENT_VISCOSITY;
    if (thicker) {
      EXPECT_LT(v, valueOf(run, thicker, property, 1, o, x)) << x;
    }
    if (thinner) {
      EXPECT_GT(v, valueOf(run, thinner, property, 1, o, x)) << x;
    }
  };
  SCOPED_TRACE(uid);
  for (double t = 530; t < 600; t += 5) {
    const double eta = valueOf(run, uid, P::VISCOSITY, 1, -1, t);
    EXPECT_GT(eta, valueOf(run, uid, P::VISCOSITY, 1, -1, t + 5)) << t;
    between(eta, -1, t);
  }
  for (int o = 0; o < (int)segments.size(); ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run.at(uid, P::APPARENT_VISCOSITY, 1, o);
    EXPECT_NEAR(533.15 + 20 * o, d.getRefTemperatureK(), 1e-9);
    ASSERT_EQ(segments[(size_t)o], d.getNumOfEqu());
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double knee = d.getTemperature(k), below = valueAt(d, P::APPARENT_VISCOSITY, knee * (1 - 1e-9));
      EXPECT_NEAR(below, valueAt(d, P::APPARENT_VISCOSITY, knee * (1 + 1e-9)), 1e-6 * below) << knee;
    }
    const double end = d.getTemperature(d.getNumOfEqu());
    for (double rate = 10; rate < end; rate *= 1.5) {
      const double v = valueAt(d, P::APPARENT_VISCOSITY, rate);
      EXPECT_GT(v, valueAt(d, P::APPARENT_VISCOSITY, std::min(rate * 1.5, end))) << rate;
      between(v, o, rate);
      if (o > 0) {
        EXPECT_LT(v, valueOf(run, uid, P::APPARENT_VISCOSITY, 1, o - 1, rate)) << rate;
      }
    }
  }
}

/// One specific-volume isobar: its pressure (MPa, phase k of property 40)
/// and the volumes it gives at stated temperatures.
struct Isobar {
  double pressure;
  std::vector<std::pair<double, double>> volumes;
};

/// Expects the isobars of `uid`, one phase each in rising pressure, to carry
/// their pressure, give their stated volumes within 5e-6 cm3/g, meet at their
/// breakpoints within `joins` (cm3/g), grow with temperature and shrink with
/// pressure.
inline void expectIsobars(const Polycarbonates& run, long uid, const std::vector<Isobar>& isobars,
                          double joins = 5e-6) {
  using P = DefinePropNames;
  for (size_t k = 0; k < isobars.size(); ++k) {
    const BlockOfData& d = run.at(uid, P::SPECIFIC_VOLUME, (int)k);
    SCOPED_TRACE(testing::Message() << uid << " at " << isobars[k].pressure << " MPa");
    EXPECT_EQ(isobars[k].pressure, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    for (const auto& v : isobars[k].volumes)
      EXPECT_NEAR(v.second, valueAt(d, P::SPECIFIC_VOLUME, v.first), 5e-6) << v.first;
    for (int s = 1; s < d.getNumOfEqu(); ++s) {
      const double x = d.getTemperature(s);
      EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(s - 1), x), DataTest::polynomialValue(d.getEquation(s), x),
                  joins);
    }
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    for (double t = lo; t + 2 <= hi; t += 2) {
      EXPECT_LT(valueAt(d, P::SPECIFIC_VOLUME, t), valueAt(d, P::SPECIFIC_VOLUME, t + 2)) << t;
      if (k > 0) {
        EXPECT_LT(valueAt(d, P::SPECIFIC_VOLUME, t), valueOf(run, uid, P::SPECIFIC_VOLUME, (int)k - 1, -1, t)) << t;
      }
    }
  }
}

/// Expects a grade's expansion from `lo` to `hi` K: in each orientation
/// (parallel 0, transverse 1, weighted average 2) dL/L = a (T - 293) with
/// the mean coefficient and the coefficient a (to 1e-10, as the intercept
/// 293 a is printed with eight decimals); the weighted average (a0 + 2 a1) /
/// 3; the density line within `tolerance` of density / (1 + a2 (T - 293))^3.
inline void expectExpansionTriple(const Polycarbonates& run, long uid, double density, double tolerance, double lo,
                                  double hi) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  double a[3];
  for (int o = 0; o < 3; ++o) {
    a[o] = valueOf(run, uid, P::MTE, 0, o, 300);
    for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE}) {
      const BlockOfData& d = run.at(uid, p, 0, o);
      EXPECT_EQ(lo, d.getTemperature(0));
      EXPECT_EQ(hi, d.getTemperature(1));
    }
    for (double t = lo; t <= hi; t += 5) {
      EXPECT_NEAR(a[o] * (t - 293), valueOf(run, uid, P::DL_L, 0, o, t), 1e-10) << t;
      EXPECT_NEAR(a[o], valueOf(run, uid, P::CTE, 0, o, t), 1e-15) << t;
    }
  }
  EXPECT_NEAR((a[0] + 2 * a[1]) / 3, a[2], 1e-13);
  for (double t = lo; t <= hi; t += 5) {
    const double d = 1 + a[2] * (t - 293);
    EXPECT_NEAR(density / (d * d * d), valueOf(run, uid, P::DENSITY, 0, -1, t), tolerance) << t;
  }
}

/// A grade of the Iupilon properties guide's short sheet: its
/// room-temperature density (g/cm3) and filler content (wt %).
struct ShortSheetGrade {
  long uid;
  double density, filler;
};

/// Expects each grade to hold its filler content, to be worded and cited as
/// the grade `model`, and to have its expansion and density from 248 to
/// 373.16 K (expectExpansionTriple, to 2e-6 g/cm3).
inline void expectShortSheetGrades(const Polycarbonates& run, long model, const std::vector<ShortSheetGrade>& grades) {
  for (const ShortSheetGrade& g : grades) {
    SCOPED_TRACE(g.uid);
    EXPECT_EQ(g.filler, run.byId(g.uid).getFillerContentWtPct());
    expectWordedAs(run.byId(model), run.byId(g.uid));
    expectExpansionTriple(run, g.uid, g.density, 2e-6, 248, 373.16);
  }
}

/// A grade's room-temperature values of a short sheet: tensile modulus
/// (GPa), strength (MPa) as the property `strengthProperty`, elongation at
/// break (%), and flexural strength (MPa) and modulus (GPa) at the
/// orientation `flexural` (-1 at phase level).
struct ShortSheetValues {
  long uid;
  double e, strength, elongation, fs, fm;
  int strengthProperty = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, flexural = -1;
};

/// Expects the grade to give its values (phase 0).
inline void expectShortSheetValues(const Polycarbonates& run, const ShortSheetValues& g) {
  using P = DefinePropNames;
  SCOPED_TRACE(g.uid);
  EXPECT_NEAR(g.e, valueOf(run, g.uid, P::ELASTIC_MODULUS, 0, -1, 293.15), 1e-9);
  EXPECT_NEAR(g.strength, valueOf(run, g.uid, g.strengthProperty, 0, -1, 293.15), 1e-9);
  EXPECT_NEAR(g.elongation, valueOf(run, g.uid, P::PERCENT_ELONGATION, 0, 0, 293.15), 1e-9);
  EXPECT_NEAR(g.fs, valueOf(run, g.uid, P::FLEXURAL_STRENGTH, 0, g.flexural, 293.15), 1e-9);
  EXPECT_NEAR(g.fm, valueOf(run, g.uid, P::FLEXURAL_MODULUS, 0, g.flexural, 293.15), 1e-9);
}

/// The same for a data-sheet grade of the first supplier, from 293 to
/// 328.16 K.
inline void expectDataSheetExpansion(const Polycarbonates& run, long uid, double density, double tolerance) {
  expectExpansionTriple(run, uid, density, tolerance, 293, 328.16);
}

/// A grade's expansion from the product range or a data sheet and the mean
/// coefficients it states parallel and transverse to the flow.
struct FlowExpansion {
  long uid;
  double density, parallel, transverse;
};

/// Expects each grade's expansion triples to agree with its density line
/// (expectDataSheetExpansion to 1.2e-4), its stated mean coefficients, and
/// its expansion notes to be those of `model`.
inline void expectFlowExpansions(const Polycarbonates& run, long model, const std::vector<FlowExpansion>& grades) {
  using P = DefinePropNames;
  for (const FlowExpansion& g : grades) {
    expectDataSheetExpansion(run, g.uid, g.density, 1.2e-4);
    EXPECT_NEAR(g.parallel, valueOf(run, g.uid, P::MTE, 0, 0, 310), 1e-15) << g.uid;
    EXPECT_NEAR(g.transverse, valueOf(run, g.uid, P::MTE, 0, 1, 310), 1e-15) << g.uid;
    for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE})
      for (int o = 0; o < 3; ++o)
        EXPECT_EQ(str(run.at(model, p, 0, o).getNote()), str(run.at(g.uid, p, 0, o).getNote())) << p;
  }
}

/// An Iupilon grade's data-sheet values: its volume resistivity (ohm-m), its
/// permittivity (the same at every frequency), its dissipation factors at
/// 100 Hz and 1 MHz and its room-temperature density (g/cm3).
struct IupilonDataSheet {
  long uid;
  double resistivity, dk, df100, df1M, density;
};

/// Expects the grade's phase-level resistivity pair to give the resistivity
/// and its reciprocal, the conductivity's note alone saying so; its
/// permittivity to be flat and its dissipation factor to run through its two
/// values, rising between them; and its expansion and density from 248 to
/// 373.16 K (expectExpansionTriple, to 1e-4 of the density).
inline void expectIupilonDataSheet(const Polycarbonates& run, const IupilonDataSheet& g) {
  using P = DefinePropNames;
  SCOPED_TRACE(g.uid);
  const std::string reciprocal = "calculated as the reciprocal of the resistivity";
  expectResistivityPair(run, g.uid, -1, g.resistivity);
  EXPECT_EQ(std::string::npos, str(run.at(g.uid, P::ELECTRICAL_RESISTIVITY, 0).getNote()).find(reciprocal));
  EXPECT_NE(std::string::npos, str(run.at(g.uid, P::ELECTRICAL_CONDUCTIVITY, 0).getNote()).find(reciprocal));
  double last = 0;
  for (double f = 100; f <= 1e6 * 1.001; f *= 10) {
    EXPECT_NEAR(g.dk, valueOf(run, g.uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, f), 1e-8) << f;
    const double df = valueOf(run, g.uid, P::DISSIPATION_FACTOR, 0, 0, f);
    EXPECT_GT(df, last) << f;
    last = df;
  }
  EXPECT_NEAR(g.df100, valueOf(run, g.uid, P::DISSIPATION_FACTOR, 0, 0, 100), 1e-3 * g.df100);
  EXPECT_NEAR(g.df1M, valueOf(run, g.uid, P::DISSIPATION_FACTOR, 0, 0, 1e6), 1e-3 * g.df1M);
  expectExpansionTriple(run, g.uid, g.density, 1e-4 * g.density, 248, 373.16);
}

/// Expects each of `grades` to be a grade of the data sheet of `holder`
/// (expectSameDataSheet), and the last of them to give the data-sheet values
/// `sheet` (expectIupilonDataSheet, its uid set here).
inline void expectGradesOfIupilonDataSheet(const Polycarbonates& run, long holder, const std::vector<long>& grades,
                                           IupilonDataSheet sheet) {
  for (long uid : grades) expectSameDataSheet(run.byId(holder), run.byId(uid));
  sheet.uid = grades.back();
  expectIupilonDataSheet(run, sheet);
}

/// The reference of the set of `uid` at (property, phase 0, orientation).
inline std::string referenceOf(const Polycarbonates& run, long uid, int property, int orientation = -1) {
  return str(run.at(uid, property, 0, orientation).getReference());
}

/// Expects every set of the Makrolon grades `uids` to cite the data sheet
/// with the version history 944, as the tensile modulus of `model` (phase
/// 0, orientation 0) does, but for the surface resistivity: cited from the
/// source of `model`'s, with the history 992 and its note; the sets of the
/// properties `apart` are left out.
inline void expectMakrolonSheetSources(const Polycarbonates& run, long model, const std::vector<long>& uids,
                                       const std::vector<int>& apart = {}) {
  using P = DefinePropNames;
  const std::string sheet = referenceOf(run, model, P::ELASTIC_MODULUS, 0),
                    range = referenceOf(run, model, P::SURFACE_ELECTRICAL_RESISTIVITY);
  for (long uid : uids)
    DataTest::forEachDataSet(run.byId(uid), [&](int p, int, int r, const BlockOfData& d) {
      if (std::find(apart.begin(), apart.end(), p) != apart.end()) return;
      SCOPED_TRACE(testing::Message() << uid << " property " << p << ", orientation " << r);
      const bool surface = p == P::SURFACE_ELECTRICAL_RESISTIVITY;
      EXPECT_EQ(surface ? "992" : "944", str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(surface ? range : sheet, str(d.getReference()));
      if (surface) {
        EXPECT_EQ(str(run.at(model, p, 0).getNote()), str(d.getNote()));
      }
    });
}

/// The three sources of the Iupilon grades: the data sheet, the
/// engineering-plastics properties guide and the polycarbonate guide.
struct IupilonReferences {
  std::string sheet, guide, poisson;
};

/// The sources as `uid`, a grade whose tensile modulus cites the properties
/// guide, cites them.
inline IupilonReferences iupilonReferencesOf(const Polycarbonates& run, long uid) {
  using P = DefinePropNames;
  return {referenceOf(run, uid, P::SURFACE_ELECTRICAL_RESISTIVITY), referenceOf(run, uid, P::ELASTIC_MODULUS),
          referenceOf(run, uid, P::POISSONS_RATIO)};
}

/// The sources an Iupilon grade cites: for its surface resistivity, its
/// Poisson's ratio, its moduli and strengths (the shear and bulk moduli
/// cite the Poisson's ratio's source second), its flexural values, its
/// resistivity pair, and its expansion, density and dielectric lines; when
/// `derived` is given, the shear and bulk moduli cite it first in place of
/// the moduli's source.
struct IupilonSources {
  std::string surface, poisson, grade, flexural, resistivity, curves, derived = "";
};

/// Expects every set of `m` to cite its source of `sources`.
inline void expectIupilonSources(const Material& m, const IupilonSources& sources) {
  using P = DefinePropNames;
  DataTest::forEachDataSet(m, [&](int p, int, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << m.getUniqueID() << ": property " << p << ", orientation " << r);
    std::string expected = sources.grade;
    if (p == P::SURFACE_ELECTRICAL_RESISTIVITY) expected = sources.surface;
    if (p == P::POISSONS_RATIO) expected = sources.poisson;
    if (p == P::SHEAR_MODULUS || p == P::BULK_MODULUS)
      expected = (sources.derived.empty() ? sources.grade : sources.derived) +
                 str(NoteAndReference::getReferenceSeparator()) + sources.poisson;
    if (p == P::FLEXURAL_MODULUS || p == P::FLEXURAL_STRENGTH) expected = sources.flexural;
    if (p == P::ELECTRICAL_RESISTIVITY || p == P::ELECTRICAL_CONDUCTIVITY) expected = sources.resistivity;
    if (d.getNumOfEqu() > 0 && !d.isSinglePointData()) expected = sources.curves;
    EXPECT_EQ(expected, str(d.getReference()));
  });
}

/// Expects the class `part` to append the records `uids` (-1 for a separator
/// tagged "C" alone), each grade with the 12 curves and 11 single values of
/// an Iupilon data sheet, and every grade to hold the data sheet of
/// `holder`, a grade of the class before it, which appends `before` records.
inline void expectClassOfIupilonDataSheet(int part, const std::vector<long>& uids, long holder, int before) {
  std::vector<RecordCount> rows;
  std::vector<long> grades;
  for (long uid : uids) {
    rows.push_back({uid, uid < 0 ? 0 : 12, uid < 0 ? 0 : 11});
    if (uid >= 0) grades.push_back(uid);
  }
  const Polycarbonates only(part, part, 8, (int)uids.size());
  expectRecordCounts(only, rows);
  for (size_t i = 0; i < uids.size(); ++i)
    if (uids[i] < 0) {
      EXPECT_EQ("C", str(only.record((int)i).getElementFamily())) << i;
    }
  const Polycarbonates withHolder(part - 1, part, 8, before + (int)uids.size());
  expectGradesOfIupilonDataSheet(withHolder, holder, grades, {0, 3e14, 3.1, 6.0e-4, 9.0e-3, 1.2});
}

/// Expects the grade's phase-level shear and bulk moduli to be E / (2 (1 +
/// v)) and E / (3 (1 - 2 v)) of the modulus `e` (GPa) and its Poisson's ratio.
inline void expectModuliFromEAndV(const Polycarbonates& run, long uid, double e) {
  using P = DefinePropNames;
  const double v = valueOf(run, uid, P::POISSONS_RATIO, 0, -1, 293.15);
  EXPECT_NEAR(e / (2 * (1 + v)), valueOf(run, uid, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-6) << uid;
  EXPECT_NEAR(e / (3 * (1 - 2 * v)), valueOf(run, uid, P::BULK_MODULUS, 0, -1, 293.15), 1e-6) << uid;
}

/// A data-sheet grade of a run: its room-temperature density (g/cm3),
/// whether its elongation at break is a minimum, its filler content (wt %)
/// and its generic polymer type.
struct DataSheetGrade {
  long uid;
  double density;
  bool minimum;
  double filler = 0;
  int type = 46;
};

/// Expects each grade of the run to have its expansion and density
/// (expectDataSheetExpansion to 1e-4 of the density), elongation note,
/// filler content and polymer type.
inline void expectDataSheetGrades(const Polycarbonates& run, const std::vector<DataSheetGrade>& grades) {
  for (const DataSheetGrade& g : grades) {
    const Material& m = run.byId(g.uid);
    expectDataSheetExpansion(run, g.uid, g.density, 1e-4 * g.density);
    expectBreakElongationIsMinimum(run, g.uid, g.minimum);
    EXPECT_EQ(g.filler, m.getFillerContentWtPct()) << g.uid;
    EXPECT_EQ(g.type, (int)m.getGenericPolymerType()) << g.uid;
  }
}

/// A grade's tensile family drawn to yield: its curves' end stresses, the
/// tolerances of expectTensileFamilyOnYieldLines, and the lowest initial
/// slope (MPa), the orientation at room temperature and its modulus (MPa)
/// of expectModuliFallWithTemperature.
struct YieldFamily {
  long uid;
  std::vector<double> ends;
  double ysTolerance, elTolerance, lowest;
  int room;
  double modulus;
};

/// Expects the grade's yield-strength and elongation-at-yield lines to meet
/// at their inner breakpoints and its tensile family to end on them with
/// moduli that fall with temperature (to 0.1 % at room temperature).
inline void expectYieldFamily(const Polycarbonates& run, const YieldFamily& f) {
  using P = DefinePropNames;
  expectSegmentsMeet(run.at(f.uid, P::YIELD_STRENGTH, 0, 0), 1e-3);
  expectSegmentsMeet(run.at(f.uid, P::PERCENT_ELONGATION, 0, 1), 1e-3);
  const int count = (int)f.ends.size();
  expectTensileFamilyOnYieldLines(run, f.uid, count, f.ends, 1e-6, f.ysTolerance, f.elTolerance);
  expectModuliFallWithTemperature(run, f.uid, count, f.lowest, f.room, f.modulus, 0.001);
}

/// The highest power of x the text of segment `k` of `d` writes, its degree
/// (0 for a constant).
inline int segmentDegree(const BlockOfData& d, int k) {
  const std::string text = str(d.getEquation(k));
  int degree = 0;
  for (size_t i = text.find('x'); i != std::string::npos; i = text.find('x', i + 1)) {
    size_t end = i + 1;
    while (end < text.size() && std::isdigit((unsigned char)text[end])) ++end;
    degree = std::max(degree, end == i + 1 ? 1 : std::stoi(text.substr(i + 1, end - i - 1)));
  }
  return degree;
}

/// Expects the segments of `d` to be polynomials of the degrees `degrees`,
/// in order, each with a leading coefficient that is not zero.
inline void expectSegmentDegrees(const BlockOfData& d, const std::vector<int>& degrees) {
  ASSERT_EQ((int)degrees.size(), d.getNumOfEqu());
  for (int k = 0; k < d.getNumOfEqu(); ++k) EXPECT_EQ(degrees[(size_t)k], segmentDegree(d, k)) << "segment " << k;
}

/// Expects a grade's electrical lines (expectDataSheetElectrical) and its
/// expansion of 6.5e-5 1/K from 293 to 328.16 K (expectExpansionTriple, to
/// 2.2854e-3 in dL/L at the end in every orientation) with the density line
/// of `density` g/cm3 giving `at293` and `at328` (to 5e-7).
inline void expect6p5SheetLines(const Polycarbonates& run, const DataSheetElectrical& g, double density,
                                double tolerance, double at293, double at328) {
  using P = DefinePropNames;
  SCOPED_TRACE(g.uid);
  expectDataSheetElectrical(run, g);
  expectExpansionTriple(run, g.uid, density, tolerance, 293, 328.16);
  for (int o = 0; o < 3; ++o) EXPECT_NEAR(2.2854e-3, valueOf(run, g.uid, P::DL_L, 0, o, 328.16), 1e-12) << o;
  EXPECT_NEAR(at293, valueOf(run, g.uid, P::DENSITY, 0, -1, 293), 5e-7);
  EXPECT_NEAR(at328, valueOf(run, g.uid, P::DENSITY, 0, -1, 328.16), 5e-7);
}

/// expect6p5SheetLines for a Makrolon grade of the sheets of 1.20 g/cm3,
/// 1e14 ohm-m and the dielectric lines through 3.1 and 3.0 and from 0.0005
/// to the dissipation factor `df1M` at 1 MHz.
inline void expectMakrolon6p5Sheet(const Polycarbonates& run, long uid, double df1M = 9e-3) {
  expect6p5SheetLines(run, {uid, 1e14, 3.1, 3.0, 5e-4, df1M}, 1.20, 5e-5, 1.200012, 1.191765);
}

/// Expects the tensile curves of `uid` drawn at 50 mm/min (phase 0,
/// orientations 0 on) to be of the segment degrees `degrees`, each curve's
/// segments ending on its stresses `stresses` (to 0.005 MPa).
inline void expectTensileCurvesOfDegrees(const Polycarbonates& run, long uid,
                                         const std::vector<std::vector<int>>& degrees,
                                         const std::vector<std::vector<double>>& stresses) {
  for (size_t o = 0; o < degrees.size(); ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run.at(uid, DefinePropNames::ENG_STRESS_ENG_STRAIN, 0, (int)o);
    expectSegmentDegrees(d, degrees[o]);
    EXPECT_NEAR(0.01, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 1e-12);
    for (int k = 1; k <= d.getNumOfEqu(); ++k) {
      EXPECT_NEAR(stresses[o][(size_t)k - 1], DataTest::polynomialValue(d.getEquation(k - 1), d.getTemperature(k)),
                  5e-3)
          << k;
    }
  }
}

}  // namespace PolycarbonatesTest
