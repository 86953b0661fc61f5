// The controlled-expansion alloy classes: each appends its
// records in load order, materials and separators as counted here, and no
// further class of the family is registered without a row in this table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ControlledExpansionAlloysTestSupport.h"
#include "data/FamilyCountTable.h"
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

// The list box "Controlled expansion alloys" (4) is complete with every
// class from P00 to the last, P07: 36 materials and 5 separators.
const FamilyCountTable::ListBoxTotals CONTROLLED_EXPANSION_BOX = {4, 7, 36, 5};

std::string className(int part) { return classNames(part, part)[0]; }

TEST(ControlledExpansionAlloysFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

TEST(ControlledExpansionAlloysFamily, TheLastClassClosesTheListBox) {
  FamilyCountTable::expectListBoxClosedBy(FamilyCountTable::rowsOf(LANDED), className, CONTROLLED_EXPANSION_BOX);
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
