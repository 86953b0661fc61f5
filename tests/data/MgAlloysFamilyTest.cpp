// The magnesium classes, zDefineMgAlloysP00 to P32: each appends its records
// in load order, materials and separators as counted here (every record
// listed under magnesium, some under a second element too), no further class
// of the family is registered without a row in this table, and together they
// fill the list box "Magnesium alloys" (6).
#include <gtest/gtest.h>

#include <iterator>
#include <numeric>
#include <string>

#include "data/FamilyCountTable.h"
#include "data/MgAlloysTestSupport.h"
#include "loader/MaterialDatabase.h"
#include "model/Material.h"

namespace {

using namespace MgAlloysTest;

// Class part, records, of which separators, data sets (-1: not counted) and
// the first record's unique ID (-1 for a separator).
// clang-format off
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 6, 2, 116, 17391},
    {1, 6, 1, 104, 10214},
    {2, 14, 3, 99, -1},
    {3, 2, 1, 319, -1},
    {4, 2, 0, 106, 10260},
    {5, 2, 0, 80, 18955},
    {6, 2, 0, 78, 1687},
    {7, 1, 0, 93, 1689},
    {8, 3, 0, 73, 3374},
    {9, 4, 2, 56, -1},
    {10, 1, 0, 39, 1708},
    {11, 3, 1, 36, -1},
    {12, 4, 2, 102, -1},
    {13, 2, 1, 111, -1},
    {14, 2, 1, 134, -1},
    {15, 4, 2, 18, -1},
    {16, 1, 0, 97, 1693},
    {17, 12, 5, 122, 1694},
    {18, 4, 2, 96, -1},
    {19, 7, 3, 139, -1},
    {20, 6, 2, 107, 18932},
    {21, 4, 1, 65, 1701},
    {22, 2, 0, 49, 1703},
    {23, 1, 0, 144, 1705},
    {24, 24, 8, 163, 1706},
    {25, 1, 0, 199, 18956},
    {26, 11, 2, 80, 18883},
    {27, 5, 1, 99, -1},
    {28, 17, 2, 132, 18946},
    {29, 27, 5, 125, -1},
    {30, 16, 5, 146, -1},
    {31, 21, 6, 120, -1},
    {32, 25, 5, 166, -1},
};
// clang-format on

constexpr int MAGNESIUM_BOX = 6;

std::string className(int part) { return classNames(part, part)[0]; }

TEST(MgAlloysFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

TEST(MgAlloysFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, atomicWeights(),
                                            [](const Material& r, bool) {
                                              const std::string family = " " + str(r.getElementFamily()) + " ";
                                              EXPECT_NE(std::string::npos, family.find(" Mg ")) << str(r.getFullName());
                                            });
}

// The whole database's list box 6 holds the family from its first class to
// its last: 242 entries, 179 materials and 63 separators, the rows' sums, in
// the rows' order.
TEST(MgAlloysFamily, TheWholeFamilyFillsTheMagnesiumListBox) {
  const auto sum = [](long FamilyCountTable::ClassRow::*field) {
    return std::accumulate(std::begin(LANDED), std::end(LANDED), 0L,
                           [field](long n, const FamilyCountTable::ClassRow& c) { return n + c.*field; });
  };
  EXPECT_EQ(242, sum(&FamilyCountTable::ClassRow::records));
  EXPECT_EQ(63, sum(&FamilyCountTable::ClassRow::separators));
  const MaterialDatabase& db = DataTest::wholeDatabase();
  const MaterialDatabase::ListBoxRange& box = db.listBoxes[MAGNESIUM_BOX];
  ASSERT_EQ(242, box.lastIndex - box.firstIndex + 1);
  EXPECT_EQ(179, box.count);
  long breaks = 0, at = box.firstIndex;
  for (const FamilyCountTable::ClassRow& c : LANDED) {
    EXPECT_EQ(c.firstId, db.materials[(FXint)at].getUniqueID()) << c.part;
    at += c.records;
  }
  for (long i = box.firstIndex; i <= box.lastIndex; ++i) {
    const Material& m = db.materials[(FXint)i];
    if (m.getFullName() == Material::BREAK_STRING) ++breaks;
    EXPECT_EQ(MAGNESIUM_BOX, m.getListBoxIndex()) << i;
  }
  EXPECT_EQ(63, breaks);
}

}  // namespace
