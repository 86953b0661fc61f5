// The aluminium alloy family, zDefineAlAlloysP00 onwards, for its tests: a
// run of its classes loaded once, its records and data sets by unique ID,
// and the record checks of the family (element family "Al").  The checks of
// curves stored twice, extra values and record designations are those of
// the steel family.  Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/ElementTestSupport.h"
#include "data/FeAlloysTestSupport.h"
#include "data/RecordLookups.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"
#include "support/LarsonMillerCheck.h"

namespace AlAlloysTest {

using FeAlloysTest::Designation;
using FeAlloysTest::expectDesignations;
using FeAlloysTest::expectExtras;
using FeAlloysTest::expectSameCurve;
using FeAlloysTest::expectTwin;
using FeAlloysTest::sameCurve;
using FeAlloysTest::str;
using FeAlloysTest::valueAt;

/// The properties the family's tests name most.
constexpr int DLL = DefinePropNames::DL_L, CTE = DefinePropNames::CTE, MTE = DefinePropNames::MTE,
              RHO = DefinePropNames::DENSITY, VP = DefinePropNames::VAPOR_PRESSURE, CP = DefinePropNames::SPECIFIC_HEAT,
              K = DefinePropNames::THERMAL_CONDUCTIVITY, DIF = DefinePropNames::THERMAL_DIFFUSIVITY,
              E = DefinePropNames::ELASTIC_MODULUS, G = DefinePropNames::SHEAR_MODULUS,
              NU = DefinePropNames::POISSONS_RATIO, B = DefinePropNames::BULK_MODULUS,
              RES = DefinePropNames::ELECTRICAL_RESISTIVITY, SIG = DefinePropNames::ELECTRICAL_CONDUCTIVITY,
              EMI = DefinePropNames::HEMI_TOTAL_EMISSIVITY, FSN = DefinePropNames::FATIGUE_S_N_CURVE;

/// A property and the number of sets a record holds of it.
struct PropertySets {
  int property, sets;
};

/// Expects the record to hold each row's number of sets of its property;
/// returns the rows' total.
template <std::size_t N>
int expectSetsPerProperty(const Material& m, const PropertySets (&rows)[N]) {
  int total = 0;
  for (const PropertySets& r : rows) {
    int n = 0;
    DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData&) { n += p == r.property; });
    EXPECT_EQ(r.sets, n) << "property " << r.property;
    total += r.sets;
  }
  return total;
}

/// True when `s` ends in `tail`.
inline bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

/// The orientation-level sets of a property's phase (0 when the phase is
/// missing).
inline int orientations(const Material& m, int property, int phase) {
  int n = 0;
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData&) { n += p == property && q == phase && o >= 0; });
  return n;
}

/// The aluminium element record, whose data the pure grades share.
inline const Material& elementalAluminium() { return ElementTest::element(12); }

/// Names of the family's classes first to last ("zDefineAlAlloysP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineAlAlloysP", first, last, 2);
}

/// A record as a table lists it: identity, designations, solidus and
/// liquidus (K, 0 when not set) and the number of its data sets.
struct RecordRow {
  long uid;
  const char* name;
  std::vector<Designation> designations;
  const char* otherNames;
  const char* composition;
  double solidus, liquidus;
  int dataSets;
};

/// Expects the row's identity, designations and count of the record in the
/// element family `family`; no record of the family sets a molecular weight
/// or a melting point.
inline void expectRecordOfFamily(const Material& m, const RecordRow& r, const std::string& family) {
  SCOPED_TRACE(r.name);
  EXPECT_EQ(r.uid, m.getUniqueID());
  EXPECT_EQ(r.name, str(m.getFullName()));
  EXPECT_EQ(family, str(m.getElementFamily()));
  EXPECT_EQ(r.otherNames, str(m.getOtherNames()));
  EXPECT_EQ(r.composition, str(m.getComposition()));
  EXPECT_EQ(0.0, m.getMolecularWeight());
  EXPECT_EQ(0.0, m.getTmp());
  EXPECT_EQ(r.solidus, m.getTsol());
  EXPECT_EQ(r.liquidus, m.getTliq());
  expectDesignations(m, r.designations);
  EXPECT_EQ(r.dataSets, DataTest::countDataSets(m));
}

/// Expects the row's record in the "Al" element family, as expectRecordOfFamily.
inline void expectRecord(const Material& m, const RecordRow& r) { expectRecordOfFamily(m, r, "Al"); }

/// Expects a separator record: no unique ID, the break name, the "Al"
/// family and no data set.
inline void expectSeparator(const Material& m) {
  EXPECT_EQ(-1, m.getUniqueID());
  EXPECT_EQ("-----", str(m.getFullName()));
  EXPECT_EQ("Al", str(m.getElementFamily()));
  EXPECT_EQ(0, DataTest::countDataSets(m));
}

/// A run of the family's classes, loaded once (on first use) at a fixed
/// index, with its records and data sets by unique ID.
class Grades : public RecordLookups<Grades> {
 public:
  Grades(int first, int last, long start, int records)
      : first_(first), last_(last), start_(start), records_(records) {}

  long start() const { return start_; }

  /// The array the classes were loaded into (10 spare records after them)
  /// and the index after the last record they wrote.
  const FXArray<Material>& materials() const {
    load();
    return materials_;
  }
  long end() const {
    load();
    return end_;
  }

  /// The i-th record the classes appended.
  const Material& record(int i) const { return materials()[(FXint)(start_ + i)]; }

  /// The record of that unique ID; a failure and an empty record when there
  /// is none.
  const Material& byId(long uid) const {
    load();
    auto it = byId_.find(uid);
    static const Material none;
    if (it != byId_.end()) return *it->second;
    ADD_FAILURE() << "no record with unique ID " << uid;
    return none;
  }

  /// Calls f for every data set of every record.
  void forEachSet(const std::function<void(const Material&, int, int, int, const BlockOfData&)>& f) const {
    for (const auto& r : appended())
      DataTest::forEachDataSet(*r, [&](int p, int ph, int o, const BlockOfData& d) { f(*r, p, ph, o, d); });
  }

 private:
  void load() const {
    if (end_ >= 0) return;
    end_ = DataTest::load(materials_, classNames(first_, last_), start_, start_ + records_ + 10);
    for (long i = start_; i < end_; ++i) {
      const Material& m = materials_[(FXint)i];
      if (m.getUniqueID() >= 0) byId_[m.getUniqueID()] = &m;
    }
  }
  std::vector<const Material*> appended() const {
    load();
    std::vector<const Material*> v;
    for (long i = start_; i < end_; ++i) v.push_back(&materials_[(FXint)i]);
    return v;
  }

  int first_, last_;
  long start_;
  int records_;
  mutable FXArray<Material> materials_;
  mutable long end_ = -1;
  mutable std::map<long, const Material*> byId_;
};

/// A class of one alloy, loaded on its own at a fixed index: the record and
/// its sets by key.
class SingleAlloy {
 public:
  SingleAlloy(int part, long start, long uid) : grades_(part, part, start, 1), uid_(uid) {}

  const Grades& grades() const { return grades_; }
  const Material& record() const { return grades_.byId(uid_); }

  /// The set at (property, phase, orientation); a failure when there is none.
  const BlockOfData& set(int property, int phase, int orientation = -1) const {
    return grades_.at(uid_, property, phase, orientation);
  }
  /// The set at (property, phase, orientation), or null.
  const BlockOfData* find(int property, int phase, int orientation = -1) const {
    return DataTest::dataSet(record(), property, phase, orientation);
  }
  /// The labels of a property's phase and of one of its orientations.
  std::string phaseName(int property, int phase) const { return str(DataTest::phaseLabel(record(), property, phase)); }
  std::string orientationName(int property, int phase, int orientation) const {
    return str(DataTest::orientationLabel(record(), property, phase, orientation));
  }

 private:
  Grades grades_;
  long uid_;
};

/// A temper's creep-strength phases, first to last, and the stress-rupture
/// phase of the same temper and product form.
struct CreepAndRupture {
  int firstCreepPhase, lastCreepPhase, rupturePhase;
};

/// A creep-strength curve (phase, orientation) that the source itself puts
/// above its rupture curve.
struct CreepAboveRupture {
  int creepPhase, orientation;
};

/// Expects every temper's rupture strength to lie at or above each of its
/// creep strengths at the same temperature and time: a stress that breaks
/// the metal in t hours strains it by more than any creep level in those
/// hours.  Each creep curve at a test temperature is compared with the
/// rupture curve of that temperature or, where the temper has none, with
/// its rupture master curve inside that curve's range, at `samples` + 1
/// times spread in log time over the times both cover.  The pairs of
/// `sourcesOwn` are expected to stay below (so that a mend drops them).
/// Returns the number of curve pairs compared.
template <std::size_t N>
int expectRuptureAboveCreep(const Material& m, const CreepAndRupture (&tempers)[N],
                            const std::vector<CreepAboveRupture>& sourcesOwn = {}, int samples = 24) {
  constexpr int CS = DefinePropNames::CREEP_STRENGTH, SR = DefinePropNames::STRESS_RUPTURE;
  constexpr int MAX_ORIENTATIONS = 64;
  int pairs = 0;
  for (const CreepAndRupture& t : tempers) {
    const BlockOfData* master = nullptr;
    std::vector<const BlockOfData*> rupture;
    for (int o = 0; o < MAX_ORIENTATIONS; ++o)
      if (const BlockOfData* d = DataTest::dataSet(m, SR, t.rupturePhase, o)) {
        if (d->getRefTemperatureK() > 0)
          rupture.push_back(d);
        else
          master = d;
      }
    for (int q = t.firstCreepPhase; q <= t.lastCreepPhase; ++q)
      for (int o = 0; o < MAX_ORIENTATIONS; ++o) {
        const BlockOfData* c = DataTest::dataSet(m, CS, q, o);
        if (!c || c->getRefTemperatureK() <= 0) continue;
        const double kelvin = c->getRefTemperatureK();
        const BlockOfData* r = nullptr;
        for (const BlockOfData* d : rupture)
          if (std::fabs(d->getRefTemperatureK() - kelvin) < 1e-6) r = d;
        if (!r && !master) continue;
        bool own = false;
        for (const CreepAboveRupture& k : sourcesOwn) own = own || (k.creepPhase == q && k.orientation == o);
        const BlockOfData& in = r ? *r : *master;
        const double t0 = std::max(c->getTemperature(0), r ? r->getTemperature(0) : 0.0),
                     t1 =
                         std::min(c->getTemperature(c->getNumOfEqu()), r ? r->getTemperature(r->getNumOfEqu()) : 1e300);
        double lowest = INFINITY;
        for (int s = 0; s <= samples; ++s) {
          const double hours = t0 * std::pow(t1 / t0, (double)s / samples);
          double x = hours;
          if (!r) {
            x = LarsonMillerCheck::parameter(kelvin, master->getLMP_Constant(), hours);
            if (x < master->getTemperature(0) || x > master->getTemperature(master->getNumOfEqu())) continue;
          }
          lowest = std::min(lowest, DataChecker::value(in, SR, x) / DataChecker::value(*c, CS, hours));
        }
        if (std::isinf(lowest)) continue;
        ++pairs;
        if (own) {
          EXPECT_LT(lowest, 1.0) << "creep " << q << "|" << o << " now lies below its rupture curve; drop it";
        } else {
          EXPECT_GE(lowest, 1.0) << "creep " << q << "|" << o << " at " << kelvin << " K above rupture phase "
                                 << t.rupturePhase;
        }
      }
  }
  return pairs;
}

/// The durations of the creep recipe's isochronous curves, by orientation
/// index: one ladder for every phase.
constexpr double ISOCHRONOUS_LADDER[] = {0.1, 1, 10, 30, 100, 300, 1000, 3000, 10000, 30000, 100000, 300000, 1000000};

/// The total-strain levels (percent) of the creep recipe's four
/// creep-strength phases of a temper.
constexpr double CREEP_LEVELS[] = {0.1, 0.2, 0.5, 1};

/// Expects isochronous curve `d` (at `kelvin` after `hours`) to pass, at each
/// of its breakpoints above zero strain, through the creep-strength master
/// curve of that strain level: level l (0.1%, 0.2%, 0.5%, 1%) is orientation
/// `masterOrientation` of creep-strength phase `creepPhase` + l.  Returns the
/// number of breakpoints compared.
inline int expectIsochronousOnMasters(const Material& m, const BlockOfData& d, int creepPhase, int masterOrientation,
                                      double kelvin, double hours, double tolerance) {
  constexpr int CS = DefinePropNames::CREEP_STRENGTH, IC = DefinePropNames::ISOCHRONOUS_CREEP;
  int compared = 0;
  for (int k = 1; k <= d.getNumOfEqu(); ++k) {
    const double strain = d.getTemperature(k);
    int l = 0;
    while (l < 3 && CREEP_LEVELS[l] / 100 < strain * (1 - 1e-9)) ++l;
    const BlockOfData* master = DataTest::dataSet(m, CS, creepPhase + l, masterOrientation);
    if (!master) {
      ADD_FAILURE() << "no master curve " << creepPhase + l << "|" << masterOrientation;
      continue;
    }
    const double v = valueAt(d, IC, strain),
                 expected =
                     valueAt(*master, CS, LarsonMillerCheck::parameter(kelvin, master->getLMP_Constant(), hours));
    EXPECT_NEAR(expected, v, tolerance * v) << hours << " h at " << strain;
    ++compared;
  }
  return compared;
}

/// One temper's creep data as the creep recipe writes it: its first
/// creep-strength and isochronous phase, the creep-strength test
/// temperatures (K, the master curve after them), and per isochronous phase
/// its test temperature (K) and first and last orientation on the ladder.
/// From `firstLevelOnMaster` on, the strain levels whose stresses the
/// isochronous curves take from that level's master curve.
struct CreepRecipeBlock {
  struct Isochronous {
    double kelvin;
    int first, last;
  };
  int creepPhase, isochronousPhase;
  std::vector<double> creepKelvin;
  std::vector<Isochronous> isochronous;
  int firstLevelOnMaster = 0;
};

/// Expects a temper's creep data to keep the recipe: four creep-strength
/// phases of the test temperatures in order and the master curve last, each
/// set carrying its level; isochronous curves at their ladder places that
/// start at zero, join at their breakpoints, rise with strain, lie lower the
/// longer the duration, and pass through the master curves of their temper
/// at their Larson-Miller parameter at 0.1%, 0.2%, 0.5% and 1% strain (the
/// levels from `firstLevelOnMaster` on).  Returns the number of isochronous
/// curves.
inline int expectCreepRecipe(const Material& m, const CreepRecipeBlock& b) {
  constexpr int CS = DefinePropNames::CREEP_STRENGTH, IC = DefinePropNames::ISOCHRONOUS_CREEP;
  const int temperatures = (int)b.creepKelvin.size();
  for (int l = 0; l < 4; ++l) {
    const int q = b.creepPhase + l;
    EXPECT_EQ(temperatures + 1, orientations(m, CS, q)) << q;
    for (int o = 0; o <= temperatures; ++o) {
      const BlockOfData* d = DataTest::dataSet(m, CS, q, o);
      if (!d) {
        ADD_FAILURE() << "no creep strength " << q << "|" << o;
        continue;
      }
      EXPECT_EQ(CREEP_LEVELS[l], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << q << "|" << o;
      EXPECT_EQ(o == temperatures ? 0.0 : b.creepKelvin[o], d->getRefTemperatureK()) << q << "|" << o;
      EXPECT_EQ(o == temperatures ? 6 : 7, (int)d->getEquationType()) << q << "|" << o;
    }
  }
  int sets = 0;
  for (size_t i = 0; i < b.isochronous.size(); ++i) {
    const CreepRecipeBlock::Isochronous& p = b.isochronous[i];
    const int q = b.isochronousPhase + (int)i;
    EXPECT_EQ(p.last - p.first + 1, orientations(m, IC, q)) << q;
    double previous[4] = {INFINITY, INFINITY, INFINITY, INFINITY};
    for (int o = p.first; o <= p.last; ++o) {
      const BlockOfData* d = DataTest::dataSet(m, IC, q, o);
      if (!d) {
        ADD_FAILURE() << "no isochronous curve " << q << "|" << o;
        continue;
      }
      ++sets;
      EXPECT_EQ(ISOCHRONOUS_LADDER[o], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz())
          << q << "|" << o;
      EXPECT_EQ(p.kelvin, d->getRefTemperatureK()) << q << "|" << o;
      EXPECT_EQ(0.0, valueAt(*d, IC, 0.0));
      for (int k = 1; k < d->getNumOfEqu(); ++k) {
        const double x = d->getTemperature(k);
        EXPECT_NEAR(valueAt(*d, IC, x * (1 - 1e-12)), valueAt(*d, IC, x * (1 + 1e-12)), 1e-6) << q << "|" << o;
      }
      double last = 0;
      for (int s = 1; s <= 100; ++s) {
        const double v = valueAt(*d, IC, 0.0001 * s);
        EXPECT_GT(v, last) << q << "|" << o << " at " << 0.0001 * s;
        last = v;
      }
      for (int l = 0; l < 4; ++l) {
        const double v = valueAt(*d, IC, CREEP_LEVELS[l] / 100);
        EXPECT_LT(v, previous[l]) << q << "|" << o << "|" << l;
        previous[l] = v;
        const BlockOfData* master = DataTest::dataSet(m, CS, b.creepPhase + l, temperatures);
        if (l < b.firstLevelOnMaster || !master) continue;
        const double lmp = LarsonMillerCheck::parameter(p.kelvin, master->getLMP_Constant(), ISOCHRONOUS_LADDER[o]);
        EXPECT_NEAR(1.0, v / valueAt(*master, CS, lmp), 1e-5) << q << "|" << o << "|" << l;
      }
    }
  }
  return sets;
}

/// A temper's creep data on the durations 0.1 h to 1,000 h: its name, its
/// first creep-strength and isochronous phase, its creep test temperatures
/// by orientation, the orientations of each creep-strength level (0.1% to
/// 1%), the orientation of its master curves (-1: none) and, where a test
/// lists them, the number of durations of each isochronous phase.
struct TemperCreep {
  const char* name;
  int creepPhase, isochronousPhase;
  std::vector<double> kelvin;
  std::vector<std::set<int>> levels;
  int master = -1;
  std::vector<int> durations = {};
};

/// The first optional value of a set: its strain rate, creep strain, R
/// ratio or the duration of an isochronous curve.
inline double extraOf(const BlockOfData& d) { return d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(); }

/// The stress of the endurance limit a fatigue set's note names
/// ("SS(140 MPa)SS").
inline double enduranceLimitOfNote(const BlockOfData& d) {
  const std::string note = str(d.getNote());
  return std::stod(note.substr(note.find("SS(") + 3));
}

/// The last breakpoint of a set.
inline double lastBreakpoint(const BlockOfData& d) { return d.getTemperature(d.getNumOfEqu()); }

/// Expects the pieces of a curve of `property` to meet at its inner
/// breakpoints, within `tolerance`.
inline void expectPiecesJoin(const BlockOfData& d, int property, double tolerance = 1e-6) {
  for (int k = 1; k < d.getNumOfEqu(); ++k) {
    const double x = d.getTemperature(k);
    EXPECT_NEAR(valueAt(d, property, x * (1 - 1e-12)), valueAt(d, property, x * (1 + 1e-12)), tolerance) << "at " << x;
  }
}

/// Expects creep-strength curve `upper` (a higher strain level) to lie above
/// `lower` at 21 times spread in log time over the hours both cover.
inline void expectCreepLevelAbove(const BlockOfData& upper, const BlockOfData& lower) {
  constexpr int CS = DefinePropNames::CREEP_STRENGTH;
  const double t0 = upper.getTemperature(0), t1 = std::min(lastBreakpoint(upper), lastBreakpoint(lower));
  for (int s = 0; s <= 20; ++s) {
    const double h = t0 * std::pow(t1 / t0, s / 20.0);
    EXPECT_GT(valueAt(upper, CS, h), valueAt(lower, CS, h)) << "at " << h << " h";
  }
}

/// Expects an isochronous curve to start at zero stress, join at its
/// breakpoints, rise with strain to its end (`end`, 1% unless the curve
/// stops short) and lie above `longer`, the curve of the next duration at
/// its temperature (when there is one), where both are given.
inline void expectIsochronousShape(const BlockOfData& d, const BlockOfData* longer, double end = 0.01) {
  constexpr int IC = DefinePropNames::ISOCHRONOUS_CREEP;
  EXPECT_EQ(end, lastBreakpoint(d));
  EXPECT_EQ(0.0, valueAt(d, IC, 0.0));
  expectPiecesJoin(d, IC);
  for (int s = 1; s <= 100; ++s)
    EXPECT_GT(valueAt(d, IC, end * s / 100), valueAt(d, IC, end * (s - 1) / 100)) << "at " << s;
  if (longer) {
    const double top = std::min(end, lastBreakpoint(*longer));
    for (int s = 1; s <= 10; ++s)
      EXPECT_GT(valueAt(d, IC, top * s / 10), valueAt(*longer, IC, top * s / 10)) << "at " << s;
  }
}

/// The creep-strength level (0 to 3: 0.1%, 0.2%, 0.5%, 1%) of the total
/// strain `strain` at an isochronous curve's breakpoint.
inline int creepLevelOfStrain(double strain) {
  int l = 0;
  while (l < 3 && CREEP_LEVELS[l] / 100 < strain * (1 - 1e-9)) ++l;
  return l;
}

// ---- The parts of the family, as their tests load them ----

/// Commercially pure aluminium 1050, 1060 and 1085 (zDefineAlAlloysP00).
inline const Grades& pureGrades() { static const Grades g(0, 0, 400, 3); return g; }

/// High-purity aluminium 1145 and 1199 (zDefineAlAlloysP02).
inline const Grades& highPurityGrades() { static const Grades g(2, 2, 420, 2); return g; }

/// The separator and electrical-conductor aluminium 1350 (zDefineAlAlloysP03).
inline const Grades& conductorGrade() { static const Grades g(3, 3, 430, 2); return g; }

/// Expects a record's elastic, shear and bulk modulus to be aluminium's
/// times `factor` from 0 K to 500 C, within 2e-6 of their value.
inline void expectAluminiumModuliTimes(const Material& m, double factor) {
  const Material& al = elementalAluminium();
  for (int p : {E, G, B}) {
    const BlockOfData *base = DataTest::dataSet(al, p, 0), *d = DataTest::dataSet(m, p, 0);
    ASSERT_TRUE(base && d) << p;
    for (double t = 0; t <= 773.16; t += 77.316) {
      const double v = valueAt(*d, p, t);
      EXPECT_NEAR(factor * valueAt(*base, p, t), v, 2e-6 * v) << p << " at " << t;
    }
  }
}

}  // namespace AlAlloysTest

#include "notes/ConstantsForEstimatedFrom.h"

namespace AlAlloysTest {

/// Expects a resistivity set and its conductivity set written by one loop
/// (the resistivity's note `resistivityNote`): the same breakpoints and
/// texts, the conductivity's note the resistivity's with "calculated as the
/// reciprocal of the resistivity", the conductivity the reciprocal at every
/// 25 K and the resistivity's pieces joining within 0.01%.
inline void expectResistivityPair(const BlockOfData& r, const BlockOfData& s, const std::string& resistivityNote = "") {
  ASSERT_EQ(r.getNumOfEqu(), s.getNumOfEqu());
  for (int k = 0; k <= r.getNumOfEqu(); ++k) EXPECT_EQ(r.getTemperature(k), s.getTemperature(k));
  for (int k = 0; k < r.getNumOfEqu(); ++k) EXPECT_EQ(str(r.getEquation(k)), str(s.getEquation(k)));
  EXPECT_EQ(resistivityNote, str(r.getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(
                DefinePropNames::ELECTRICAL_CONDUCTIVITY, FXString(resistivityNote.c_str()))),
            str(s.getNote()));
  for (double t = r.getTemperature(0); t <= lastBreakpoint(r); t += 25)
    EXPECT_NEAR(1.0, valueAt(r, RES, t) * valueAt(s, SIG, t), 1e-9) << t;
  expectPiecesJoin(r, RES, 1e-4 * valueAt(r, RES, r.getTemperature(1)));
}

/// Expects every isochronous curve of phase `phase` to stay at or below the
/// elastic line `modulusMPa` times the total strain (no total strain holds
/// less than its elastic part), sampled at 100 strains; returns the number
/// of curves.
inline int expectIsochronousBelowElasticLine(const Material& m, int phase, double modulusMPa) {
  constexpr int IC = DefinePropNames::ISOCHRONOUS_CREEP;
  int curves = 0;
  for (int o = 0; o < 64; ++o) {
    const BlockOfData* d = DataTest::dataSet(m, IC, phase, o);
    if (!d) continue;
    ++curves;
    for (int s = 1; s <= 100; ++s) {
      const double strain = lastBreakpoint(*d) * s / 100;
      EXPECT_LE(valueAt(*d, IC, strain), modulusMPa * strain * (1 + 1e-9)) << phase << "|" << o << " at " << strain;
    }
  }
  return curves;
}

/// Expects the expansion sets of phase `q` (phase level) to form one model:
/// dL/L zero at its reference temperature (its first breakpoint), the
/// coefficient its slope, the mean coefficient its rise over (T - Tref) and
/// the density its value at Tref over (1 + dL/L)^3 within `tolerance`, at
/// 20 temperatures of the range.
inline void expectExpansionModel(const Material& m, int q, double tolerance) {
  const BlockOfData* sets[4] = {DataTest::dataSet(m, DLL, q), DataTest::dataSet(m, CTE, q),
                                DataTest::dataSet(m, MTE, q), DataTest::dataSet(m, RHO, q)};
  for (const BlockOfData* d : sets) ASSERT_TRUE(d) << q;
  const BlockOfData &dll = *sets[0], &cte = *sets[1], &mte = *sets[2], &rho = *sets[3];
  const double t0 = dll.getTemperature(0), t1 = lastBreakpoint(dll), density = valueAt(rho, RHO, t0);
  EXPECT_EQ(t0, dll.getRefTemperatureK());
  EXPECT_EQ(t0, mte.getRefTemperatureK());
  EXPECT_EQ(0.0, cte.getRefTemperatureK());
  EXPECT_NEAR(0.0, valueAt(dll, DLL, t0), 1e-8);
  for (int s = 1; s <= 20; ++s) {
    const double t = t0 + (t1 - t0) * s / 20;
    EXPECT_NEAR(valueAt(dll, DLL, t + 0.01) - valueAt(dll, DLL, t - 0.01), 0.02 * valueAt(cte, CTE, t), 1e-11) << t;
    EXPECT_NEAR(valueAt(dll, DLL, t) / (t - t0), valueAt(mte, MTE, t), 1e-10) << t;
    EXPECT_NEAR(density / std::pow(1 + valueAt(dll, DLL, t), 3), valueAt(rho, RHO, t), tolerance) << t;
  }
}

/// Expects the tensile and yield strength of phase `q` after the five holds
/// (orientations 0.5 h to 10,000 h) to run from `first` K to 643.16 K with
/// joined pieces, each yield below its hold's tensile strength and, above
/// `weakerAbove` K, the longer hold the weaker.
inline void expectStrengthAfterHolds(const Material& m, int q, double first, double weakerAbove) {
  constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH;
  const char* holds[] = {"0.5 h hold", "10 h hold", "100 h hold", "1000 h hold", "10,000 h hold"};
  for (int p : {UTS, YS})
    for (int o = 0; o < 5; ++o) {
      SCOPED_TRACE(testing::Message() << p << "|" << o);
      const BlockOfData *d = DataTest::dataSet(m, p, q, o), *u = DataTest::dataSet(m, UTS, q, o),
                        *y = DataTest::dataSet(m, YS, q, o);
      const BlockOfData* shorter = o > 0 ? DataTest::dataSet(m, p, q, o - 1) : nullptr;
      ASSERT_TRUE(d && u && y);
      EXPECT_EQ(holds[o], str(DataTest::orientationLabel(m, p, q, o)));
      EXPECT_EQ(first, d->getTemperature(0));
      EXPECT_EQ(643.16, lastBreakpoint(*d));
      expectPiecesJoin(*d, p, 1e-4 * valueAt(*d, p, first));
      for (double t = first; t <= 643.16; t += 7) {
        EXPECT_LT(valueAt(*y, YS, t), valueAt(*u, UTS, t)) << t;
        if (shorter && t > weakerAbove) {
          EXPECT_LT(valueAt(*d, p, t), valueAt(*shorter, p, t)) << t;
        }
      }
    }
}

}  // namespace AlAlloysTest

#include "support/LarsonMillerCheck.h"

namespace AlAlloysTest {

/// Expects creep-strength curve `d` (tested at `kelvin`), at times a
/// quarter decade apart over its hours, to fall with time, to lie under
/// `rupture`, the stress rupture at its temperature (from `underFrom` h
/// on), and, where `master` is given, within `tolerance` of that master
/// curve at its Larson-Miller parameter.
inline void expectCreepCurveUnderRuptureOnMaster(const BlockOfData& d, const BlockOfData& rupture, double kelvin,
                                                 const BlockOfData* master, double tolerance,
                                                 double underFrom = 0) {
  constexpr int CS = DefinePropNames::CREEP_STRENGTH, SR = DefinePropNames::STRESS_RUPTURE;
  const double step = std::pow(10.0, 0.25), last = lastBreakpoint(d);
  for (double h = d.getTemperature(0); h <= last * 1.0001; h *= step) {
    const double v = valueAt(d, CS, h);
    if (h >= underFrom) {
      EXPECT_LT(v, valueAt(rupture, SR, h)) << h;
    }
    if (h * step <= last * 1.0001) {
      EXPECT_LT(valueAt(d, CS, h * step), v) << h;
    }
    if (master) {
      EXPECT_NEAR(valueAt(*master, CS, LarsonMillerCheck::parameter(kelvin, master->getLMP_Constant(), h)), v,
                  tolerance * v)
          << h;
    }
  }
}

}  // namespace AlAlloysTest

namespace AlAlloysTest {

/// A record's tensile and yield strength after its holds at temperature
/// (phase 0, one orientation per hold): the temper of the phase label, the
/// head of the orientation labels and of the notes (the noted hold follows,
/// then ", 0.2% offset" for the yield and `noteTail`), the label and noted
/// hold of each orientation, the first breakpoint, the last breakpoint and
/// pieces of each tensile and yield curve, the temperature from which
/// longer holds are weaker, and the sets (property, orientation) that do
/// not fall with temperature (the source's) or that equal the hold before.
struct HeldStrengths {
  std::string temper, noteHead, labelHead, noteTail;
  std::vector<std::string> labels, noted;
  double first;
  std::vector<double> lastTensile, lastYield;
  std::vector<int> tensilePieces, yieldPieces;
  double weakerFrom;
  std::vector<std::pair<int, int>> notFalling = {}, alikeBefore = {};
};

/// Expects a record's strength after its holds as `h` gives it: labels,
/// notes, breakpoints and pieces, the pieces joined, each curve never
/// rising with temperature, each yield below the tensile strength of its
/// hold and each hold weaker than the one before from `h.weakerFrom` on.
inline void expectHeldStrengths(const Material& m, const HeldStrengths& h) {
  constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH;
  auto listed = [](const std::vector<std::pair<int, int>>& v, int p, int o) {
    for (const auto& k : v)
      if (k.first == p && k.second == o) return true;
    return false;
  };
  for (int p : {UTS, YS}) {
    EXPECT_EQ(h.temper, str(DataTest::phaseLabel(m, p, 0)));
    for (int o = 0; o < (int)h.labels.size(); ++o) {
      SCOPED_TRACE(std::to_string(p) + "|" + std::to_string(o));
      const BlockOfData* d = DataTest::dataSet(m, p, 0, o);
      const BlockOfData* yield = DataTest::dataSet(m, YS, 0, o);
      const BlockOfData* tensile = DataTest::dataSet(m, UTS, 0, o);
      ASSERT_TRUE(d && yield && tensile);
      const double last = (p == UTS ? h.lastTensile : h.lastYield)[o];
      EXPECT_EQ(h.labelHead + h.labels[o], str(DataTest::orientationLabel(m, p, 0, o)));
      EXPECT_EQ(h.noteHead + h.noted[o] + (p == YS ? ", 0.2% offset" : "") + h.noteTail, str(d->getNote()));
      EXPECT_EQ(h.first, d->getTemperature(0));
      EXPECT_EQ(last, lastBreakpoint(*d));
      EXPECT_EQ((p == UTS ? h.tensilePieces : h.yieldPieces)[o], d->getNumOfEqu());
      expectPiecesJoin(*d, p, 1e-3);
      const BlockOfData* before = o > 0 ? DataTest::dataSet(m, p, 0, o - 1) : nullptr;
      const bool falling = !listed(h.notFalling, p, o), weaker = before && !listed(h.alikeBefore, p, o);
      for (double t = h.first; t + 5 <= last; t += 5) {
        if (falling) {
          EXPECT_GE(valueAt(*d, p, t) + 1e-6, valueAt(*d, p, t + 5)) << t;
        }
        if (p == YS) {
          EXPECT_LT(valueAt(*yield, YS, t), valueAt(*tensile, UTS, t)) << t;
        }
        if (weaker && t >= h.weakerFrom && t <= lastBreakpoint(*before)) {
          EXPECT_GT(valueAt(*before, p, t), valueAt(*d, p, t)) << t;
        }
      }
    }
  }
}

}  // namespace AlAlloysTest

namespace AlAlloysTest {

/// A class that takes the atomic weights (the binary alloys from
/// zDefineAlAlloysP81 on), loaded on its own at index `start` with the
/// element records' weights, as the loader hands them to it.
class WeightedGrades : public RecordLookups<WeightedGrades> {
 public:
  WeightedGrades(int part, long start, int records) : start_(start) {
    end_ = DataTest::load(materials_, classNames(part, part), start, start + records + 10, ElementTest::atomicWeights());
  }
  long start() const { return start_; }
  long end() const { return end_; }
  long count() const { return end_ - start_; }
  const Material& record(long i) const { return materials_[(FXint)(start_ + i)]; }
  void forEachSet(const std::function<void(const Material&, int, int, int, const BlockOfData&)>& f) const {
    for (long i = 0; i < count(); ++i)
      DataTest::forEachDataSet(record(i), [&](int p, int q, int o, const BlockOfData& d) { f(record(i), p, q, o, d); });
  }

  /// Expects every resistivity set to have its conductivity twin from one
  /// loop (expectResistivityPair with the resistivity's own note); returns
  /// the number of pairs.
  int expectResistivityPairs() const {
    int pairs = 0;
    forEachSet([&](const Material& m, int p, int q, int o, const BlockOfData& d) {
      if (p != RES) return;
      SCOPED_TRACE(testing::Message() << m.getUniqueID() << "|" << q << "|" << o);
      ++pairs;
      expectResistivityPair(d, at(m.getUniqueID(), SIG, q, o), str(d.getNote()));
    });
    return pairs;
  }

 private:
  long start_, end_ = -1;
  FXArray<Material> materials_;
};

/// Expects a melt's expansion calculated from its density, all from the
/// liquidus `t0` to `hi`: dL/L zero at t0 (its reference temperature, the
/// mean coefficient's too), the mean coefficient dL/L over (T - t0) within
/// `meanTolerance`, the coefficient dL/L's slope and the density rho(t0) /
/// (1 + dL/L)^3.
inline void expectMeltExpansionFromDensity(const BlockOfData& rho, const BlockOfData& dll, const BlockOfData& mte,
                                           const BlockOfData& cte, double t0, double hi, double meanTolerance) {
  for (const BlockOfData* d : {&rho, &dll, &mte, &cte}) {
    EXPECT_EQ(t0, d->getTemperature(0));
    EXPECT_EQ(hi, d->getTemperature(d->getNumOfEqu()));
  }
  EXPECT_EQ(t0, dll.getRefTemperatureK());
  EXPECT_EQ(t0, mte.getRefTemperatureK());
  EXPECT_EQ(0.0, cte.getRefTemperatureK());
  EXPECT_NEAR(0.0, valueAt(dll, DLL, t0), 1e-6);
  for (double t = t0 + 25; t < hi; t += 50) {
    const double e = valueAt(dll, DLL, t);
    EXPECT_NEAR(e, valueAt(mte, MTE, t) * (t - t0), meanTolerance) << t;
    EXPECT_NEAR(valueAt(dll, DLL, t + 0.5) - valueAt(dll, DLL, t - 0.5), valueAt(cte, CTE, t), 1e-9) << t;
    EXPECT_NEAR(valueAt(rho, RHO, t0) / std::pow(1 + e, 3), valueAt(rho, RHO, t), 1e-5) << t;
  }
}

}  // namespace AlAlloysTest
