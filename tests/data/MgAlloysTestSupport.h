// The magnesium family, zDefineMgAlloysP00 onwards, for its tests: a class
// of the family loaded once away from index 0, the identity every record
// shows, the tensile values the notes of its flow curves state, and the
// checks of flow, master and isochronous curves that several classes share.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/ElementTestSupport.h"
#include "data/FeAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/RecordLookups.h"
#include "data/WeightedClassRun.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"
#include "support/LarsonMillerCheck.h"

namespace MgAlloysTest {

using ElementTest::atomicWeights;
using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::Designation;
using FeAlloysTest::expectDesignations;

/// Names of the family's classes first to last ("zDefineMgAlloysP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineMgAlloysP", first, last, 2);
}

/// One class of the family (`records` records) loaded once at `start`.
inline const WeightedClassRun& classRun(int part, long start, int records) {
  static std::map<int, std::unique_ptr<WeightedClassRun>> runs;
  std::unique_ptr<WeightedClassRun>& r = runs[part];
  if (!r) r.reset(new WeightedClassRun(classNames(part, part), start, records));
  return *r;
}

/// Short names for the family's handbook audits: the case type, its
/// sources and the properties the audits name.
namespace Shorthand {
using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;
constexpr int EL = DefinePropNames::PERCENT_ELONGATION;
constexpr int FLOW = DefinePropNames::TRUE_STRESS_TRUE_STRAIN;
constexpr int COMP_FLOW = DefinePropNames::COMP_TRUE_STRESS_STRAIN;
constexpr int CYS = DefinePropNames::COMP_YIELD_STRENGTH;
constexpr int EN = DefinePropNames::FATIGUE_E_N_CURVE;
constexpr int ISO = DefinePropNames::ISOCHRONOUS_CREEP;
constexpr int CS = DefinePropNames::CREEP_STRENGTH;
constexpr int SN = DefinePropNames::FATIGUE_S_N_CURVE;
constexpr int RUP = DefinePropNames::STRESS_RUPTURE;
}  // namespace Shorthand

/// The first extra value of a set: strain rate, R ratio, creep strain or
/// hours, as the property has it.
inline double extraValue(const BlockOfData& d) {
  return d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
}

/// A Fahrenheit temperature in kelvin, as the data convert it at load.
inline double fahrenheit(double f) { return (f - 32) / 1.8 + 273.15; }

/// Expects a class run to have written exactly its records and nothing past
/// them.
inline void expectOnlyItsRecords(const WeightedClassRun& run) {
  EXPECT_EQ(run.start() + run.records(), run.end());
  EXPECT_EQ(-1, run.materials()[(FXint)run.end()].getUniqueID());
}

/// Expects what every material record of the family shows: its unique ID
/// and full name, its element family ("Mg" unless the record also lists it
/// under another element), its other names (none unless given) and no
/// molecular weight.
inline void expectMaterialRecord(const Material& m, long uid, const std::string& name, const std::string& family = "Mg",
                                 const std::string& otherNames = "") {
  EXPECT_EQ(uid, m.getUniqueID());
  EXPECT_EQ(name, str(m.getFullName()));
  EXPECT_EQ(family, str(m.getElementFamily()));
  EXPECT_EQ(otherNames, str(m.getOtherNames()));
  EXPECT_EQ(0.0, m.getMolecularWeight());
}

/// Expects the identity of a material record without melting data: that of
/// every record, and its composition.
inline void expectIdentity(const Material& m, long uid, const std::string& name, const std::string& composition) {
  expectMaterialRecord(m, uid, name);
  EXPECT_EQ(composition, str(m.getComposition()));
  EXPECT_EQ(0.0, m.getTsol());
  EXPECT_EQ(0.0, m.getTliq());
}

/// Expects a separator record of the family: the break string, element
/// family "Mg", no unique ID, composition or data.
inline void expectSeparator(const Material& m) {
  EXPECT_EQ(Material::BREAK_STRING, m.getFullName());
  EXPECT_EQ(-1, m.getUniqueID());
  EXPECT_EQ("Mg", str(m.getElementFamily()));
  EXPECT_EQ("", str(m.getComposition()));
  EXPECT_EQ(0, DataTest::countDataSets(m));
}

/// One row of a class test's count table: a record of the run, a property
/// (-1: all), and the curves and single values it holds of it.
struct SetCountRow {
  int record, property, curves, singles;
};

/// Expects every row of a count table to hold.
inline void expectSetCounts(const WeightedClassRun& run, const std::vector<SetCountRow>& rows) {
  for (const SetCountRow& n : rows) {
    const FeAlloysTest::SetCounts c = countSets(run.record(n.record), n.property);
    EXPECT_EQ(n.curves, c.curves) << n.record << " " << n.property;
    EXPECT_EQ(n.singles, c.singles) << n.record << " " << n.property;
  }
}

/// Expects the records of a run ({record, solidus, liquidus}) to melt as
/// given (0, 0 for a record with neither).
inline void expectMelting(const WeightedClassRun& run, const std::vector<std::vector<double>>& rows) {
  for (const std::vector<double>& t : rows) {
    const Material& m = run.record((int)t[0]);
    EXPECT_EQ(t[1], m.getTsol()) << t[0];
    EXPECT_EQ(t[2], m.getTliq()) << t[0];
  }
}

/// The number a note gives after `name` ("UTS = SS(250.00 MPa)SS"); 0, with
/// a failure, when the note has none.
inline double noteValue(const std::string& note, const std::string& name) {
  const size_t at = note.find(name + " = SS(");
  EXPECT_NE(std::string::npos, at) << name << " in " << note;
  return at == std::string::npos ? 0 : std::atof(note.c_str() + at + name.size() + 6);
}

/// Expects a tension curve whose note states the tensile values to start
/// at the stated yield strength (within `tolerance` of it) and to end between
/// the UTS and the UTS as true stress at its last strain.
inline void expectStatedTension(const BlockOfData& d, double tolerance) {
  const int F = DefinePropNames::TRUE_STRESS_TRUE_STRAIN;
  const std::string note = str(d.getNote());
  const double uts = noteValue(note, "UTS"), ys = noteValue(note, "YS"), end = d.getTemperature(d.getNumOfEqu());
  EXPECT_NEAR(ys, FeAlloysTest::valueAt(d, F, 0), tolerance * ys) << note;
  EXPECT_LE(uts, FeAlloysTest::valueAt(d, F, end)) << note;
  EXPECT_GE(uts * std::exp(end) * (1 + tolerance), FeAlloysTest::valueAt(d, F, end)) << note;
}

/// Expects a creep-strength or rupture curve at one test temperature to lie
/// on its master curve, T (C + log10 t) / 1000, at 1 h (or its first time)
/// and at its last time, within `tolerance`.
inline void expectOnMasterCurve(const BlockOfData& d, const BlockOfData& master, int property, double tolerance) {
  LarsonMillerCheck::expectOnMaster(d, property, master, d.getRefTemperatureK(), master.getLMP_Constant(),
                                    LarsonMillerCheck::logTimes(d, 1), tolerance, LarsonMillerCheck::RelativeTo::CURVE);
}

/// Expects isochronous curve `isoPhase`|`o` to start at 0 stress and to
/// carry the hours its label names ("1,000 h"); those hours.
inline double expectIsochronousDuration(const WeightedClassRun& run, long uid, int isoPhase, int o) {
  const int ISO = DefinePropNames::ISOCHRONOUS_CREEP;
  const BlockOfData& d = run.at(uid, ISO, isoPhase, o);
  std::string label = run.orientationLabel(uid, ISO, isoPhase, o);
  label.erase(std::remove(label.begin(), label.end(), ','), label.end());
  const double hours = d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
  EXPECT_EQ(std::atof(label.c_str()), hours) << label;
  EXPECT_EQ(0, FeAlloysTest::valueAt(d, ISO, 0)) << isoPhase << "|" << o;
  return hours;
}

/// Expects the total-strain isochronous curves of phase `isoPhase`,
/// orientations (durations) `firstDuration` to `lastDuration` with none
/// after them, to start at 0, to carry the hours their labels name, to sit
/// at the temperature of creep-strength orientation `csOrientation` and to
/// meet, at each break point 0.001, 0.002, 0.005 or 0.01, the creep strength
/// of that level (phases `firstLevelPhase` + 0 to 3) at their duration,
/// within `tolerance` of it.
inline void expectIsochronousThroughCreepStrengths(const WeightedClassRun& run, long uid, int isoPhase,
                                                   int firstDuration, int lastDuration, int firstLevelPhase,
                                                   int csOrientation, double tolerance) {
  const int ISO = DefinePropNames::ISOCHRONOUS_CREEP, CS = DefinePropNames::CREEP_STRENGTH;
  const double strains[] = {0.001, 0.002, 0.005, 0.01};
  EXPECT_EQ(nullptr, run.find(uid, ISO, isoPhase, lastDuration + 1)) << isoPhase;
  for (int o = firstDuration; o <= lastDuration; ++o) {
    const BlockOfData& d = run.at(uid, ISO, isoPhase, o);
    const double hours = expectIsochronousDuration(run, uid, isoPhase, o);
    EXPECT_EQ(run.at(uid, CS, firstLevelPhase + 3, csOrientation).getRefTemperatureK(), d.getRefTemperatureK());
    for (int k = 1; k <= d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k);
      const int level = (int)(std::find(strains, strains + 4, x) - strains);
      ASSERT_LT(level, 4) << x;
      const double cs = FeAlloysTest::valueAt(run.at(uid, CS, firstLevelPhase + level, csOrientation), CS, hours);
      EXPECT_NEAR(cs, FeAlloysTest::valueAt(d, ISO, x), tolerance * cs) << isoPhase << "|" << o << " " << x;
    }
  }
}

/// The same for curves of the durations 0 to `durations` - 1 that meet the
/// creep strengths within 1e-4.
inline void expectIsochronousThroughCreepStrengths(const WeightedClassRun& run, long uid, int isoPhase, int durations,
                                                   int firstLevelPhase, int csOrientation) {
  expectIsochronousThroughCreepStrengths(run, uid, isoPhase, 0, durations - 1, firstLevelPhase, csOrientation, 1e-4);
}

/// Expects the isochronous curves of phase `isoPhase` at the durations
/// `orientations` (and at no other of the first `slots`) to meet, at each
/// inner or last break point, the master curve of the creep-strength level
/// whose strain (as a fraction) that break point is: level i of `levels` is
/// creep-strength phase `firstLevelPhase` + i, its master curve orientation
/// `masterOrientation`, read at the curve's temperature and duration; within
/// `tolerance` of it.
inline void expectIsochronousThroughMasterCurves(const WeightedClassRun& run, long uid, int isoPhase,
                                                 const std::vector<int>& orientations, int slots,
                                                 const std::vector<double>& levels, int firstLevelPhase,
                                                 int masterOrientation, double tolerance) {
  const int ISO = DefinePropNames::ISOCHRONOUS_CREEP, CS = DefinePropNames::CREEP_STRENGTH;
  for (int o = 0; o < slots; ++o) {
    const bool listed = std::find(orientations.begin(), orientations.end(), o) != orientations.end();
    EXPECT_EQ(listed, run.find(uid, ISO, isoPhase, o) != nullptr) << isoPhase << "|" << o;
    if (!listed) continue;
    const BlockOfData& d = run.at(uid, ISO, isoPhase, o);
    const double hours = expectIsochronousDuration(run, uid, isoPhase, o);
    for (int k = 1; k <= d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k);
      const size_t level = std::find(levels.begin(), levels.end(), x) - levels.begin();
      ASSERT_LT(level, levels.size()) << x;
      const BlockOfData& master = run.at(uid, CS, firstLevelPhase + (int)level, masterOrientation);
      const double lmp = LarsonMillerCheck::parameter(d.getRefTemperatureK(), master.getLMP_Constant(), hours);
      const double cs = FeAlloysTest::valueAt(master, CS, lmp);
      EXPECT_NEAR(cs, FeAlloysTest::valueAt(d, ISO, x), tolerance * cs) << isoPhase << "|" << o << " " << x;
    }
  }
}

/// Expects the creep-strength levels of a record tested at `fahrenheits` (by
/// default from 200 F on in steps of 100 F; phase i: level i; orientations 0
/// to `masterOrientation` - 1: the test temperatures; `masterOrientation`:
/// the master curve) to carry
/// on each master curve its level's constant and spread and the lowest and
/// highest temperature given, and each test curve to lie on its master curve
/// within that spread; all with the version history `version`.
inline void expectFahrenheitCreepOnMasters(const WeightedClassRun& run, long uid, int masterOrientation,
                                           const std::vector<double>& constants, const std::vector<int>& spreads,
                                           int lowestK, int highestK, const std::string& version,
                                           const std::vector<double>& fahrenheits = {}) {
  const int CS = DefinePropNames::CREEP_STRENGTH;
  for (int ph = 0; ph < (int)constants.size(); ++ph) {
    const BlockOfData& master = run.at(uid, CS, ph, masterOrientation);
    EXPECT_EQ(constants[ph], master.getLMP_Constant()) << ph;
    EXPECT_EQ(lowestK, master.getLMP_MinT()) << ph;
    EXPECT_EQ(highestK, master.getLMP_MaxT()) << ph;
    EXPECT_EQ(spreads[ph], master.getLMP_info().percentSpread) << ph;
    EXPECT_EQ(0, master.getRefTemperatureK()) << ph;
    EXPECT_EQ(version, str(master.getAddEditHistoryVersionStr())) << ph;
    for (int o = 0; o < masterOrientation; ++o) {
      const BlockOfData& d = run.at(uid, CS, ph, o);
      const double f = fahrenheits.empty() ? 200 + 100 * o : fahrenheits[o];
      EXPECT_DOUBLE_EQ(fahrenheit(f), d.getRefTemperatureK()) << ph << "|" << o;
      EXPECT_EQ(version, str(d.getAddEditHistoryVersionStr())) << ph << "|" << o;
      LarsonMillerCheck::expectOnMaster(d, CS, master, d.getRefTemperatureK(), constants[ph],
                                        LarsonMillerCheck::logTimes(d, 6), spreads[ph] / 100.0,
                                        LarsonMillerCheck::RelativeTo::CURVE);
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, CS, 0, masterOrientation + 1));
}

/// The highest value of a curve over its range (201 samples): the peak of a
/// hot-compression flow curve.
inline double highestValue(const BlockOfData& d, int property) {
  double best = 0;
  const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
  for (int i = 0; i <= 200; ++i) best = std::max(best, FeAlloysTest::valueAt(d, property, lo + (hi - lo) * i / 200));
  return best;
}

/// Expects a record to hold exactly the curves the table names per property
/// ({property, curves}), no other sets and no single values.
inline void expectCurvesByProperty(const Material& m, const std::vector<std::pair<int, int>>& byProperty) {
  int all = 0;
  for (const auto& n : byProperty) {
    EXPECT_EQ(n.second, countSets(m, n.first).curves) << n.first;
    all += n.second;
  }
  EXPECT_EQ(all, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
}

/// Expects the minimum creep rates of phase `phase` (orientation o with
/// points[o] measured points) to keep their points within the range of their
/// curves, with the version history "994"; the supplied orientations
/// (`fitted`) pass within `tolerance` of their points.
inline void expectCreepRatePoints(const WeightedClassRun& run, long uid, const std::vector<int>& points,
                                  const std::vector<int>& fitted = {}, double tolerance = 0, int phase = 0) {
  const int RATE = DefinePropNames::CREEP_RATE;
  for (int o = 0; o < (int)points.size(); ++o) {
    const Orientation* r = run.orientation(uid, RATE, phase, o);
    ASSERT_TRUE(r && r->hasRawData()) << o;
    const std::vector<FXString> raw = r->getRawData().getDataPoints();
    ASSERT_EQ(points[o], (int)raw.size()) << o;
    const BlockOfData& d = run.at(uid, RATE, phase, o);
    const bool isFitted = std::find(fitted.begin(), fitted.end(), o) != fitted.end();
    for (const FXString& p : raw) {
      const double rate = std::atof(p.text()), stress = std::atof(p.text() + p.find(' ') + 1);
      EXPECT_LE(d.getTemperature(0), rate) << str(p);
      EXPECT_GE(d.getTemperature(d.getNumOfEqu()), rate) << str(p);
      if (isFitted) {
        EXPECT_NEAR(stress, FeAlloysTest::valueAt(d, RATE, rate), tolerance * stress) << str(p);
      }
    }
    EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr())) << o;
  }
}

/// Expects a dilute Mg-Ca record of the 2014 conductivity study (as cast:
/// orientation 0, solution annealed: 1) to store its specific heat converted
/// from `joules` J/g-K, its conductivity twins with the resistivity's texts,
/// and the diffusivities that its conductivity, density and specific heat
/// give, within their rounding.
inline void expectDiluteMgCaConversions(const WeightedClassRun& run, long uid, double joules) {
  using P = DefinePropNames;
  using FeAlloysTest::valueAt;
  const double cp = valueAt(run.at(uid, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15);
  const double density = valueAt(run.at(uid, P::DENSITY, 0), P::DENSITY, 293.15);
  EXPECT_NEAR(joules / 4.184, cp, 1e-8) << uid;
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& rho = run.at(uid, P::ELECTRICAL_RESISTIVITY, 0, o);
    const BlockOfData& sigma = run.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0, o);
    EXPECT_EQ(str(rho.getEquation(0)), str(sigma.getEquation(0)));
    EXPECT_EQ(str(sigma.note) + ", calculated as the reciprocal of the conductivity", str(rho.note));
    const double k = valueAt(run.at(uid, P::THERMAL_CONDUCTIVITY, 0, o), P::THERMAL_CONDUCTIVITY, 293.15);
    const double d = valueAt(run.at(uid, P::THERMAL_DIFFUSIVITY, 0, o), P::THERMAL_DIFFUSIVITY, 293.15);
    EXPECT_NEAR(k / (4.184 * density * cp), d, 2e-4 * d) << uid << "|" << o;
  }
}

/// One class of the family loaded on its own (records by unique ID), for
/// its handbook audit.
inline const HandbookCheck::Family& auditOf(int part) {
  static std::vector<std::unique_ptr<HandbookCheck::Family>> byPart(40);
  std::unique_ptr<HandbookCheck::Family>& f = byPart.at(part);
  if (!f) f = std::make_unique<HandbookCheck::Family>(classNames(part, part), 40, HandbookCheck::Family::BY_UNIQUE_ID);
  return *f;
}

/// Expects the trends every supplied curve of a class follows (a property
/// the class does not supply is passed over): expansion coefficients and
/// conductivity rise with temperature and the density falls; strengths fall
/// and elongation rises; the tensile flow stress rises with strain (hot
/// compression curves soften past their peak and are not sampled); fatigue,
/// rupture and creep strength fall with cycles and time; the isochronous
/// stress rises with the strain; and the yield stays below the tensile
/// strength.  `followQuoted` names, per property, the records whose supplied
/// sets follow a quoted set of theirs that runs the other way.
inline void expectSuppliedTrends(int part, const std::map<int, std::vector<long>>& followQuoted = {}) {
  using namespace Shorthand;
  const HandbookCheck::Family& audit = auditOf(part);
  const std::pair<int, int> trends[] = {{MTE, 1},  {CTE, 1}, {K, 1},   {RHO, -1}, {UTS, -1}, {YS, -1}, {EL, 1},
                                        {FLOW, 1}, {SN, -1}, {EN, -1}, {RUP, -1}, {CS, -1},  {ISO, 1}};
  for (const auto& t : trends) {
    const auto follow = followQuoted.find(t.first);
    audit.expectTrend(t.first, t.second, 0.002, 1e12,
                      follow == followQuoted.end() ? std::vector<long>() : follow->second);
  }
  audit.expectYieldBelowTensile();
}

}  // namespace MgAlloysTest
