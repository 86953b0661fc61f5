// The magnetic alloy classes: each appends its records in load order,
// materials and separators as counted here, every material with an element
// family and a composition (but those whose source gives none), no further
// class of the family is registered without a row in this table, and the
// whole family fills the list box "Magnetic alloys & Electrical steels".
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/FamilyCountTable.h"
#include "data/MagneticAlloysTestSupport.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace {

using namespace MagneticAlloysTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 4, 1, 145, 1633},   {1, 2, 0, 101, 16213}, {2, 5, 0, 153, 1637},  {3, 3, 0, 93, 1641},   {4, 4, 1, 71, -1},
    {5, 3, 0, 152, 1646},   {6, 2, 1, 68, -1},     {7, 2, 0, 83, 14934},  {8, 4, 0, 73, 14937},  {9, 3, 0, 97, 14942},
    {10, 2, 0, 108, 14935}, {11, 7, 1, 42, -1},    {12, 4, 1, 62, -1},    {13, 2, 0, 86, 14952}, {14, 8, 2, 101, -1},
    {15, 6, 1, 132, 3113},  {16, 8, 0, 115, 1653}, {17, 3, 1, 62, 3108},  {18, 1, 0, 28, 10264}, {19, 1, 0, 62, 10265},
    {20, 2, 1, 32, -1},     {21, 3, 1, 67, 10267}, {22, 5, 1, 84, 10273}, {23, 4, 1, 66, 10270}, {24, 6, 1, 78, 10276},
    {25, 9, 2, 84, 10281},  {26, 4, 1, 168, -1},  {27, 3, 0, 168, 16172}, {28, 3, 0, 168, 16175},
    {29, 3, 0, 168, 16178}, {30, 1, 0, 56, 16181},
};

// The materials whose source gives no composition.
const std::set<long> WITHOUT_COMPOSITION = {14936, 14937, 14939, 14940, 14941, 10289, 10264, 10272, 10273, 10274,
                                            10268, 10270, 10271, 10275, 10276, 10277, 10278, 10279, 10280, 10281,
                                            10282, 10283, 10284, 10285, 10286, 10287, 16169, 16170, 16171,
                                            16172, 16173, 16174, 16175, 16176, 16177,
                                            16178, 16179, 16180, 16181};

std::string className(int part) { return classNames(part, part)[0]; }

TEST(MagneticAlloysFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

TEST(MagneticAlloysFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className,
                                            ElementTest::atomicWeights(), [](const Material& r, bool separator) {
                                              if (separator) return;
                                              EXPECT_FALSE(str(r.getElementFamily()).empty()) << str(r.getFullName());
                                              EXPECT_NE(WITHOUT_COMPOSITION.count(r.getUniqueID()) > 0,
                                                        !str(r.getComposition()).empty())
                                                  << str(r.getFullName());
                                            });
}

// The whole family, P00 to P30, fills list box 78 in the loaded database:
// 117 entries, 17 of them separators, so 100 materials, from the family's
// first record to NO35-1750H, the last.
TEST(MagneticAlloysFamily, TheFamilyFillsTheMagneticAlloysListBox) {
  constexpr int MAGNETIC_ALLOYS_BOX = 78;
  const MaterialDatabase& db = DataTest::wholeDatabase();
  const MaterialDatabase::ListBoxRange& box = db.listBoxes[MAGNETIC_ALLOYS_BOX];
  int records = 0, separators = 0;
  for (const FamilyCountTable::ClassRow& c : LANDED) {
    records += c.records;
    separators += c.separators;
  }
  EXPECT_EQ(117, records);
  EXPECT_EQ(17, separators);
  ASSERT_EQ(records, box.lastIndex - box.firstIndex + 1);
  EXPECT_EQ(100, box.count);
  EXPECT_EQ(LANDED[0].firstId, db.materials[(FXint)box.firstIndex].getUniqueID());
  EXPECT_EQ(16181, db.materials[(FXint)box.lastIndex].getUniqueID());
  EXPECT_EQ("Tata NO35-1750H electrical steel", str(db.materials[(FXint)box.lastIndex].getFullName()));
  for (long i = box.firstIndex; i <= box.lastIndex; ++i)
    EXPECT_EQ(MAGNETIC_ALLOYS_BOX, db.materials[(FXint)i].getListBoxIndex()) << i;
}

}  // namespace
