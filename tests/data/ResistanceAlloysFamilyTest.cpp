// The resistance alloy classes landed so far: each appends its records in
// load order, materials and separators as counted here, and no further class
// of the family is registered without a row in this table; the loader files
// them in the list box "Resistance alloys" (76).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/FamilyCountTable.h"
#include "data/ResistanceAlloysTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ResistanceAlloysTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
// clang-format off
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 9, 2, 91, 2388},
    {1, 12, 1, 77, 2394},
    {2, 15, 2, 110, 2402},
    {3, 8, 1, 89, 2413},
    {4, 10, 2, 98, 2420},
    {5, 14, 2, 88, 2430},
};
// clang-format on

// The list box "Resistance alloys" (76) is complete with every class from
// P00 to the last, P05: 58 materials and 10 separators (7 and 2, 11 and 1,
// 13 and 2, 7 and 1, 8 and 2, 12 and 2).
const FamilyCountTable::ListBoxTotals RESISTANCE_BOX = {76, 5, 58, 10};

std::string className(int part) { return classNames(part, part)[0]; }

TEST(ResistanceAlloysFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

TEST(ResistanceAlloysFamily, TheLastClassClosesTheListBox) {
  FamilyCountTable::expectListBoxClosedBy(FamilyCountTable::rowsOf(LANDED), className, RESISTANCE_BOX);
}

// Each class's own test holds its records' identity; here the classes load
// together, one after the other, every material with its element family.
TEST(ResistanceAlloysFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              // The molybdenum disilicide elements have no element family.
                                              const long id = r.getUniqueID();
                                              if (!separator && (id < 2432 || id > 2437)) {
                                                EXPECT_FALSE(str(r.getElementFamily()).empty()) << str(r.getFullName());
                                              }
                                            });
}

}  // namespace
