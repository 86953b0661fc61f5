// The aluminium alloy classes, zDefineAlAlloysP00 to P83: each appends its records in load
// order, materials and separators as counted here (every record in the "Al" family but the
// aluminium-lithium alloys 2020, 2090, 2297 and 8090, "Al Li", and the 35% and 45% copper
// alloys, "Al Cu"), and no further class of the family is registered without a row in this table.
#include <string>

#include <gtest/gtest.h>

#include "data/FamilyCountTable.h"
#include "data/AlAlloysTestSupport.h"
#include "loader/MaterialDatabase.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace {

using namespace AlAlloysTest;

// Class part, records, of which separators, data sets (-1: not counted) and
// the first record's unique ID (-1 for a separator).
// clang-format off
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 3, 0, -1, 21},  {1, 2, 1, -1, -1},   {2, 2, 0, -1, 24},      {3, 2, 1, -1, -1},
    {4, 2, 1, 73, -1},  {5, 1, 0, 214, 28},  {6, 1, 0, 43, 29},      {7, 1, 0, 41, 30},
    {8, 1, 0, 90, 31},  {9, 1, 0, 160, 32},  {10, 1, 0, 471, 33},    {11, 5, 0, 88, 34},
    {12, 3, 1, 70, 36}, {13, 1, 0, 349, 38}, {14, 4, 1, 100, 18895}, {15, 1, 0, 54, 39},
    {16, 1, 0, 1097, 40}, {17, 6, 2, 65, 3013}, {18, 2, 1, 294, -1}, {19, 2, 1, 451, -1}, {20, 1, 0, 184, 44},
    {21, 5, 2, 74, -1}, {22, 2, 1, 98, -1}, {23, 1, 0, 95, 48}, {24, 1, 0, 244, 49}, {25, 1, 0, 98, 50},
    {26, 1, 0, 169, 51}, {27, 1, 0, 158, 52},
    {28, 2, 1, 184, -1}, {29, 6, 2, 71, 54},
    {30, 2, 1, 126, -1}, {31, 1, 0, 127, 59}, {32, 4, 1, 24, 60},
    {33, 2, 1, 63, -1}, {34, 5, 1, 82, -1}, {35, 4, 0, 42, 10307},
    {36, 1, 0, 398, 70},
    {37, 1, 0, 299, 71},
    {38, 4, 0, 116, 72},
    {39, 2, 1, 347, -1},
    {40, 3, 0, 49, 10305}, {41, 2, 1, 51, -1}, {42, 1, 0, 47, 77}, {43, 4, 2, 26, -1},
    {44, 5, 1, 73, -1}, {45, 2, 0, 117, 82}, {46, 1, 0, 60, 83},
    {47, 1, 0, 106, 84}, {48, 3, 0, 45, 16364},
    {49, 1, 0, 326, 86},
    {50, 1, 0, 86, 87}, {51, 1, 0, 19, 10220}, {52, 2, 1, 56, -1},
    {53, 1, 0, 66, 89}, {54, 3, 1, 67, -1},
    {55, 2, 1, 116, -1},
    {56, 6, 3, 96, -1}, {57, 2, 0, 18, 2954}, {58, 1, 0, 99, 96}, {59, 1, 0, 46, 97},
    {60, 1, 0, 48, 98}, {61, 4, 1, 71, 99},
    {62, 2, 0, 48, 102}, {63, 1, 0, 45, 104},
    {64, 1, 0, 87, 105},
    {65, 1, 0, 60, 106}, {66, 1, 0, 20, 107},
    {67, 1, 0, 59, 108},
    {68, 1, 0, 51, 109},
    {69, 4, 1, 66, 110},
    {70, 4, 1, 70, 113},
    {71, 2, 1, 87, -1},

    // P72 and later
    {72, 2, 0, 78, 117},
    {73, 2, 0, 105, 119},
    {74, 3, 0, 81, 15124},
    {75, 5, 0, 108, 122},
    {76, 2, 1, 30, -1},
    {77, 2, 1, 63, -1},
    {78, 14, 3, 90, -1},
    {79, 12, 2, 86, 132},
    {80, 21, 1, 102, 138},

    // P81 to P83
    {81, 19, 2, 127, -1},
    {82, 19, 0, 135, 16739},
    {83, 27, 6, 140, -1},
};
// clang-format on

bool isAluminiumLithium(const std::string& name) {
  return name == "2020" || name == "2090" || name == "2297" || name == "8090" ||
         (name.rfind("Al - ", 0) == 0 && name.find(" Li") != std::string::npos);
}

/// The element family a record's name puts it in.
std::string familyOf(const std::string& name) {
  if (isAluminiumLithium(name)) return "Al Li";
  return name == "Al - 35 Cu (wt %)" || name == "Al - 45 Cu (wt %)" ? "Al Cu" : "Al";
}

std::string className(int part) { return classNames(part, part)[0]; }

TEST(AlAlloysFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Aluminium alloy data I and II, zDefineAlAlloysP00 to P27 loaded together:
// 55 entries of the list box, 43 materials and 12 separators, as the rows of
// the table add up.
TEST(AlAlloysFamily, TheFirstTwentyEightClassesTogether) {
  const Grades together(0, 27, 500, 55);
  long entries = 0, separators = 0;
  for (const FamilyCountTable::ClassRow& c : LANDED)
    if (c.part <= 27) {
      entries += c.records;
      separators += c.separators;
    }
  EXPECT_EQ(55, entries);
  EXPECT_EQ(12, separators);
  ASSERT_EQ(together.start() + 55, together.end());
  int materials = 0, breaks = 0;
  for (int i = 0; i < 55; ++i) {
    const Material& r = together.record(i);
    (r.getFullName() == Material::BREAK_STRING ? breaks : materials) += 1;
  }
  EXPECT_EQ(43, materials);
  EXPECT_EQ(12, breaks);
}

// The list box "Aluminum alloys" (5) is complete with every class from P00
// to the last, P83: 233 materials and 50 separators.
const FamilyCountTable::ListBoxTotals ALUMINIUM_BOX = {5, 83, 233, 50};

TEST(AlAlloysFamily, TheLastClassClosesTheListBox) {
  FamilyCountTable::expectListBoxClosedBy(FamilyCountTable::rowsOf(LANDED), className, ALUMINIUM_BOX);
}

// Aluminium alloy data III and IV, zDefineAlAlloysP28 to P83: 228 entries
// of the list box, 190 materials and 38 separators, as the rows of the
// table add up and as the loaded list box holds them after the 55 entries
// of P00 to P27.
TEST(AlAlloysFamily, TheClassesFromP28OnTogether) {
  long entries = 0, separators = 0;
  for (const FamilyCountTable::ClassRow& c : LANDED)
    if (c.part >= 28) {
      entries += c.records;
      separators += c.separators;
    }
  EXPECT_EQ(228, entries);
  EXPECT_EQ(38, separators);
  const MaterialDatabase& db = DataTest::wholeDatabase();
  const MaterialDatabase::ListBoxRange& box = db.listBoxes[ALUMINIUM_BOX.box];
  ASSERT_EQ(55 + 228, box.lastIndex - box.firstIndex + 1);
  int materials = 0, breaks = 0;
  for (long i = box.firstIndex + 55; i <= box.lastIndex; ++i) {
    (db.materials[(FXint)i].getFullName() == Material::BREAK_STRING ? breaks : materials) += 1;
  }
  EXPECT_EQ(190, materials);
  EXPECT_EQ(38, breaks);
}

TEST(AlAlloysFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, nullptr,
                                            [](const Material& r, bool) {
                                              const std::string name = str(r.getFullName());
                                              EXPECT_EQ(familyOf(name), str(r.getElementFamily())) << name;
                                            });
}

}  // namespace
