// The copper alloys, zDefineCuAlloysP00 onwards, for their tests: a run of
// the family's classes loaded once (through the handbook checks' loader),
// its records and data sets by unique ID,
// and the record and data-set checks the copper tests share.  The checks
// that do not depend on the family (curves stored twice, extra values,
// counts of sets, designations) are the steel family's.  Header only: the
// test folder builds its *Test.cpp files.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/ElementTestSupport.h"
#include "data/FeAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/RecordLookups.h"
#include "data/WeightedClassRun.h"

namespace CuAlloysTest {

/// Elemental copper, whose data several coppers share (index 28).
inline const Material& elementalCopper() { return ElementTest::element(28); }

using FeAlloysTest::countSets;
using FeAlloysTest::Designation;
using FeAlloysTest::expectDesignations;
using FeAlloysTest::expectExtras;
using FeAlloysTest::expectTwin;
using FeAlloysTest::SetCounts;
using FeAlloysTest::valueAt;
using ElementTest::expectSameSegments;
using ElementTest::str;

/// Names of the family's classes first to last ("zDefineCuAlloysP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineCuAlloysP", first, last, 2);
}

/// Expects the identity every copper record shows: unique ID, full name,
/// element family "Cu", other names, its literal composition and therefore
/// no molecular weight.
inline void expectIdentity(const Material& m, long uid, const std::string& name, const std::string& otherNames,
                           const std::string& composition) {
  EXPECT_EQ(uid, m.getUniqueID());
  EXPECT_EQ(name, str(m.getFullName()));
  EXPECT_EQ("Cu", str(m.getElementFamily()));
  EXPECT_EQ(otherNames, str(m.getOtherNames()));
  EXPECT_EQ(composition, str(m.getComposition()));
  EXPECT_EQ(0.0, m.getMolecularWeight());
}

/// The composition of the record `uid` of the class `part` loaded, as the
/// loader loads it, with the element records' atomic weights (a run of
/// Coppers has none to build a composition from atom per cent with).
inline std::string compositionWithWeights(int part, long uid) {
  FXArray<Material> m;
  const long end = DataTest::load(m, classNames(part, part), 420, 440, ElementTest::atomicWeights());
  for (long i = 420; i < end; ++i)
    if (m[(FXint)i].getUniqueID() == uid) return str(m[(FXint)i].getComposition());
  return "";
}

/// A class of the family and what it appends: records, of them separators,
/// the unique ID of the first record (-1 for a separator) and its data sets.
struct ClassRun {
  int part;
  long records, separators, firstId;
};

/// Loads the class alone at index `at` and expects the index to advance by
/// its records, the first record's unique ID and nothing written before or
/// past them.
inline void expectAppends(const ClassRun& c, long at) {
  SCOPED_TRACE(testing::Message() << "class " << c.part);
  FXArray<Material> m;
  const long end = DataTest::load(m, classNames(c.part, c.part), at, at + c.records + 5);
  EXPECT_EQ(at + c.records, end);
  EXPECT_EQ(c.firstId, m[(FXint)at].getUniqueID());
  EXPECT_EQ(-1, m[(FXint)(at - 1)].getUniqueID());
  EXPECT_EQ(0, DataTest::countDataSets(m[(FXint)(at - 1)]));
  EXPECT_EQ(-1, m[(FXint)(at + c.records)].getUniqueID());
  EXPECT_EQ(0, DataTest::countDataSets(m[(FXint)(at + c.records)]));
}

/// A run of the family's classes, loaded once (on first use) from index 0,
/// with its records by unique ID and its data sets by place.
class Coppers : public RecordLookups<Coppers> {
 public:
  Coppers(int first, int last)
      : family_(classNames(first, last), 600, HandbookCheck::Family::BY_UNIQUE_ID) {}

  /// The index after the last record the classes wrote.
  long end() const { return family_.size(); }

  /// The i-th record the classes appended.
  const Material& record(long i) const { return family_.materials()[(FXint)i]; }
  long count() const { return end(); }

  /// The value of the set at (property, phase, orientation) at x; a
  /// failure when the set is missing.
  double value(long uid, int property, int phase, int orientation, double x) const {
    return valueAt(at(uid, property, phase, orientation), property, x);
  }

  /// A single value, or a curve at room temperature (293.15 K).
  double rt(long uid, int property, int phase, int orientation = -1) const {
    return value(uid, property, phase, orientation, 293.15);
  }

 private:
  HandbookCheck::Family family_;
};

/// Expects the records of `run` to be those of `ids` in order (-1 for a
/// separator) and no more.
inline void expectRecordIds(const Coppers& run, std::initializer_list<long> ids) {
  ASSERT_EQ((long)ids.size(), run.end());
  long i = 0;
  for (long id : ids) {
    EXPECT_EQ(id, run.record(i).getUniqueID()) << i;
    ++i;
  }
}

/// Expects the records of `run` at `places` to be separators: the name
/// "-----", family "Cu", no unique ID, designation, composition or data set.
inline void expectSeparatorsAt(const Coppers& run, std::initializer_list<long> places) {
  for (long i : places) {
    const Material& m = run.record(i);
    EXPECT_EQ("-----", str(m.getFullName())) << i;
    EXPECT_EQ("Cu", str(m.getElementFamily())) << i;
    EXPECT_EQ(-1, m.getUniqueID()) << i;
    EXPECT_EQ("", str(m.getComposition())) << i;
    expectDesignations(m, {});
    EXPECT_EQ(0, DataTest::countDataSets(m)) << i;
  }
}

}  // namespace CuAlloysTest
