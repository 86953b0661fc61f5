// Checks shared by the polymer grade families whose records are looked up
// by unique ID (the polyarylamides, the polyphthalamides): one cached run per
// class, and every curve of a family sampled for the way it runs.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/FeAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "catalog/UserLabels.h"
#include "data/WeightedClassRun.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "support/DataTestSupport.h"

namespace PolymerGradesTest {

/// Names of a family's registered classes ("zDefinePolyarylamidesP" with
/// two-digit parts), from part 0 up to the first part that is not
/// registered.
inline std::vector<std::string> landedClassNames(const std::string& prefix) {
  std::vector<std::string> names;
  for (int part = 0; DataTest::isRegistered(DataTest::range(prefix, part, part, 2)[0]); ++part)
    names.push_back(DataTest::range(prefix, part, part, 2)[0]);
  return names;
}

/// A run of the classes of a family ("zDefinePEBAsP" with two-digit
/// parts), first to last (see WeightedClassRun), its sets read by the
/// records' unique IDs.
class GradesRun : public WeightedClassRun {
 public:
  GradesRun(const std::string& prefix, int first, int last, long start, int records)
      : WeightedClassRun(DataTest::range(prefix, first, last, 2), start, records) {}

  /// The value the set of `uid` at (property, phase, orientation) gives at x.
  double value(long uid, int property, int phase, int orientation, double x) const {
    return DataChecker::value(at(uid, property, phase, orientation), property, x);
  }
};

/// The run of a family's class `part` alone, made once by `make(part)` and
/// kept for the whole test program.
template <class Run, class Make>
const Run& cachedRun(int part, Make make) {
  static std::map<int, std::unique_ptr<Run>> runs;
  std::unique_ptr<Run>& r = runs[part];
  if (!r) r.reset(make(part));
  return *r;
}

/// The run of class `part` alone of the family whose classes are named
/// `prefix` and two digits, its `records` records loaded once at index 5
/// and kept for the whole test program.
template <class Run = GradesRun>
const Run& classRunOf(const std::string& prefix, int part, int records) {
  static std::map<std::pair<std::string, int>, std::unique_ptr<Run>> runs;
  std::unique_ptr<Run>& r = runs[{prefix, part}];
  if (!r) r.reset(new Run(prefix, part, part, 5, records));
  return *r;
}

/// The handbook run of the family whose classes are named `prefix` and two
/// digits: every landed class (room for a thousand records), its records
/// looked up by unique ID.
inline const HandbookCheck::Family& handbookFamilyOf(const std::string& prefix) {
  static std::map<std::string, std::unique_ptr<HandbookCheck::Family>> families;
  std::unique_ptr<HandbookCheck::Family>& f = families[prefix];
  if (!f)
    f.reset(new HandbookCheck::Family(landedClassNames(prefix), 1000, HandbookCheck::Family::BY_UNIQUE_ID,
                                      ElementTest::atomicWeights()));
  return *f;
}

/// The handbook run of class `part` alone of the family whose classes are
/// named `prefix` and two digits (room for a hundred records), made once.
inline const HandbookCheck::Family& classFamilyOf(const std::string& prefix, int part) {
  static std::map<std::pair<std::string, int>, std::unique_ptr<HandbookCheck::Family>> families;
  std::unique_ptr<HandbookCheck::Family>& f = families[{prefix, part}];
  if (!f)
    f.reset(new HandbookCheck::Family(DataTest::range(prefix, part, part, 2), 100, HandbookCheck::Family::BY_UNIQUE_ID,
                                      ElementTest::atomicWeights()));
  return *f;
}

/// A record as its class appends it: unique ID, full name, glass
/// transition and melting point (K, 0 when not set), filler content (wt %)
/// and its curves and single values.
struct GradeRecord {
  long uid;
  const char* name;
  double tg, tm, filler;
  int curves, singles;
};

/// Expects a run's records to be the rows, in append order.
template <class Run, std::size_t N>
void expectRecordRows(const Run& run, const GradeRecord (&rows)[N]) {
  ASSERT_EQ((long)N, run.end() - run.start());
  for (std::size_t i = 0; i < N; ++i) {
    const GradeRecord& want = rows[i];
    const Material& got = run.record((int)i);
    SCOPED_TRACE(testing::Message() << "record " << i << " " << want.name);
    EXPECT_EQ(want.uid, got.getUniqueID());
    EXPECT_EQ(want.name, std::string(got.getFullName().text()));
    EXPECT_EQ(want.tg, got.getTg());
    EXPECT_EQ(want.tm, got.getTmp());
    EXPECT_EQ(want.filler, got.getFillerContentWtPct());
    const auto n = FeAlloysTest::countSets(got);
    EXPECT_EQ(want.curves, n.curves);
    EXPECT_EQ(want.singles, n.singles);
  }
}

/// Expects a run's records to be the rows, in append order, every record
/// tagged "C" and of no molecular weight, every material of the generic
/// polymer type `type`, every separator of none, named as a break and of no
/// composition.
template <class Run, std::size_t N>
void expectPlainGradeRows(const Run& run, const GradeRecord (&rows)[N], int type) {
  expectRecordRows(run, rows);
  for (std::size_t i = 0; i < N; ++i) {
    const Material& m = run.record((int)i);
    SCOPED_TRACE(testing::Message() << "record " << i);
    const bool separator = rows[i].uid == -1;
    EXPECT_EQ("C", ElementTest::str(m.getElementFamily()));
    EXPECT_EQ(separator ? 0 : type, (int)m.getGenericPolymerType());
    EXPECT_EQ(0.0, m.getMolecularWeight());
    if (separator) {
      EXPECT_EQ(Material::BREAK_STRING, m.getFullName());
      EXPECT_EQ("", ElementTest::str(m.getComposition()));
    }
  }
}

/// How the curves of a property run over their x axis: falling or rising,
/// and whether they stay above zero.
struct Trend {
  int property;
  bool falling, positive;
};

/// A curve that the trend check leaves out, its source giving it a course
/// of its own (its class's tests check it): the record's unique ID and the
/// set's property, phase and orientation (-1: phase level).
struct TrendExemption {
  long uid;
  int property, phase, orientation;
};

/// Expects every curve of the family's records whose property has a trend
/// to run that way (0.1 % slack, see HandbookCheck::Family::expectMonotone),
/// but for the exempted ones; returns the number of curves sampled.
inline int expectCurveTrends(const HandbookCheck::Family& family, const std::vector<Trend>& trends,
                             const std::vector<TrendExemption>& exempted = {}) {
  const FXArray<Material>& m = family.materials();
  int curves = 0;
  for (long i = 0; i < family.size(); ++i)
    DataTest::forEachDataSet(m[(FXint)i], [&](int p, int q, int r, const BlockOfData& d) {
      if (d.isSinglePointData()) return;
      for (const TrendExemption& x : exempted)
        if (x.uid == m[(FXint)i].getUniqueID() && x.property == p && x.phase == q && x.orientation == r) return;
      for (const Trend& t : trends)
        if (t.property == p) {
          HandbookCheck::Family::expectMonotone(m[(FXint)i], p, q, r, d, t.falling, 1e-3, NAN, t.positive);
          ++curves;
        }
    });
  return curves;
}

/// Expects the resistivity and conductivity of `uid` (phase 0, at
/// `orientation`, -1 at phase level) to store the one number `volume`, the
/// conductivity reading its reciprocal under the note the shared builder
/// makes of the resistivity's, with one reference.
inline void expectResistivityPairOf(const WeightedClassRun& run, long uid, double volume, int orientation) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const BlockOfData &r = run.at(uid, P::ELECTRICAL_RESISTIVITY, 0, orientation),
                    &c = run.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0, orientation);
  EXPECT_EQ(ElementTest::str(r.getEquation(0)), ElementTest::str(c.getEquation(0)));
  EXPECT_NEAR(volume, FeAlloysTest::valueAt(r, P::ELECTRICAL_RESISTIVITY, 293), 1e-6 * volume);
  EXPECT_NEAR(1 / volume, FeAlloysTest::valueAt(c, P::ELECTRICAL_CONDUCTIVITY, 293), 1e-6 / volume);
  EXPECT_EQ(ElementTest::str(
                ConstantsForEstimatedFrom::getConductivityFromResistivityNote(P::ELECTRICAL_CONDUCTIVITY, r.note)),
            ElementTest::str(c.note));
  EXPECT_EQ(ElementTest::str(r.getReference()), ElementTest::str(c.getReference()));
}

/// Expects `uid`'s creep-modulus set at phase 0, orientation `o` to be the
/// tensile creep modulus of ISO 899-1 at `stress` MPa, labelled so, at the
/// reference temperature `refT` K, a curve in ln t (equation type 7), and
/// returns it.
inline const BlockOfData& expectCreepModulusSet(const WeightedClassRun& run, long uid, int o, double stress,
                                                double refT) {
  using P = DefinePropNames;
  const BlockOfData& d = run.at(uid, P::CREEP_MODULUS_PLASTICS, 0, o);
  EXPECT_EQ(ElementTest::str(UserLabels::getCreepModulusLabel(
                stress, ConstantsForPlasticsData::CREEP_MOD_ISO_899_1_ALWAYS_IN_TENSION)),
            run.orientationLabel(uid, P::CREEP_MODULUS_PLASTICS, 0, o));
  EXPECT_EQ(stress, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(refT, d.getRefTemperatureK());
  EXPECT_EQ(7, d.getEquationType());
  return d;
}

/// Expects `uid`'s expansion at phase 0 "solid", orientation `o` (labelled
/// `direction`) over lo to hi K in one segment: dL/L the line a (T - 293 K),
/// MTE and CTE the constant a (1/K), reference temperatures 293, 293 and 0;
/// the MTE noted `mteNote`, dL/L and CTE `derivedNote`.
inline void expectConstantExpansionAt(const WeightedClassRun& run, long uid, int o, const std::string& direction,
                                      double lo, double hi, double a, const std::string& mteNote,
                                      const std::string& derivedNote) {
  using P = DefinePropNames;
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    SCOPED_TRACE(testing::Message() << uid << " " << direction << " " << p);
    const BlockOfData& d = run.at(uid, p, 0, o);
    EXPECT_EQ(direction, run.orientationLabel(uid, p, 0, o));
    EXPECT_EQ(ElementTest::str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, p, 0));
    ASSERT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(lo, d.getTemperature(0));
    EXPECT_EQ(hi, d.getTemperature(1));
    EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK());
    EXPECT_EQ(p == P::MTE ? mteNote : derivedNote, ElementTest::str(d.note));
    for (double x : {lo, 293.0, (lo + hi) / 2, hi}) {
      const double v = DataTest::curveValue(d, x);
      if (p == P::DL_L)
        EXPECT_NEAR(a * (x - 293.0), v, 1e-10) << x;
      else
        EXPECT_NEAR(a, v, 1e-13) << x;
    }
  }
}

}  // namespace PolymerGradesTest
