// The controlled-expansion alloy classes landed so far: each appends its
// records in load order, materials and separators as counted here, and no
// further class of the family is registered without a row in this table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ControlledExpansionAlloysTestSupport.h"
#include "data/FamilyCountTable.h"
#include "loader/MaterialDatabase.h"
#include "model/Material.h"

namespace {

using namespace ControlledExpansionAlloysTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
// clang-format off
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 5, 0, 102, 701},
    {1, 7, 0, 77, 9147},
    {2, 6, 0, 56, 711},
    {3, 2, 1, 23, -1},
    {4, 1, 0, 57, 719},
    {5, 3, 1, 67, -1},
    {6, 9, 1, 59, 722},
    {7, 8, 2, 53, 730},
};
// clang-format on

constexpr int CONTROLLED_EXPANSION_BOX = 4;

// The list box is complete with every class from P00 to the last, P07: 36
// materials and 5 separators.  A table that still lacks a class's row holds
// a part of the list box, checked below with the rows it has.
const int LAST_PART = 7;
const long COMPLETE_MATERIALS = 36, COMPLETE_SEPARATORS = 5;

std::string className(int part) { return classNames(part, part)[0]; }

TEST(ControlledExpansionAlloysFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// With a row for every class, the table counts the whole list box.
TEST(ControlledExpansionAlloysFamily, TheLastClassClosesTheListBox) {
  const std::vector<FamilyCountTable::ClassRow> rows = FamilyCountTable::rowsOf(LANDED);
  EXPECT_FALSE(DataTest::isRegistered(className(LAST_PART + 1)));
  long materials = 0, separators = 0;
  for (const FamilyCountTable::ClassRow& c : rows) {
    materials += c.records - c.separators;
    separators += c.separators;
  }
  if ((int)rows.size() == LAST_PART + 1) {
    EXPECT_EQ(LAST_PART, rows.back().part);
    EXPECT_EQ(COMPLETE_MATERIALS, materials);
    EXPECT_EQ(COMPLETE_SEPARATORS, separators);
  } else {
    EXPECT_LT(rows.back().part, LAST_PART);
    EXPECT_LT(materials, COMPLETE_MATERIALS);
    EXPECT_LE(separators, COMPLETE_SEPARATORS);
  }
  const MaterialDatabase::ListBoxRange& box = DataTest::wholeDatabase().listBoxes[CONTROLLED_EXPANSION_BOX];
  EXPECT_EQ(materials + separators, box.lastIndex - box.firstIndex + 1);
  EXPECT_EQ(materials, box.count);
}

// Each class's own test holds its records' identity; here the classes load
// together, one after the other, every material with its element family.
TEST(ControlledExpansionAlloysFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              if (!separator) {
                                                EXPECT_FALSE(str(r.getElementFamily()).empty()) << str(r.getFullName());
                                              }
                                            });
}

}  // namespace
