// The silicide classes landed so far: each appends its records in load
// order, materials and separators as counted here, and no further class of
// the family is registered without a row in this table.
#include <gtest/gtest.h>

#include <string>

#include "data/FamilyCountTable.h"
#include "data/SilicidesTestSupport.h"
#include "model/Material.h"

namespace {

using namespace SilicidesTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 16, 5, 82, 2589}, {1, 15, 5, 77, 2597}, {2, 12, 2, 49, 2605}, {3, 7, 1, 71, -1},
    {4, 15, 4, 91, -1},   {5, 12, 5, 64, -1},   {6, 9, 3, 71, -1},    {7, 14, 4, 65, 2637},
};

std::string className(int part) { return classNames(part, part)[0]; }

TEST(SilicidesFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Separators are tagged "Si"; every material names its elements (all but
// cordierite, whose record sets no family) and has a composition.
TEST(SilicidesFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              if (separator) {
                                                EXPECT_EQ("Si", str(r.getElementFamily()));
                                                return;
                                              }
                                              EXPECT_NE(str(r.getElementFamily()).empty(), r.getUniqueID() != 2645)
                                                  << str(r.getFullName());
                                              EXPECT_FALSE(str(r.getComposition()).empty()) << str(r.getFullName());
                                            });
}

}  // namespace
