// The nitride and beryllide classes landed so far: each appends its records
// in load order, materials and separators as counted here, and no further
// class of the family is registered without a row in this table.
#include <gtest/gtest.h>

#include <string>

#include "data/FamilyCountTable.h"
#include "data/NitridesBeryllidesTestSupport.h"
#include "model/Material.h"

namespace {

using namespace NitridesBeryllidesTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 12, 4, 95, 1965}, {1, 25, 11, 82, -1}, {2, 29, 12, 87, -1}, {3, 6, 1, 74, -1}, {4, 30, 12, 107, -1},
};

// The aluminium scandium nitride films: their data sets carry the film
// compositions, the record none.
const long FILMS_WITHOUT_COMPOSITION = 16134;

std::string className(int part) { return classNames(part, part)[0]; }

TEST(NitridesBeryllidesFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Separators are tagged "N" (the cobalt, chromium, manganese and sodium
// groups' "C", as their classes write them); every material names its
// elements and has a composition but the film record.
TEST(NitridesBeryllidesFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              if (separator) {
                                                const std::string tag = str(r.getElementFamily());
                                                EXPECT_TRUE(tag == "N" || tag == "C") << tag;
                                                return;
                                              }
                                              EXPECT_FALSE(str(r.getElementFamily()).empty());
                                              EXPECT_EQ(r.getUniqueID() == FILMS_WITHOUT_COMPOSITION,
                                                        str(r.getComposition()).empty())
                                                  << str(r.getFullName());
                                            });
}

}  // namespace
