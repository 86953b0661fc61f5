// The precious metal alloy classes landed so far: each appends its records
// in load order, materials and separators as counted here, and no further
// class of the family is registered without a row in this table; the
// loader files them in the list box "Precious metal && Rare earth alloys"
// (68).
#include <gtest/gtest.h>

#include <string>

#include "data/FamilyCountTable.h"
#include "data/PreciousMetalAlloysTestSupport.h"
#include "model/Material.h"

namespace {

using namespace PreciousMetalAlloysTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
// clang-format off
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 25, 2, 95, 9494},
    {1, 8, 0, 90, 15248},
    {2, 9, 0, 93, 9073},
    {3, 30, 5, 77, 15257},
    {4, 28, 1, 110, -1},
    {5, 35, 4, 139, -1},
    {6, 25, 2, 80, 15324},
    // P07 and later
    {7, 35, 2, 111, 15222},
    {8, 26, 0, 84, 9588},
    {9, 24, 1, 84, 9614},
    {10, 26, 2, 93, 16486},
    {11, 13, 1, 123, 9221},
    {12, 18, 0, 86, 15202},
    {13, 29, 5, 68, -1},
    {14, 27, 5, 86, 9210},
    {15, 17, 2, 86, 3377},
    {16, 21, 5, 114, -1},
};
// clang-format on

// The list box "Precious metal && Rare earth alloys" (68) is complete with
// every class from P00 to the last, P16: 359 materials and 37 separators
// (P00 to P06: 23 and 2, 8 and 0, 9 and 0, 25 and 5, 27 and 1, 31 and 4,
// 23 and 2; P07 to P16: 213 and 23).
const FamilyCountTable::ListBoxTotals PRECIOUS_BOX = {68, 16, 359, 37};

std::string className(int part) { return classNames(part, part)[0]; }

TEST(PreciousMetalAlloysFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

TEST(PreciousMetalAlloysFamily, TheLastClassClosesTheListBox) {
  FamilyCountTable::expectListBoxClosedBy(FamilyCountTable::rowsOf(LANDED), className, PRECIOUS_BOX);
}

// Each class's own test holds its records' identity; here the classes load
// together, one after the other, every material with its element family
// and a composition from the atomic weights.
TEST(PreciousMetalAlloysFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(
      FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(), [](const Material& r, bool separator) {
        if (separator) return;
        EXPECT_FALSE(str(r.getElementFamily()).empty()) << str(r.getFullName());
        EXPECT_EQ(std::string::npos, str(r.getComposition()).find("error")) << str(r.getFullName());
      });
}

}  // namespace
