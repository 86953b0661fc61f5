// The first iron and steel family, zDefineFeAlloysP000 to zDefineFeAlloysP034,
// for its tests: a run of its classes loaded once, its records and data sets
// by unique ID, and the checks the tests of the family share (record
// identity, quoted texts, curves stored twice, extra values, master curves,
// converted temperatures, version histories).  Header only: the test folder
// builds its *Test.cpp files.
#pragma once

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/DataChecker.h"
#include "data/ElementTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "model/Orientation.h"
#include "support/DataTestSupport.h"
#include "data/RecordLookups.h"

namespace FeAlloysTest {

using DataTest::curveValue;
using DataTest::polynomialValue;
using ElementTest::expectSameSegments;
using ElementTest::reciprocalNote;
using ElementTest::str;

/// Names of the family's classes first to last ("zDefineFeAlloysP012" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineFeAlloysP", first, last, 3);
}

/// The value of a set's curve at x as the program shows it (1/f for a
/// conductivity, B/H for a permeability).
inline double valueAt(const BlockOfData& d, int property, double x) { return DataChecker::value(d, property, x); }

/// Breakpoints, equation texts, fit type and reference temperature alike.
inline bool sameCurve(const BlockOfData& a, const BlockOfData& b) {
  if (a.getNumOfEqu() != b.getNumOfEqu() || a.getEquationType() != b.getEquationType()) return false;
  for (int i = 0; i <= a.getNumOfEqu(); ++i)
    if (a.getTemperature(i) != b.getTemperature(i)) return false;
  for (int i = 0; i < a.getNumOfEqu(); ++i)
    if (a.getEquation(i) != b.getEquation(i)) return false;
  return a.getRefTemperatureK() == b.getRefTemperatureK();
}

/// Expects the same curve (ElementTest::expectSameSegments, fit type and
/// reference temperature) and the same reference.
inline void expectSameCurve(const BlockOfData& a, const BlockOfData& b) {
  expectSameSegments(a, b);
  EXPECT_EQ(a.getEquationType(), b.getEquationType());
  EXPECT_EQ(a.getRefTemperatureK(), b.getRefTemperatureK());
  EXPECT_EQ(str(a.getReference()), str(b.getReference()));
}

/// Expects a resistivity set and its conductivity twin: one curve, reference
/// and version history, the resistivity note as stored and that note
/// completed by the reciprocal remark.
inline void expectTwin(const BlockOfData& rho, const BlockOfData& sigma, const std::string& note) {
  expectSameCurve(rho, sigma);
  EXPECT_EQ(str(rho.getAddEditHistoryVersionStr()), str(sigma.getAddEditHistoryVersionStr()));
  EXPECT_EQ(note, str(rho.note));
  EXPECT_EQ(reciprocalNote(note), str(sigma.note));
}

/// Number of curve and single-value sets of a record, of one property or of
/// all (property -1).
struct SetCounts {
  int curves = 0, singles = 0;
  int all() const { return curves + singles; }
};

inline SetCounts countSets(const Material& m, int property = -1) {
  SetCounts n;
  DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
    if (property < 0 || p == property) ++(d.isSinglePointData() ? n.singles : n.curves);
  });
  return n;
}

/// Expects record `m` to hold `curves` curves and `singles` single values
/// and adds its numbers to `total`.
inline void expectSetCounts(const Material& m, int curves, int singles, SetCounts& total) {
  const SetCounts n = countSets(m);
  EXPECT_EQ(curves, n.curves);
  EXPECT_EQ(singles, n.singles);
  total.curves += n.curves;
  total.singles += n.singles;
}

// ---- Record identity ----

/// A designation of a record: its slot and text.
struct Designation {
  int type;
  const char* text;
};

/// Expects the identity every record of the family shows: unique ID, full
/// name, element family ("Fe", or "Fe Ni" for the high-nickel alloys),
/// other names, composition and no molecular weight.
inline void expectIdentity(const Material& m, long uid, const std::string& name, const std::string& otherNames,
                           const std::string& composition, const std::string& family = "Fe") {
  EXPECT_EQ(uid, m.getUniqueID());
  EXPECT_EQ(name, str(m.getFullName()));
  EXPECT_EQ(family, str(m.getElementFamily()));
  EXPECT_EQ(otherNames, str(m.getOtherNames()));
  EXPECT_EQ(composition, str(m.getComposition()));
  EXPECT_EQ(0.0, m.getMolecularWeight());
}

/// Expects the designations given, stored unchanged, and every other slot empty.
inline void expectDesignations(const Material& m, const std::vector<Designation>& designations) {
  for (int type = 0; type < MaterialStandardsEnums::NUM_STANDARDS; ++type) {
    std::string expected;
    for (const Designation& d : designations)
      if (d.type == type) expected = d.text;
    EXPECT_EQ(expected, str(m.standards[type])) << "designation " << type;
  }
}

/// A record as a table lists it: identity, designations and the number of
/// its data sets, and of its single values where the table counts them.
struct RecordRow {
  long uid;
  const char* name;
  std::vector<Designation> designations;
  const char* otherNames;
  const char* composition;
  int dataSets;
  int singleValues = -1;  // -1: not counted
};

/// Expects the row's identity, designations and counts of the record.
inline void expectRecord(const Material& m, const RecordRow& r) {
  SCOPED_TRACE(r.name);
  expectIdentity(m, r.uid, r.name, r.otherNames, r.composition);
  expectDesignations(m, r.designations);
  EXPECT_EQ(r.dataSets, DataTest::countDataSets(m));
  if (r.singleValues >= 0) {
    EXPECT_EQ(r.singleValues, countSets(m).singles);
  }
}

/// A class of the family and what it appends: its number of records and
/// the unique ID of the first (-1 for a separator).
struct ClassRun {
  int part;
  long records, firstId;
};

/// Loads the class alone at index `at` and expects the index to advance by
/// its records, the first record's unique ID and nothing written past the
/// last; `more` checks the loaded records further.
inline void expectAppends(const ClassRun& c, long at, long capacity,
                          const std::function<void(const FXArray<Material>&)>& more = nullptr) {
  SCOPED_TRACE(testing::Message() << "class " << c.part);
  FXArray<Material> m;
  const long end = DataTest::load(m, classNames(c.part, c.part), at, capacity);
  EXPECT_EQ(at + c.records, end);
  EXPECT_EQ(c.firstId, m[(FXint)at].getUniqueID());
  EXPECT_EQ(-1, m[(FXint)(at + c.records)].getUniqueID());
  if (more) more(m);
}

// ---- Data sets ----

/// One quoted segment text of a data set.
struct Quoted {
  long uid;
  int property, phase, orientation, segment;
  const char* text;
};

/// A set's note as stored.
struct Noted {
  long uid;
  int property, phase, orientation;
  std::string note;
};

/// A set's reference temperature as loaded (K).
struct ReferenceTemperature {
  long uid;
  int property, phase, orientation;
  double kelvin;
};

/// A set's first and second extra value and its Kt.
struct Extras {
  long uid;
  int property, phase, orientation;
  double extra1, extra2, kt;
};

/// Expects the extra values and the Kt of a set.
inline void expectExtras(const BlockOfData& d, double extra1, double extra2, double kt) {
  EXPECT_EQ(extra1, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(extra2, d.getTrueStrainAtOnsetOfNecking_eNStrainRate());
  EXPECT_EQ(kt, d.getKtForFatigue());
}

/// Expects a Larson-Miller master curve (ElementTest::expectLmp) on the
/// parameter range first to last.
inline void expectMasterCurve(const BlockOfData* d, const Orientation* o, const ElementTest::Lmp& l, double first,
                              double last) {
  ElementTest::expectLmp(d, o, l);
  if (!d) return;
  EXPECT_EQ(first, d->getTemperature(0));
  EXPECT_EQ(last, d->getTemperature(1));
}

/// Counts the entries first..end-1 of a family's load: separators (which
/// carry unique ID -1) and materials (which carry a positive one), each of
/// an iron element family ("Fe", "Fe Ni" for the high-nickel grades, "Co Fe"
/// for a binary that lists cobalt first).
inline void countEntries(const FXArray<Material>& m, long first, long end, int& materials, int& separators) {
  materials = separators = 0;
  for (long i = first; i < end; ++i) {
    const Material& rec = m[(FXint)i];
    EXPECT_NE((" " + str(rec.getElementFamily()) + " ").find(" Fe "), std::string::npos) << i;
    if (rec.getFullName() == Material::BREAK_STRING) {
      ++separators;
      EXPECT_EQ(rec.getUniqueID(), -1) << i;
    } else {
      ++materials;
      EXPECT_GT(rec.getUniqueID(), 0) << str(rec.getFullName());
    }
  }
}

/// A run of the family's classes, loaded once (on first use) at a fixed
/// index, with its records and data sets by unique ID.
class Steels : public RecordLookups<Steels> {
 public:
  using RecordLookups<Steels>::find;
  using RecordLookups<Steels>::at;
  Steels(int first, int last, long start, int records)
      : first_(first), last_(last), start_(start), records_(records) {}

  std::vector<std::string> classes() const { return classNames(first_, last_); }
  long start() const { return start_; }
  int records() const { return records_; }

  /// The array the classes were loaded into (10 spare records after them).
  const FXArray<Material>& materials() const {
    if (!loaded_) {
      loaded_ = new FXArray<Material>;
      // with the element records' weights, for the classes that build a
      // composition from atom per cent
      DataTest::load(*loaded_, classes(), start_, start_ + records_ + 10, ElementTest::atomicWeights());
    }
    return *loaded_;
  }

  /// The i-th record the classes appended.
  const Material& record(int i) const { return materials()[(FXint)(start_ + i)]; }

  long count() const { return records_; }

  /// The set written "uid|property|phase|orientation"; nullptr when there is none.
  const BlockOfData* find(const std::string& id) const {
    long uid = 0;
    int property = 0, phase = 0, orientation = 0;
    if (std::sscanf(id.c_str(), "%ld|%d|%d|%d", &uid, &property, &phase, &orientation) != 4) return nullptr;
    return find(uid, property, phase, orientation);
  }

  /// As find; a failure and an empty set when the set is missing.
  const BlockOfData& at(const std::string& id) const { return orNone(find(id), id); }

  /// Calls f for every data set of every record.
  void forEachSet(const std::function<void(const Material&, int, int, int, const BlockOfData&)>& f) const {
    for (int i = 0; i < records_; ++i) {
      const Material& m = record(i);
      DataTest::forEachDataSet(m, [&](int p, int ph, int o, const BlockOfData& d) { f(m, p, ph, o, d); });
    }
  }

  /// Number of data sets by version history.
  std::map<std::string, int> versionCounts() const {
    std::map<std::string, int> n;
    forEachSet([&](const Material&, int, int, int, const BlockOfData& d) { ++n[str(d.getAddEditHistoryVersionStr())]; });
    return n;
  }

  /// Expects `total` data sets, the listed number of them with each listed
  /// version history and the default history "948" on all others.
  void expectVersionCounts(int total, const std::map<std::string, int>& listed) const {
    std::map<std::string, int> n = versionCounts();
    int all = 0;
    for (const auto& v : n) {
      all += v.second;
      if (!listed.count(v.first)) {
        EXPECT_EQ("948", v.first) << v.second << " set(s)";
      }
    }
    EXPECT_EQ(total, all);
    for (const auto& v : listed) EXPECT_EQ(v.second, n[v.first]) << "history " << v.first;
  }

  // Expectations of a row of a table of cases.
  void expectQuoted(const Quoted& q) const {
    EXPECT_EQ(q.text, str(at(q.uid, q.property, q.phase, q.orientation).getEquation(q.segment)))
        << q.uid << "|" << q.property << "|" << q.phase << "|" << q.orientation << " segment " << q.segment;
  }
  void expectNote(const Noted& n) const {
    EXPECT_EQ(n.note, str(at(n.uid, n.property, n.phase, n.orientation).note)) << n.uid << "|" << n.property;
  }
  void expectReferenceTemperature(const ReferenceTemperature& t) const {
    EXPECT_DOUBLE_EQ(t.kelvin, at(t.uid, t.property, t.phase, t.orientation).getRefTemperatureK())
        << t.uid << "|" << t.property << "|" << t.phase << "|" << t.orientation;
  }
  void expectExtras(const Extras& e) const {
    SCOPED_TRACE(testing::Message() << e.uid << "|" << e.property << "|" << e.phase << "|" << e.orientation);
    FeAlloysTest::expectExtras(at(e.uid, e.property, e.phase, e.orientation), e.extra1, e.extra2, e.kt);
  }

 private:
  int first_, last_;
  long start_;
  int records_;
  mutable FXArray<Material>* loaded_ = nullptr;
};

// ---- The parts of the family, as their tests load them ----

/// ARMCO iron to the P355N grades (zDefineFeAlloysP000 to P011).
inline const Steels& carbonSteels() { static const Steels s(0, 11, 700, 36); return s; }
/// The line-pipe, welding-wire and 3140 to 4140 steels (P012 to P017).
inline const Steels& linePipeSteels() { static const Steels s(12, 17, 300, 22); return s; }
/// The low-alloy steels from 4142 to A201 Grade B (P018 to P025).
inline const Steels& lowAlloySteels() { static const Steels s(18, 25, 1200, 40); return s; }
/// The plate, pipe, structural, reinforcing-bar and Cr-Mo steels (P026 to P034).
inline const Steels& plateSteels() { static const Steels s(26, 34, 1500, 49); return s; }

}  // namespace FeAlloysTest
