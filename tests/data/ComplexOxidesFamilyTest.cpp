// The complex-oxide classes landed so far: each appends its records in load
// order, materials and separators as counted here, and no further class of
// the family is registered without a row in this table.
#include <gtest/gtest.h>

#include <string>

#include "data/ComplexOxidesTestSupport.h"
#include "data/FamilyCountTable.h"
#include "model/Material.h"

namespace {

using namespace ComplexOxidesTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 7, 1, 65, 15145},
    {1, 10, 1, 77, 488},
    {2, 21, 3, 115, 15163},
    {3, 15, 0, 54, 6248},
    {4, 27, 5, 105, 514},
    {5, 9, 2, 60, -1},
    {6, 10, 2, 59, 534},
    {7, 15, 1, 119, 15721},
    {8, 21, 3, 62, -1},
    {9, 13, 2, 78, -1},
    {10, 13, 0, 90, 570},
    {11, 10, 2, 53, -1},
    {12, 10, 1, 87, 589},
    {13, 27, 3, 91, 597},
    {14, 15, 2, 96, -1},
    {15, 29, 7, 103, -1},
    {16, 7, 2, 67, -1},
    {17, 11, 0, 78, 641},
    {18, 12, 2, 71, 9381},
    {19, 5, 1, 38, 659},
    {20, 22, 4, 99, -1},
    {21, 16, 3, 78, 671},
    {22, 5, 2, 8, -1},
    {23, 2, 1, 114, -1},
    {24, 33, 3, 99, 687},
    {25, 69, 7, 102, 16827},
    {26, 54, 5, 92, -1},
    {27, 48, 5, 64, -1},
    {28, 57, 3, 88, -1},
    {29, 61, 6, 96, -1},
    {30, 31, 4, 94, -1},
    {31, 81, 10, 74, 16406},
    {32, 54, 9, 57, 16477},
};

std::string className(int part) { return classNames(part, part)[0]; }

TEST(ComplexOxidesFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// With its last class landed the family holds its 718 materials and 102
// separators, P00 to P32 in one run.
TEST(ComplexOxidesFamily, TheFamilyIsComplete) {
  long records = 0, separators = 0;
  for (const FamilyCountTable::ClassRow& row : LANDED) {
    records += row.records;
    separators += row.separators;
  }
  EXPECT_EQ(33u, sizeof(LANDED) / sizeof(LANDED[0]));
  EXPECT_EQ(718, records - separators);
  EXPECT_EQ(102, separators);
}

// Every material names its elements; one without a composition has no
// molecular weight; a separator's family is oxygen, or (for the slag groups)
// a list of element symbols that holds it.
TEST(ComplexOxidesFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              const std::string family = str(r.getElementFamily());
                                              if (separator) {
                                                EXPECT_NE(std::string::npos, (" " + family + " ").find(" O "))
                                                    << family;
                                                EXPECT_EQ(std::string::npos, family.find("COMPLEX_OXIDES")) << family;
                                                return;
                                              }
                                              EXPECT_NE(std::string::npos, family.find('O')) << str(r.getFullName());
                                              if (str(r.getComposition()).empty()) {
                                                EXPECT_EQ(0.0, r.getMolecularWeight()) << str(r.getFullName());
                                              }
                                            });
}

}  // namespace
