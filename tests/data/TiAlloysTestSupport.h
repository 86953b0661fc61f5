// The titanium family, zDefineTiAlloysP00 onwards, for its tests: a run of
// its classes loaded once with the atomic weights of the element records,
// its records and data sets by unique ID, the identity check of its
// records, the sampling of their curves and the checks of a class's
// handbook cases.  Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/ElementTestSupport.h"
#include "data/FeAlloysTestSupport.h"
#include "data/FunctionsForDataInput.h"
#include "data/HandbookCheckSupport.h"
#include "data/RecordLookups.h"
#include "data/WeightedClassRun.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "model/RawData.h"
#include "support/DataTestSupport.h"
#include "support/LarsonMillerCheck.h"

namespace TiAlloysTest {

using ElementTest::str;
using FeAlloysTest::Designation;
using FeAlloysTest::countSets;
using FeAlloysTest::expectDesignations;

/// Names of the family's classes first to last ("zDefineTiAlloysP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineTiAlloysP", first, last, 2);
}

using ElementTest::atomicWeights;

/// Expects the identity every record of the family shows: unique ID, full
/// name, element family "Ti", other names, composition, no molecular weight
/// and the melting data (solidus, liquidus; 0 when not given).
inline void expectIdentity(const Material& m, long uid, const std::string& name, const std::string& otherNames,
                           const std::string& composition, double solidus, double liquidus) {
  EXPECT_EQ(uid, m.getUniqueID());
  EXPECT_EQ(name, str(m.getFullName()));
  EXPECT_EQ("Ti", str(m.getElementFamily()));
  EXPECT_EQ(otherNames, str(m.getOtherNames()));
  EXPECT_EQ(composition, str(m.getComposition()));
  EXPECT_EQ(0.0, m.getMolecularWeight());
  EXPECT_DOUBLE_EQ(solidus, m.getTsol());
  EXPECT_DOUBLE_EQ(liquidus, m.getTliq());
}

/// How a record's curve is sampled: the way it runs (-1 falls, +1 rises, 0
/// sign only) up to x = upTo, whether it stays above zero, and the slack
/// allowed back from the best value reached so far (relative, or absolute
/// where the values cross zero).
struct CurveRule {
  int direction = 0;
  bool positive = true;
  double slack = 0.002;
  double upTo = 1e300;
};

/// Samples every curve of the record over its range (on a log scale where
/// x spans more than a factor of 20): positive where the rule says so, and
/// never coming back from the best value reached by more than the slack,
/// so that a slow drift the wrong way is caught as well as a jump.
inline void expectCurvesRunTheirWay(const Material& m, const std::function<CurveRule(int, int, int)>& rule) {
  DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
    if (d.isSinglePointData()) return;
    const CurveRule c = rule(p, q, r);
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    const bool logX = lo > 0 && d.getEquationType() != 6 && hi / lo > 20;
    double best = 0;
    for (int k = 0; k <= 400; ++k) {
      const double x = logX ? lo * std::pow(hi / lo, k / 400.0) : lo + (hi - lo) * k / 400;
      const double v = FeAlloysTest::valueAt(d, p, x);
      if (c.positive && !(v > 0)) {
        ADD_FAILURE() << str(m.getFullName()) << " " << p << "|" << q << "|" << r << ": " << v << " at " << x;
        return;
      }
      if (k == 0 || c.direction * (v - best) > 0) best = v;
      const double allowed = c.positive ? c.slack * std::fabs(best) : c.slack;
      if (c.direction != 0 && x <= c.upTo && c.direction * (best - v) > allowed) {
        ADD_FAILURE() << str(m.getFullName()) << " " << p << "|" << q << "|" << r << ": " << v << " at " << x
                      << ", past " << best;
        return;
      }
    }
  });
}

/// The rule of a property from the lists of those that fall and rise with
/// x (staying positive) and of those that rise from zero or below; any
/// other property is sampled for sign only.
inline CurveRule ruleFor(int property, const std::vector<int>& falling, const std::vector<int>& rising,
                         const std::vector<int>& risingFromZero) {
  auto in = [property](const std::vector<int>& v) {
    for (int p : v)
      if (p == property) return true;
    return false;
  };
  CurveRule c;
  if (in(falling)) c.direction = -1;
  if (in(rising)) c.direction = 1;
  if (in(risingFromZero)) {
    c.direction = 1;
    c.positive = false;
    c.slack = 1e-9;
  }
  return c;
}

/// Samples every curve of the record by the rules of `ruleFor` and returns
/// the number of curves sampled.
inline int expectCurvesRunTheirWay(const Material& m, const std::vector<int>& falling, const std::vector<int>& rising,
                                   const std::vector<int>& risingFromZero) {
  int sampled = 0;
  expectCurvesRunTheirWay(m, [&](int p, int, int) {
    ++sampled;
    return ruleFor(p, falling, rising, risingFromZero);
  });
  return sampled;
}

/// The properties whose curves fall with their variable in the family's
/// alloys: density, moduli and strengths with temperature, the S-N stress
/// with the cycles, rupture and creep-strength stresses with time or the
/// Larson-Miller parameter.
inline std::vector<int> fallingProperties() {
  using P = DefinePropNames;
  return {
      P::DENSITY,        P::ELASTIC_MODULUS,     P::SHEAR_MODULUS,     P::BULK_MODULUS,   P::ULTIMATE_TENSILE_STRENGTH,
      P::YIELD_STRENGTH, P::COMP_YIELD_STRENGTH, P::FATIGUE_S_N_CURVE, P::STRESS_RUPTURE, P::CREEP_STRENGTH};
}

/// One class of the family loaded on its own (records by unique ID), for
/// its handbook audit; the array holds the family's largest class.
inline const HandbookCheck::Family& auditedClass(int part) {
  constexpr long CAPACITY = 32;
  static std::map<int, std::unique_ptr<HandbookCheck::Family>> classes;
  std::unique_ptr<HandbookCheck::Family>& f = classes[part];
  if (!f) f.reset(new HandbookCheck::Family(classNames(part, part), CAPACITY, HandbookCheck::Family::BY_UNIQUE_ID));
  return *f;
}

/// The checks of a class's table of handbook cases: each case without a
/// source agrees (`agreeing` of them are compared), each other one parts
/// from the handbook as its source says.
template <std::size_t N>
void expectHandbookCases(const HandbookCheck::Family& f, const HandbookCheck::Case (&cases)[N], int agreeing) {
  int checked = 0;
  for (const HandbookCheck::Case& c : cases) {
    if (c.source == HandbookCheck::Source::NONE)
      checked += f.expectAgrees(c) ? 1 : 0;
    else
      f.expectSourcesOwn(c);
  }
  EXPECT_EQ(agreeing, checked);
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class Titanium : public WeightedClassRun {
 public:
  Titanium(int first, int last, long start, int records)
      : WeightedClassRun(classNames(first, last), start, records) {}
};

/// One class of the family (`records` records) loaded once at `start`.
inline const Titanium& classRun(int part, long start, int records) {
  static std::map<int, std::unique_ptr<Titanium>> runs;
  std::unique_ptr<Titanium>& r = runs[part];
  if (!r) r.reset(new Titanium(part, part, start, records));
  return *r;
}

/// One record a class appends: unique ID (-1 for a separator), full name,
/// element family, other names, composition (its start, or its end after
/// "..."), solidus and liquidus (0 when not given), curves and single
/// values.
struct RecordRow {
  long uid;
  const char *name, *family, *otherNames, *composition;
  double solidus, liquidus;
  int curves, singles;
};

/// Expects the run's records, in order, as the rows say.
template <class Run, std::size_t N>
void expectRecordRows(const Run& run, const RecordRow (&rows)[N]) {
  EXPECT_EQ(run.start() + (long)N, run.end());
  for (std::size_t i = 0; i < N; ++i) {
    const RecordRow& r = rows[i];
    const Material& m = run.record((int)i);
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.uid, m.getUniqueID());
    EXPECT_EQ(r.name, str(m.getFullName()));
    EXPECT_EQ(r.family, str(m.getElementFamily()));
    EXPECT_EQ(r.otherNames, str(m.getOtherNames()));
    const std::string composition = str(m.getComposition()), given = r.composition;
    if (given.rfind("...", 0) == 0)
      EXPECT_EQ(composition.size() - given.size() + 3, composition.rfind(given.substr(3))) << composition;
    else
      EXPECT_EQ(0u, composition.find(given)) << composition;
    EXPECT_DOUBLE_EQ(r.solidus, m.getTsol());
    EXPECT_DOUBLE_EQ(r.liquidus, m.getTliq());
    EXPECT_EQ(r.curves, countSets(m).curves);
    EXPECT_EQ(r.singles, countSets(m).singles);
  }
}

/// Ti Grade 1 (zDefineTiAlloysP00), loaded at an index away from 0.
inline const Titanium& grade1() { static const Titanium t(0, 0, 40, 1); return t; }

/// One row of a table of set slots: a property and phase of one record,
/// whether it holds a phase-level set, and the orientations that hold sets.
struct SetSlots {
  int property, phase;
  bool phaseLevel;
  std::vector<int> orientations;
};

/// A table row of set slots that names its record: a property and phase
/// of record `uid`, whether it holds a phase-level set, and the
/// orientations that hold sets.
struct RecordSlots {
  long uid;
  int property, phase;
  bool phaseLevel;
  std::vector<int> orientations;
};

/// Expects the run's records, in order, to hold these numbers of curves and
/// of single values.
template <class Run>
void expectSetCounts(const Run& run, const std::vector<int>& curves, const std::vector<int>& singles) {
  ASSERT_EQ(curves.size(), singles.size());
  for (size_t i = 0; i < curves.size(); ++i) {
    const auto n = countSets(run.record((int)i));
    EXPECT_EQ(curves[i], n.curves) << i;
    EXPECT_EQ(singles[i], n.singles) << i;
  }
}

/// The orientation indices first to last.
inline std::vector<int> slotRun(int first, int last) {
  std::vector<int> v;
  for (int o = first; o <= last; ++o) v.push_back(o);
  return v;
}

/// Whether a table row names its record (a `uid` field).
template <class Row, class = void>
struct NamesRecord : std::false_type {};
template <class Row>
struct NamesRecord<Row, std::void_t<decltype(std::declval<Row>().uid)>> : std::true_type {};

/// Expects each row's property and phase of record `uid` (or of the row's
/// own `uid`) to hold a phase-level set as `phaseLevel` says and exactly the
/// orientations the row lists; returns the sets found.
template <class Run, class Rows>
int expectSetSlots(const Run& run, long uid, const Rows& rows) {
  int total = 0;
  for (const auto& r : rows) {
    long id = uid;
    if constexpr (NamesRecord<std::decay_t<decltype(r)>>::value) id = r.uid;
    SCOPED_TRACE(testing::Message() << id << " property " << r.property << " phase " << r.phase);
    EXPECT_EQ(r.phaseLevel, run.find(id, r.property, r.phase) != nullptr);
    std::vector<int> found;
    for (int o = 0; o < 64; ++o)
      if (run.find(id, r.property, r.phase, o)) found.push_back(o);
    EXPECT_EQ(r.orientations, found);
    total += (r.phaseLevel ? 1 : 0) + (int)found.size();
  }
  return total;
}

/// The test temperature, in kelvin, a label names after `at`
/// ("tested at $$700F$$", "$$20C$$" or "$$77K$$"; degrees Fahrenheit when
/// no unit follows the number).
inline double testTemperatureK(const std::string& label, size_t at) {
  char* unit = nullptr;
  const double t = std::strtod(label.c_str() + at, &unit);
  if (*unit == 'K') return t;
  if (*unit == 'C') return t + 273.15;
  return (t - 32) / 1.8 + 273.15;
}

/// Expects each set of a record to carry the version code `version` gives
/// its property and phase and the reference temperature `refT` gives it
/// (property, phase, orientation, set, the label that names its test
/// temperature), or 293 K for dL/L and the mean coefficient and 0 where
/// `refT` gives a negative value.  The label is the phase label of an
/// isochronous curve, the orientation label of any other orientation-level
/// set.
template <class Run>
void expectVersionsBySetAndReferenceTemperatures(
    const Run& run, long uid, const std::function<std::string(int, int, int)>& version,
    const std::function<double(int, int, int, const BlockOfData&, const std::string&)>& refT) {
  using P = DefinePropNames;
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << r);
    EXPECT_EQ(version(p, q, r), str(d.getAddEditHistoryVersionStr()));
    const std::string label = p == P::ISOCHRONOUS_CREEP ? run.phaseLabel(uid, p, q)
                              : r < 0                   ? ""
                                                        : run.orientationLabel(uid, p, q, r);
    double t = refT(p, q, r, d, label);
    if (t < 0) t = p == P::DL_L || p == P::MTE ? 293 : 0;
    EXPECT_NEAR(t, d.getRefTemperatureK(), 1e-9);
  });
}

/// The same, with the version code given by property and phase.
template <class Run>
void expectVersionsAndReferenceTemperatures(
    const Run& run, long uid, const std::function<std::string(int, int)>& version,
    const std::function<double(int, int, int, const BlockOfData&, const std::string&)>& refT) {
  expectVersionsBySetAndReferenceTemperatures(
      run, uid, [&](int p, int q, int) { return version(p, q); }, refT);
}

/// Expects each set of a record to carry the version code `version` gives
/// its property and phase, and its reference temperature: 293 K for dL/L
/// and the mean coefficient; for the creep data (stress rupture, creep
/// strength, isochronous creep, creep rate) the test temperature its label
/// names ("tested at $$700F$$"), in kelvin, and 0 for a Larson-Miller
/// master curve; 0 for every other set.  Returns the number of creep sets.
template <class Run>
int expectVersionsAndTestTemperatures(const Run& run, long uid, const std::function<std::string(int, int)>& version) {
  using P = DefinePropNames;
  int creep = 0;
  expectVersionsAndReferenceTemperatures(
      run, uid, version, [&](int p, int, int, const BlockOfData& d, const std::string& label) {
        if (p != P::STRESS_RUPTURE && p != P::CREEP_STRENGTH && p != P::ISOCHRONOUS_CREEP && p != P::CREEP_RATE)
          return -1.0;
        ++creep;
        const std::string marker = "tested at $$";
        const size_t at = label.find(marker);
        EXPECT_EQ(d.getEquationType() == 6, at == std::string::npos) << label;  // a master curve has none
        return at == std::string::npos ? 0.0 : testTemperatureK(label, at + marker.size());
      });
  return creep;
}

/// Expects each set of a record to carry the version code `version` gives
/// its property and phase, and its reference temperature: the test
/// temperature of a label that starts "tested at $$" ("$$70F$$",
/// "$$20C$$"), 293 K for dL/L and the mean coefficient, 0 for a master
/// curve and every other set.  Returns the number of sets with a test
/// temperature.
template <class Run>
int expectTestTemperaturesOfLabels(const Run& run, long uid, const std::function<std::string(int, int)>& version) {
  return expectTestTemperaturesOfLabelsBySet(run, uid, [&](int p, int q, int) { return version(p, q); });
}

/// The same, with the version code given per set (property, phase,
/// orientation; -1 at phase level).
template <class Run>
int expectTestTemperaturesOfLabelsBySet(const Run& run, long uid,
                                        const std::function<std::string(int, int, int)>& version) {
  int tested = 0;
  expectVersionsBySetAndReferenceTemperatures(run, uid, version,
                                              [&](int, int, int, const BlockOfData&, const std::string& label) {
                                                const std::string marker = "tested at $$";
                                                if (label.find(marker) != 0) return -1.0;
                                                ++tested;
                                                return testTemperatureK(label, marker.size());
                                              });
  return tested;
}

/// Expects, on the record of each row (its `uid`; separators, -1,
/// skipped), the version code `version` gives a set (unique ID, property,
/// phase, orientation) and its reference temperature: the test temperature
/// of a label that starts "tested at $$", else the one `otherT` gives
/// (unique ID, property, phase, set; negative: 293 K for dL/L and the mean
/// coefficient, 0 elsewhere).  Returns the number of sets with a tested
/// label.
template <class Run, class Rows>
int expectVersionsAndTestedLabels(const Run& run, const Rows& rows,
                                  const std::function<std::string(long, int, int, int)>& version,
                                  const std::function<double(long, int, int, const BlockOfData&)>& otherT) {
  int tested = 0;
  for (const auto& row : rows) {
    const long uid = row.uid;
    if (uid < 0) continue;
    SCOPED_TRACE(uid);
    expectVersionsBySetAndReferenceTemperatures(
        run, uid, [&](int p, int q, int r) { return version(uid, p, q, r); },
        [&](int p, int q, int, const BlockOfData& d, const std::string& label) {
          const std::string marker = "tested at $$";
          if (label.find(marker) != 0) return otherT(uid, p, q, d);
          ++tested;
          return testTemperatureK(label, marker.size());
        });
  }
  return tested;
}

/// The number a note gives after `name` ("UTS = SS(659.00 MPa)SS"); 0, with
/// a failure, when the note has none.
inline double noteValue(const std::string& note, const std::string& name) {
  const size_t at = note.find(name + " = SS(");
  EXPECT_NE(std::string::npos, at) << name << " in " << note;
  return at == std::string::npos ? 0 : std::atof(note.c_str() + at + name.size() + 6);
}

/// The interstitial-batch sets of `property` in the phases given with their
/// strain rates: every set carries its phase's rate (a single value as its
/// second number) and the composition `base` followed by its orientation
/// label without a leading "annealed, ", "as-received, " or "as-forged, ";
/// returns the number of sets found.
template <class Run>
int expectInterstitialBatches(const Run& run, long uid, int property,
                              const std::vector<std::pair<int, double>>& phaseRates, const std::string& base) {
  int found = 0;
  for (const auto& pr : phaseRates)
    for (int o = 0; o < 64; ++o) {
      const BlockOfData* d = run.find(uid, property, pr.first, o);
      if (!d) continue;
      ++found;
      SCOPED_TRACE(testing::Message() << property << "|" << pr.first << "|" << o);
      EXPECT_EQ(pr.second, d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      std::string batch = run.orientationLabel(uid, property, pr.first, o);
      for (const char* state : {"annealed, ", "as-received, ", "as-forged, "})
        if (batch.rfind(state, 0) == 0) batch = batch.substr(std::string(state).size());
      EXPECT_EQ(base + batch, str(d->getComposition()));
    }
  return found;
}

/// The isochronous curves of a record against its creep-strength curves.
/// Each starts at zero stress at strain 0; its time (the orientation label
/// "<time> h", "1,000 h") is its extra value and the time of the strain note its note
/// ends with (the note for its second breakpoint, or for the strain
/// `noteStrains` gives its phase and orientation); at each breakpoint it
/// gives, within 0.05 %, the creep strength of that strain (the
/// creep-strength phase at which `strains` holds it) in the creep-strength
/// orientation of its own phase index plus `orientationOffset` at its
/// time, except the curves `sourcesOwn` names (phase, orientation), which
/// the source gives apart from its creep-strength curves.  Only the
/// isochronous phases `firstPhase` to `lastPhase` are taken, and the
/// creep-strength phases are counted from `firstCreepPhase`.  Returns the
/// number of curves.
template <class Run>
int expectIsochronousThroughCreepStrengths(const Run& run, long uid, const std::vector<double>& strains,
                                           const std::map<std::pair<int, int>, double>& noteStrains = {},
                                           int orientationOffset = 0,
                                           const std::vector<std::pair<int, int>>& sourcesOwn = {}, int firstPhase = 0,
                                           int lastPhase = 85, int firstCreepPhase = 0) {
  const int P39 = DefinePropNames::ISOCHRONOUS_CREEP, P30 = DefinePropNames::CREEP_STRENGTH;
  int curves = 0;
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
    if (p != P39 || q < firstPhase || q > lastPhase) return;
    ++curves;
    SCOPED_TRACE(testing::Message() << q << "|" << r);
    const std::string label = run.orientationLabel(uid, p, q, r);
    const std::string time = label.substr(0, label.size() - 2);
    EXPECT_EQ(time + " h", label);
    const double hours = d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
    std::string digits = time;  // "1,000"
    digits.erase(std::remove(digits.begin(), digits.end(), ','), digits.end());
    EXPECT_EQ(std::atof(digits.c_str()), hours);
    const auto given = noteStrains.find({q, r});
    const double noteStrain = given == noteStrains.end() ? d.getTemperature(1) : given->second;
    const std::string tail = str(FunctionsForDataInput::getPlasticStrain_IC_Note_no_LMP(noteStrain, time.c_str()));
    const std::string note = str(d.note);
    EXPECT_EQ(note.size() - tail.size(), note.rfind(tail));
    EXPECT_EQ(0, d.getTemperature(0));
    EXPECT_EQ(0, FeAlloysTest::valueAt(d, p, 0));
    for (const auto& own : sourcesOwn)
      if (own == std::make_pair(q, r)) return;
    for (int k = 1; k <= d.getNumOfEqu(); ++k) {
      const double e = d.getTemperature(k);
      int phase = 0;
      while (phase + 1 < (int)strains.size() && std::fabs(strains[phase] - e) > 1e-9) ++phase;
      ASSERT_DOUBLE_EQ(strains[phase], e);
      const double cs =
          FeAlloysTest::valueAt(run.at(uid, P30, firstCreepPhase + phase, q + orientationOffset), P30, hours);
      EXPECT_NEAR(cs, FeAlloysTest::valueAt(d, p, e), 0.0005 * cs) << e;
    }
  });
  return curves;
}

/// The curves of `property` and `phase` at a test temperature follow the
/// phase's Larson-Miller master curve (orientation `master`): at each
/// time, within `tolerance`, the master curve's stress at the parameter
/// T (C + log10 t) / 1000 of the set's test temperature T and the master's
/// constant C.  Returns the number of curves compared.
template <class Run>
int expectFollowMasterCurve(const Run& run, long uid, int property, int phase, int master, double tolerance) {
  const BlockOfData& m = run.at(uid, property, phase, master);
  const double C = run.orientation(uid, property, phase, master)->getLMP_Constant();
  int compared = 0;
  for (int o = 0; o < 64; ++o) {
    const BlockOfData* d = run.find(uid, property, phase, o);
    if (!d || o == master) continue;
    ++compared;
    SCOPED_TRACE(testing::Message() << property << "|" << phase << "|" << o);
    LarsonMillerCheck::expectOnMaster(*d, property, m, d->getRefTemperatureK(), C, LarsonMillerCheck::logTimes(*d, 20),
                                      tolerance);
  }
  return compared;
}

/// The creep-strength curves of a record, phases by rising strain from
/// `firstPhase` (phases `firstPhase` to `phases` - 1): each stands above
/// the curve of the next lower strain at the same orientation wherever
/// their times overlap.
template <class Run>
void expectCreepStrengthRisesWithStrain(const Run& run, long uid, int phases, int orientations, int firstPhase = 0) {
  const int P30 = DefinePropNames::CREEP_STRENGTH;
  for (int o = 0; o < orientations; ++o)
    for (int ph = firstPhase + 1; ph < phases; ++ph) {
      const BlockOfData* lower = run.find(uid, P30, ph - 1, o);
      const BlockOfData* upper = run.find(uid, P30, ph, o);
      if (!lower || !upper) continue;
      const double lo = std::fmax(lower->getTemperature(0), upper->getTemperature(0));
      const double hi = std::fmin(lower->getTemperature(1), upper->getTemperature(1));
      for (int k = 0; k <= 50 && hi > lo; ++k) {
        const double t = lo * std::pow(hi / lo, k / 50.0);
        EXPECT_LT(FeAlloysTest::valueAt(*lower, P30, t), FeAlloysTest::valueAt(*upper, P30, t))
            << "phase " << ph << ", orientation " << o << ", " << t << " h";
      }
    }
}

/// The creep-strength curves of `creepPhase` stand below the stress-rupture
/// curves of `rupturePhase` at the same orientation (the same test
/// temperature), orientations 0 to `orientations` - 1, wherever their times
/// overlap; the rupture orientation of the same test temperature is the
/// creep orientation plus `ruptureOffset`.  Returns the number of pairs
/// compared.
template <class Run>
int expectCreepBelowRupture(const Run& run, long uid, int creepPhase, int rupturePhase, int orientations,
                            int ruptureOffset = 0) {
  const int P30 = DefinePropNames::CREEP_STRENGTH, P22 = DefinePropNames::STRESS_RUPTURE;
  int pairs = 0;
  for (int o = 0; o < orientations; ++o) {
    const BlockOfData* c = run.find(uid, P30, creepPhase, o);
    const BlockOfData* r = o + ruptureOffset < 0 ? nullptr : run.find(uid, P22, rupturePhase, o + ruptureOffset);
    if (!c || !r) continue;
    ++pairs;
    const double lo = std::fmax(c->getTemperature(0), r->getTemperature(0));
    const double hi = std::fmin(c->getTemperature(c->getNumOfEqu()), r->getTemperature(r->getNumOfEqu()));
    for (int k = 0; k <= 20 && hi > lo; ++k) {
      const double t = lo * std::pow(hi / lo, k / 20.0);
      EXPECT_LT(FeAlloysTest::valueAt(*c, P30, t), FeAlloysTest::valueAt(*r, P22, t))
          << "creep phase " << creepPhase << ", orientation " << o << ", " << t << " h";
    }
  }
  return pairs;
}

/// A stress-against-creep-rate curve (phase `phase`, orientation `o`) and
/// its measured points: `points` of them, kept in the order given,
/// bracketed by the breakpoints, and a least-squares line of stress over
/// ln(rate) through them gives the stored line within 0.5 % at both ends.
template <class Run>
void expectCreepRateLineFitsItsPoints(const Run& run, long uid, int o, int points, int phase = 0) {
  const int P51 = DefinePropNames::CREEP_RATE;
  SCOPED_TRACE(testing::Message() << "creep rate " << phase << "|" << o);
  FXArray<double> x, y;
  RawData::getData(run.orientation(uid, P51, phase, o)->getRawData().getDataPoints(), &x, &y);
  ASSERT_EQ(points, x.no());
  const BlockOfData& d = run.at(uid, P51, phase, o);
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (int i = 0; i < x.no(); ++i) {
    EXPECT_LE(d.getTemperature(0), x[i]);
    EXPECT_GE(d.getTemperature(1), x[i]);
    const double l = std::log(x[i]);
    sx += l, sy += y[i], sxx += l * l, sxy += l * y[i];
  }
  const double n = x.no(), slope = (n * sxy - sx * sy) / (n * sxx - sx * sx), intercept = (sy - slope * sx) / n;
  for (double rate : {d.getTemperature(0), d.getTemperature(1)}) {
    const double line = slope * std::log(rate) + intercept;
    EXPECT_NEAR(line, FeAlloysTest::valueAt(d, P51, rate), 0.005 * line) << rate;
  }
}

/// The high-temperature tensile and yield curves (phase-level sets of
/// `hotPhase`) of a sheet heat run through the strengths in ksi that the
/// notes of its creep-rate sets (phase 0, orientations 0 to `orientations`
/// - 1) state at their test temperature ("..., at $$1000F$$: UTS =
/// SS(85 ksi)SS, YS = ...").
template <class Run>
void expectHotStrengthsOfCreepRateNotes(const Run& run, long uid, int hotPhase, int orientations) {
  using P = DefinePropNames;
  constexpr double MPA_PER_KSI = 6.895;
  for (int o = 0; o < orientations; ++o) {
    const std::string note = str(run.at(uid, P::CREEP_RATE, 0, o).note);
    const std::string hot = note.substr(note.find(", at $$"));
    const double T = testTemperatureK(hot, hot.find("$$") + 2);
    for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH})
      EXPECT_NEAR(MPA_PER_KSI * noteValue(hot, p == P::YIELD_STRENGTH ? "YS" : "UTS"),
                  FeAlloysTest::valueAt(run.at(uid, p, hotPhase), p, T), 0.5)
          << "creep rate " << o << ", property " << p;
  }
}

/// The S-N curves of phases 0 to `phases` - 1, orientations 0 to
/// `orientations` - 1, of a record: each at R `r`, Kt 3 in the phases
/// `notched` marks and 1 elsewhere, running from 1000 cycles (or the
/// cycles `firstCycles` gives its phase and orientation) to 1e7 cycles and
/// meeting itself (within 0.1 %) at its inner breakpoints.
template <class Run>
void expectSNCurvesAt(const Run& run, long uid, int phases, int orientations, double r,
                      const std::function<bool(int)>& notched,
                      const std::function<double(int, int)>& firstCycles = nullptr) {
  const int S = DefinePropNames::FATIGUE_S_N_CURVE;
  for (int ph = 0; ph < phases; ++ph)
    for (int o = 0; o < orientations; ++o) {
      SCOPED_TRACE(testing::Message() << "S-N " << ph << "|" << o);
      const BlockOfData& d = run.at(uid, S, ph, o);
      EXPECT_EQ(r, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(notched(ph) ? 3.0 : 1.0, run.orientation(uid, S, ph, o)->getKtForFatigue());
      EXPECT_EQ(firstCycles ? firstCycles(ph, o) : 1000, d.getTemperature(0));
      EXPECT_EQ(1e7, d.getTemperature(d.getNumOfEqu()));
      for (int k = 1; k < d.getNumOfEqu(); ++k) {
        const double x = d.getTemperature(k);
        EXPECT_NEAR(FeAlloysTest::valueAt(d, S, x * (1 - 1e-9)), FeAlloysTest::valueAt(d, S, x * (1 + 1e-9)),
                    0.001 * FeAlloysTest::valueAt(d, S, x))
            << x;
      }
    }
}

}  // namespace TiAlloysTest
