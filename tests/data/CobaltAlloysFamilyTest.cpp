// The cobalt alloy classes: each appends its records in load
// order, materials and separators as counted here, and no further class of
// the family is registered without a row in this table.
#include <gtest/gtest.h>

#include <string>

#include "data/CobaltAlloysTestSupport.h"
#include "data/FamilyCountTable.h"
#include "model/Material.h"

namespace {

using namespace CobaltAlloysTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
// clang-format off
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 8, 0, 68, 14907},
    {1, 6, 2, 48, -1},
    {2, 1, 0, 520, 472},
    {3, 1, 0, 358, 473},
    {4, 2, 0, 22, 474},
    {5, 1, 0, 106, 475},
    {6, 9, 2, 94, -1},
    {7, 3, 1, 50, -1},
    {8, 1, 0, 92, 480},
    {9, 26, 5, 84, 482},
};
// clang-format on

// The list box "Cobalt alloys" (75) is complete with P00 to P09: 48
// materials and 10 separators.
const FamilyCountTable::ListBoxTotals COBALT_BOX = {75, 9, 48, 10};

std::string className(int part) { return classNames(part, part)[0]; }

TEST(CobaltAlloysFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

TEST(CobaltAlloysFamily, TheLastClassClosesTheListBox) {
  FamilyCountTable::expectListBoxClosedBy(FamilyCountTable::rowsOf(LANDED), className, COBALT_BOX);
}

// Each class's own test holds its records' identity; here the classes load
// together, one after the other.
TEST(CobaltAlloysFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights());
}

}  // namespace
