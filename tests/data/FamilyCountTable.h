// The count table of a data family: one row per class that has landed, with
// what it appends.  The checks shared by every family: the landed classes are
// the registered ones (a class that lands without a row fails), and loaded
// together in load order each class appends its records, separators and data
// sets as its row says, separators being exactly the records without a unique
// ID or data, no unique ID twice and nothing written past the last record.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "loader/LoadOrder.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace FamilyCountTable {

/// Class part, records, of which separators, data sets (-1: not counted) and
/// the first record's unique ID (-1 for a separator).
struct ClassRow {
  int part;
  long records, separators;
  int dataSets;
  long firstId;
};

/// The family's class name of a part number ("zDefineGlassesP000" for 0).
using ClassName = std::function<std::string(int part)>;

/// A family check of one record (separator or material) of the table's run.
using RecordCheck = std::function<void(const Material&, bool separator)>;

/// A family's table of rows.
template <std::size_t N>
std::vector<ClassRow> rowsOf(const ClassRow (&rows)[N]) {
  return std::vector<ClassRow>(rows, rows + N);
}

/// The class names of the rows, in load order.
inline std::vector<std::string> classesOf(const std::vector<ClassRow>& rows, const ClassName& name) {
  std::vector<std::string> classes;
  for (const ClassRow& c : rows) classes.push_back(name(c.part));
  return classes;
}

/// Every row's class is registered, and the class after the last row is not.
inline void expectLandedAreRegistered(const std::vector<ClassRow>& rows, const ClassName& name) {
  ASSERT_FALSE(rows.empty());
  for (const ClassRow& c : rows) EXPECT_TRUE(DataTest::isRegistered(name(c.part))) << name(c.part);
  const std::string next = name(rows.back().part + 1);
  EXPECT_FALSE(DataTest::isRegistered(next)) << "add " << next << " to the family's count table";
}

/// Loads the rows' classes together and checks each row's counts; `check`,
/// when given, runs over every record.
inline void expectAppendInLoadOrder(const std::vector<ClassRow>& rows, const ClassName& name,
                                    const double* atomicWeights, const RecordCheck& check = nullptr) {
  long total = 0;
  for (const ClassRow& c : rows) total += c.records;
  const long start = 25;
  FXArray<Material> m;
  const long end = DataTest::load(m, classesOf(rows, name), start, start + total + 10, atomicWeights);
  ASSERT_GE(end, start);
  long at = start;
  std::set<long> ids;
  for (const ClassRow& c : rows) {
    SCOPED_TRACE(testing::Message() << name(c.part));
    EXPECT_EQ(c.firstId, m[(FXint)at].getUniqueID());
    long separators = 0;
    int sets = 0;
    for (long i = at; i < at + c.records && i < end; ++i) {
      const Material& r = m[(FXint)i];
      const bool separator = r.getFullName() == Material::BREAK_STRING;
      if (separator) ++separators;
      EXPECT_EQ(separator, r.getUniqueID() == -1) << "record " << i - at;
      EXPECT_EQ(separator, DataTest::countDataSets(r) == 0) << "record " << i - at;
      if (!separator) {
        EXPECT_TRUE(ids.insert(r.getUniqueID()).second) << "unique ID " << r.getUniqueID() << " twice";
      }
      if (check) check(r, separator);
      sets += DataTest::countDataSets(r);
    }
    EXPECT_EQ(c.separators, separators);
    if (c.dataSets >= 0) {
      EXPECT_EQ(c.dataSets, sets);
    }
    at += c.records;
  }
  EXPECT_EQ(at, end);
  EXPECT_EQ(-1, m[(FXint)end].getUniqueID());
}

/// One family of a table that counts several: its class prefix (two-digit
/// parts), last part, list box and rows.
struct PrefixRows {
  const char* prefix;
  int lastPart;
  int listBox;
  std::vector<ClassRow> rows;
};

/// The class name of a family's part ("zDefineABSsP03" for 3).
inline ClassName classNameOf(const PrefixRows& f) {
  const std::string prefix = f.prefix;
  return [prefix](int part) { return DataTest::range(prefix, part, part, 2)[0]; };
}

/// For each family: its rows' classes are exactly its registered ones (a
/// family may have none yet, or rows starting past part 0).
template <std::size_t N>
void expectEachFamilyRegistered(const PrefixRows (&families)[N]) {
  for (const PrefixRows& f : families) {
    SCOPED_TRACE(f.prefix);
    const ClassName name = classNameOf(f);
    if (!f.rows.empty()) expectLandedAreRegistered(f.rows, name);
    EXPECT_EQ(classesOf(f.rows, name), DataTest::registeredOnly(DataTest::range(f.prefix, 0, 99, 2)))
        << "add the class to the family's rows";
  }
}

/// For each family with rows: its classes loaded together append as their
/// rows say (expectAppendInLoadOrder).
template <std::size_t N>
void expectEachFamilyAppends(const PrefixRows (&families)[N], const double* atomicWeights,
                             const RecordCheck& check = nullptr) {
  for (const PrefixRows& f : families) {
    SCOPED_TRACE(f.prefix);
    if (!f.rows.empty()) expectAppendInLoadOrder(f.rows, classNameOf(f), atomicWeights, check);
  }
}

/// The loader names each family's classes from part 0 to its last (two
/// digits) and files them in the family's list box.
template <std::size_t N>
void expectEachFamilyInLoadOrder(const PrefixRows (&families)[N]) {
  int n = 0;
  const LoadOrderFamily* order = LoadOrder::families(n);
  for (const PrefixRows& f : families) {
    SCOPED_TRACE(f.prefix);
    int at = -1;
    for (int i = 0; i < n && at < 0; ++i)
      if (std::string(order[i].classPrefix) == f.prefix) at = i;
    ASSERT_GE(at, 0);
    EXPECT_EQ(f.listBox, order[at].listBoxId);
    EXPECT_EQ(0, order[at].firstPart);
    EXPECT_EQ(f.lastPart, order[at].lastPart);
    EXPECT_EQ(2, order[at].digits);
  }
}

/// What the whole list box of a family holds once its last class has landed.
struct ListBoxTotals {
  int box;  // the list box's index in the loaded database
  int lastPart;
  long materials, separators;
};

/// With a row for every class up to the last, the rows count the whole list
/// box and no class after the last is registered; a table that still lacks
/// rows counts less than the whole, and the loaded list box exactly what the
/// rows hold.
inline void expectListBoxClosedBy(const std::vector<ClassRow>& rows, const ClassName& name,
                                  const ListBoxTotals& whole) {
  ASSERT_FALSE(rows.empty());
  EXPECT_FALSE(DataTest::isRegistered(name(whole.lastPart + 1)));
  long materials = 0, separators = 0;
  for (const ClassRow& c : rows) {
    materials += c.records - c.separators;
    separators += c.separators;
  }
  if ((int)rows.size() == whole.lastPart + 1) {
    EXPECT_EQ(whole.lastPart, rows.back().part);
    EXPECT_EQ(whole.materials, materials);
    EXPECT_EQ(whole.separators, separators);
  } else {
    // Classes may land out of order: the last row may already be the last
    // class while rows before it are missing.
    EXPECT_LE(rows.back().part, whole.lastPart);
    EXPECT_LT(materials, whole.materials);
    EXPECT_LE(separators, whole.separators);
  }
  const MaterialDatabase::ListBoxRange& box = DataTest::wholeDatabase().listBoxes[whole.box];
  EXPECT_EQ(materials + separators, box.lastIndex - box.firstIndex + 1);
  EXPECT_EQ(materials, box.count);
}

}  // namespace FamilyCountTable
