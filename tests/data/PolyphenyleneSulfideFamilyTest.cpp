// The polyphenylene sulfide classes: each appends its records in load order, materials and separators as counted here,
// and no further class of the family is registered without a row in this table; the loader files them in the list box
// "PPS (polyphenylene sulfide)" (64).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/FamilyCountTable.h"
#include "data/PolyphenyleneSulfideTestSupport.h"
#include "loader/MaterialDatabase.h"
#include "model/Material.h"

namespace {

using namespace PolyphenyleneSulfideTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
// clang-format off
const FamilyCountTable::ClassRow LANDED[] = {
    // The Celstran composites and the first Fortron compounds.
    {0, 3, 0, 29, 13386},
    {1, 4, 1, 70, -1},
    {2, 5, 1, 67, 13275},
    {3, 3, 0, 59, 13279},
    {4, 1, 0, 81, 13282},
    {5, 1, 0, 81, 13283},
    {6, 1, 0, 81, 13314},
    {7, 4, 0, 83, 13284},
    {8, 4, 1, 66, 13288},
    // The later Fortron compounds, Kyton P002CQ and the first Ryton grades.
    {9, 1, 0, 60, 13291},
    {10, 1, 0, 60, 13292},
    {11, 5, 1, 79, 13296},
    {12, 1, 0, 25, 13297},
    {13, 1, 0, 57, 13298},
    {14, 7, 1, 84, 13299},
    {15, 4, 0, 77, 13305},
    {16, 4, 1, 78, 13309},
    {17, 7, 2, 104, 13312},
    {18, 9, 1, 106, 12319},
    {19, 8, 1, 91, 12850},

    // P20 and later
    // The Ryton grades.
    {20, 4, 0, 109, 12315},
    {21, 4, 0, 108, 12322},
    {22, 4, 0, 94, 12326},
    {23, 4, 0, 66, 12330},
    {24, 4, 1, 93, -1},
    {25, 5, 0, 107, 12335},
    {26, 6, 1, 113, 12858},
    {27, 4, 0, 76, 12341},
    // The last classes: Ryton XK2340 and Xencor PPS LGF-3045, each after a separator.
    {28, 4, 2, 38, -1},
};
// clang-format on

std::string className(int part) { return classNames(part, part)[0]; }

TEST(PolyphenyleneSulfideFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Every record is tagged "C"; a separator carries nothing else.  A grade
// is a PPS of no molecular weight, of a filler content from 0 to 100 wt %
// (or not given, -1), its glass transition, where one is given, between 80
// and 100 C and its melting point, where one is given, between 270 and 290 C.
TEST(PolyphenyleneSulfideFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              EXPECT_EQ("C", str(r.getElementFamily()));
                                              if (separator) return;
                                              EXPECT_EQ(PPS_TYPE, (int)r.getGenericPolymerType());
                                              EXPECT_EQ(0.0, r.getMolecularWeight());
                                              const double filler = r.getFillerContentWtPct();
                                              if (filler != Material::UNDEFINED_FILLER_CONTENT_WT_PCT) {
                                                EXPECT_GE(filler, 0.0);
                                                EXPECT_LE(filler, 100.0);
                                              }
                                              if (r.getTg() > 0) {
                                                EXPECT_GE(r.getTg(), TempConversion::convertCtoK(80));
                                                EXPECT_LE(r.getTg(), TempConversion::convertCtoK(100));
                                              }
                                              if (r.getTmp() > 0) {
                                                EXPECT_GE(r.getTmp(), TempConversion::convertCtoK(270));
                                                EXPECT_LE(r.getTmp(), TempConversion::convertCtoK(290));
                                              }
                                            });
}

// The list box "PPS (polyphenylene sulfide)" (64) is complete with every
// class from P00 to the last, P28: 99 materials and 14 separators.
const FamilyCountTable::ListBoxTotals PPS_BOX = {64, 28, 99, 14};

// With a row for every class up to the last, the table proves the list box
// closed: the rows count the whole box, the loaded box holds what they count
// and no class follows the last.
TEST(PolyphenyleneSulfideFamily, TheLastClassClosesTheListBox) {
  FamilyCountTable::expectListBoxClosedBy(FamilyCountTable::rowsOf(LANDED), className, PPS_BOX);
}

// The Ryton grades and the last two, zDefinePolyphenyleneSulfideP20 to
// P28: the last 39 entries of the list box, 35 materials and 4 separators
// with 804 data sets, as the rows of the table add up and as the loaded
// list box holds them, from Ryton R-4XT to Xencor PPS LGF-3045.
TEST(PolyphenyleneSulfideFamily, TheClassesFromP20OnTogether) {
  long entries = 0, separators = 0;
  int sets = 0;
  for (const FamilyCountTable::ClassRow& c : LANDED)
    if (c.part >= 20) {
      entries += c.records;
      separators += c.separators;
      sets += c.dataSets;
    }
  EXPECT_EQ(39, entries);
  EXPECT_EQ(4, separators);
  EXPECT_EQ(804, sets);
  const MaterialDatabase& db = DataTest::wholeDatabase();
  const MaterialDatabase::ListBoxRange& box = db.listBoxes[PPS_BOX.box];
  ASSERT_GE(box.lastIndex - box.firstIndex + 1, 39);
  const long first = box.lastIndex - 38;
  int materials = 0, breaks = 0, loaded = 0;
  for (long i = first; i <= box.lastIndex; ++i) {
    const Material& m = db.materials[(FXint)i];
    (m.getFullName() == Material::BREAK_STRING ? breaks : materials) += 1;
    loaded += DataTest::countDataSets(m);
  }
  EXPECT_EQ(35, materials);
  EXPECT_EQ(4, breaks);
  EXPECT_EQ(804, loaded);
  EXPECT_EQ(12315, db.materials[(FXint)first].getUniqueID());
  EXPECT_EQ(12910, db.materials[(FXint)box.lastIndex].getUniqueID());
}

}  // namespace
