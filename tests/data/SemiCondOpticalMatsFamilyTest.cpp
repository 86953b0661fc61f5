// The semiconductor and optical material classes: each appends its records
// in load order, materials and separators as counted here, and no further
// class of the family is registered without a row in this table.
#include <gtest/gtest.h>

#include <string>

#include "data/FamilyCountTable.h"
#include "data/SemiCondOpticalMatsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace SemiCondOpticalMatsTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
// clang-format off
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 5, 0, 127, 3424},
    {1, 18, 1, 79, 18740},
    {2, 17, 3, 108, 2569},
    {3, 12, 1, 84, 15898},
    {4, 11, 1, 89, 15397},
    {5, 9, 1, 124, 5873},
    {6, 12, 0, 92, 2562},
    {7, 19, 1, 95, 2529},
    {8, 17, 1, 119, -1},
    {9, 21, 0, 130, 15880},
    {10, 6, 0, 81, 16042},
    {11, 10, 1, 75, -1},
    {12, 16, 1, 118, 2570},
    {13, 28, 7, 116, -1},
    {14, 29, 3, 136, -1},
    {15, 15, 2, 61, 15674},
    {16, 22, 6, 124, -1},
    {17, 20, 5, 91, -1},
    {18, 7, 2, 61, 16097},
};
// clang-format on

// The list box "Semi/Superconductors && Optical materials" (70) is complete
// with P00 to P18: 258 materials and 36 separators.
const FamilyCountTable::ListBoxTotals SEMICOND_BOX = {70, 18, 258, 36};

std::string className(int part) { return classNames(part, part)[0]; }

TEST(SemiCondOpticalMatsFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

TEST(SemiCondOpticalMatsFamily, TheLastClassClosesTheListBox) {
  FamilyCountTable::expectListBoxClosedBy(FamilyCountTable::rowsOf(LANDED), className, SEMICOND_BOX);
}

// The last seven classes, P12 to P18, together: 137 records of which 26
// separators, and 707 data sets once the two-pass loops have stored their
// twins.
TEST(SemiCondOpticalMatsFamily, TheLastSevenClassesTogether) {
  long records = 0, separators = 0, sets = 0;
  for (const FamilyCountTable::ClassRow& c : LANDED) {
    if (c.part < 12) continue;
    records += c.records;
    separators += c.separators;
    sets += c.dataSets;
  }
  EXPECT_EQ(137, records);
  EXPECT_EQ(26, separators);
  EXPECT_EQ(707, sets);
}

// Each class's own test holds its records' identity; here the classes load
// together, one after the other.
TEST(SemiCondOpticalMatsFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights());
}

}  // namespace
