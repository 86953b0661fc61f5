// The thermostatic bimetal classes: each appends its records in load
// order, materials and separators as counted here, and no further class of
// the family is registered without a row in this table; the loader files
// them in the list box "Bimetal alloys" (77), which the one class fills.
#include <gtest/gtest.h>

#include <string>

#include "data/BimetalsAlloysTestSupport.h"
#include "data/FamilyCountTable.h"
#include "model/Material.h"

namespace {

using namespace BimetalsAlloysTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
// clang-format off
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 30, 1, 145, 11918},
};
// clang-format on

// The list box "Bimetal alloys" (77) is complete with its one class, P00:
// 29 materials and 1 separator.
const FamilyCountTable::ListBoxTotals BIMETAL_BOX = {77, 0, 29, 1};

std::string className(int part) { return classNames(part, part)[0]; }

TEST(BimetalsAlloysFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

TEST(BimetalsAlloysFamily, TheLastClassClosesTheListBox) {
  FamilyCountTable::expectListBoxClosedBy(FamilyCountTable::rowsOf(LANDED), className, BIMETAL_BOX);
}

// The bimetals have no element family, the separator alone has one.
TEST(BimetalsAlloysFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(
      FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(), [](const Material& r, bool separator) {
        EXPECT_EQ(separator, !str(r.getElementFamily()).empty()) << str(r.getFullName());
        EXPECT_EQ("", str(r.getComposition())) << str(r.getFullName());
      });
}

}  // namespace
