// The element records for the element tests, loaded once, and the checks
// those tests share: a record's identity, quoted equation texts, curves
// stored twice (resistivity and its conductivity twin) and Larson-Miller
// master curves.  Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "model/Orientation.h"
#include "support/DataTestSupport.h"

namespace ElementTest {

using DataTest::curveValue;
using DataTest::dataSet;
using DataTest::orientation;
using DataTest::orientationLabel;
using DataTest::phase;
using DataTest::phaseLabel;
using DataTest::polynomialValue;

// ---- The element classes and their records ----

/// Number of element classes, zDefineElementsP00 to zDefineElementsP40.
constexpr int NUM_CLASSES = 41;
/// Number of element records: index = atomic number - 1.
constexpr long NUM_ELEMENTS = 103;

/// Number of records each element class appends, in load order.
constexpr long RECORDS_OF_CLASS[NUM_CLASSES] = {3, 1, 4, 3, 1, 1, 1, 3, 1, 3, 1, 3, 1, 1, 1, 1, 2, 2, 2, 3, 2,
                                                1, 1, 3, 2, 2, 4, 1, 3, 4, 5, 5, 1, 1, 1, 3, 2, 2, 4, 9, 9};

/// Names of the element classes first to last, in load order.
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineElementsP", first, last, 2);
}

/// Name of the element class with that part number ("zDefineElementsP07").
inline std::string className(int part) { return classNames(part, part)[0]; }

/// Index of the first record of the class in the full table (one past
/// the last record for part NUM_CLASSES).
inline long firstIndex(int part) {
  long index = 0;
  for (int p = 0; p < part && p < NUM_CLASSES; ++p) index += RECORDS_OF_CLASS[p];
  return index;
}

/// Part number of the class that defines the record at `index`.
inline int classOf(long index) {
  int part = 0;
  while (part + 1 < NUM_CLASSES && firstIndex(part + 1) <= index) ++part;
  return part;
}

/// The 103 element records at their indices, every element class loaded
/// once, in order, on first use.
inline const FXArray<Material>& elements() {
  static FXArray<Material>* materials = nullptr;
  if (!materials) {
    materials = new FXArray<Material>;
    DataTest::load(*materials, classNames(0, NUM_CLASSES - 1), 0, NUM_ELEMENTS + 10);
  }
  return *materials;
}

inline const Material& element(long index) { return elements()[(FXint)index]; }

/// The set of the element at `index` (see DataTest::dataSet).
inline const BlockOfData* dataSet(long index, int property, int phase, int orientation = -1) {
  return DataTest::dataSet(element(index), property, phase, orientation);
}

/// A stored text as a std::string, for readable comparisons.
inline std::string str(const FXString& s) { return s.text() ? s.text() : ""; }

/// `note, tail`, or the tail alone where the note is empty: how the notes
/// read that the program completes.
inline std::string joinedNote(const std::string& note, const std::string& tail) {
  return note.empty() ? tail : note + ", " + tail;
}

/// The note a single room-temperature value shows.
inline std::string singleNote(const std::string& note) { return joinedNote(note, "room temperature value"); }

/// The note of a conductivity stored as the resistivity curve.
inline std::string reciprocalNote(const std::string& note) {
  return joinedNote(note, "calculated as the reciprocal of the resistivity");
}

// ---- Record identity ----

/// One row of a record table.
struct ElementRecord {
  long index;
  long uniqueId;
  const char* name;
  const char* otherNames;
  double molecularWeight;
  double tmp, tbp;
  int dataSets = -1;           // -1: not counted here
  const char* note = nullptr;  // the material note; nullptr: checked elsewhere
};

/// Expects the record at r.index to carry the row's identity fields and,
/// where the row gives them, its number of data sets and its note.
inline void expectRecord(const ElementRecord& r) {
  SCOPED_TRACE(r.name);
  const Material& m = element(r.index);
  EXPECT_EQ(r.uniqueId, m.getUniqueID());
  EXPECT_EQ(r.name, str(m.getFullName()));
  EXPECT_EQ(r.otherNames, str(m.getOtherNames()));
  EXPECT_DOUBLE_EQ(r.molecularWeight, m.getMolecularWeight());
  EXPECT_DOUBLE_EQ(r.tmp, m.getTmp());
  EXPECT_DOUBLE_EQ(r.tbp, m.getTbp());
  if (r.note) {
    EXPECT_EQ(r.note, str(m.getMaterialNote()));
  }
  if (r.dataSets >= 0) {
    EXPECT_EQ(r.dataSets, DataTest::countDataSets(m));
  }
}

// ---- Quoted equation texts ----

/// The texts of one data set, segment by segment; nullptr for a segment
/// whose text is not quoted.  The set has exactly that many segments.
struct QuotedSet {
  long index;
  int property, phase, orientation;
  std::vector<const char*> segments;
};

/// One quoted segment text of a data set.
struct QuotedSegment {
  long index;
  int property, phase, orientation, segment;
  const char* text;
};

inline void expectQuoted(const QuotedSet& q) {
  SCOPED_TRACE(testing::Message() << "record " << q.index << ", property " << q.property << ", phase " << q.phase
                                  << ", orientation " << q.orientation);
  const BlockOfData* d = dataSet(q.index, q.property, q.phase, q.orientation);
  ASSERT_NE(nullptr, d);
  ASSERT_EQ((int)q.segments.size(), d->getNumOfEqu());
  for (int k = 0; k < d->getNumOfEqu(); ++k) {
    if (q.segments[k]) {
      EXPECT_EQ(q.segments[k], str(d->getEquation(k))) << "segment " << k;
    }
  }
}

inline void expectQuoted(const QuotedSegment& q) {
  SCOPED_TRACE(testing::Message() << "record " << q.index << ", property " << q.property << ", phase " << q.phase
                                  << ", orientation " << q.orientation << ", segment " << q.segment);
  const BlockOfData* d = dataSet(q.index, q.property, q.phase, q.orientation);
  ASSERT_NE(nullptr, d);
  ASSERT_LT(q.segment, d->getNumOfEqu());
  EXPECT_EQ(q.text, str(d->getEquation(q.segment)));
}

/// Expects every row of a table of quoted texts.
template <typename Row, size_t N>
void expectQuoted(const Row (&rows)[N]) {
  for (const Row& q : rows) expectQuoted(q);
}

// ---- Curves stored twice ----

/// Expects two sets to hold the same segments: their number, breakpoints
/// and equation texts.
inline void expectSameSegments(const BlockOfData& a, const BlockOfData& b) {
  ASSERT_EQ(a.getNumOfEqu(), b.getNumOfEqu());
  for (int k = 0; k <= a.getNumOfEqu(); ++k) EXPECT_EQ(a.getTemperature(k), b.getTemperature(k)) << "breakpoint " << k;
  for (int k = 0; k < a.getNumOfEqu(); ++k)
    EXPECT_EQ(str(a.getEquation(k)), str(b.getEquation(k))) << "segment " << k;
}

/// Expects the same segments, reference and composition.
inline void expectSameCurve(const BlockOfData& a, const BlockOfData& b) {
  expectSameSegments(a, b);
  EXPECT_EQ(str(a.getReference()), str(b.getReference()));
  EXPECT_EQ(str(a.getComposition()), str(b.getComposition()));
}

/// A resistivity set and its conductivity twin.
struct Twin {
  const BlockOfData* resistivity = nullptr;
  const BlockOfData* conductivity = nullptr;
  explicit operator bool() const { return resistivity && conductivity; }
};

namespace detail {
inline void findTwin(long index, int phase, int orientation, Twin& t) {
  const BlockOfData* rho = dataSet(index, DefinePropNames::ELECTRICAL_RESISTIVITY, phase, orientation);
  const BlockOfData* sigma = dataSet(index, DefinePropNames::ELECTRICAL_CONDUCTIVITY, phase, orientation);
  ASSERT_NE(nullptr, rho);
  ASSERT_NE(nullptr, sigma);
  t.resistivity = rho;
  t.conductivity = sigma;
}
}  // namespace detail

/// Expects the conductivity set of a slot to be its resistivity curve
/// stored again (expectSameCurve).  Returns the two sets, or an empty Twin
/// after the failure when one of them is missing.
inline Twin expectConductivityTwin(long index, int phase, int orientation) {
  SCOPED_TRACE(testing::Message() << "record " << index << " phase " << phase << " orientation " << orientation);
  Twin t;
  detail::findTwin(index, phase, orientation, t);
  if (t) expectSameCurve(*t.resistivity, *t.conductivity);
  return t;
}

/// A twin whose notes and tested batch a table states.
struct TwinCase {
  long index;
  int phase, orientation;
  std::string note;         // the resistivity note
  std::string composition;  // the tested batch, in both
};

/// Expects the twin with the case's resistivity note, the reciprocal note on
/// the conductivity, the case's batch and one version history.
inline void expectTwin(const TwinCase& c) {
  const Twin t = expectConductivityTwin(c.index, c.phase, c.orientation);
  if (!t) return;
  SCOPED_TRACE(testing::Message() << "record " << c.index << " phase " << c.phase << " orientation " << c.orientation);
  EXPECT_EQ(str(t.resistivity->getAddEditHistoryVersionStr()), str(t.conductivity->getAddEditHistoryVersionStr()));
  EXPECT_EQ(c.composition, str(t.resistivity->getComposition()));
  EXPECT_EQ(c.note, str(t.resistivity->getNote()));
  EXPECT_EQ(reciprocalNote(c.note), str(t.conductivity->getNote()));
}

// ---- Larson-Miller master curves ----

/// Larson-Miller information of a master curve: constant, fitted
/// temperatures, spread.
struct Lmp {
  double c;
  int minT, maxT, spread;
};

/// Expects a Larson-Miller master curve with its information on the data
/// set and the orientation.
inline void expectLmp(const BlockOfData* d, const Orientation* o, const Lmp& l) {
  ASSERT_TRUE(d && o);
  EXPECT_STREQ(o->getName().text(), "Master curve (LMP)");
  EXPECT_EQ((int)d->getEquationType(), 6);
  EXPECT_DOUBLE_EQ(d->getRefTemperatureK(), 0);
  EXPECT_DOUBLE_EQ(d->getLMP_Constant(), l.c);
  EXPECT_EQ(d->getLMP_MinT(), l.minT);
  EXPECT_EQ(d->getLMP_MaxT(), l.maxT);
  EXPECT_EQ(d->getLMP_info().getPercentSpread(), l.spread);
  EXPECT_DOUBLE_EQ(o->getLMP_Constant(), l.c);
  EXPECT_EQ(o->getLMP_info().getPercentSpread(), l.spread);
}

}  // namespace ElementTest
