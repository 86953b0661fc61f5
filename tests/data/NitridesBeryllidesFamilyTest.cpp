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
    {0, 12, 4, 95, 1965},  // AlN to berkelium nitride
    {1, 25, 11, 82, -1},   // calcium to holmium
    {2, 29, 12, 87, -1},   // the alkali azides, lanthanum to scandium
    {3, 6, 1, 74, -1},     // the silicon nitrides and oxynitride
    {4, 30, 12, 107, -1},  // samarium to zirconium
    {5, 7, 0, 19, 1986},   // the SiAlONs
};

// The records without a composition: the aluminium scandium nitride films,
// whose data sets carry the film compositions, and beta SiAlON.
bool hasNoComposition(long uid) { return uid == 16134 || uid == 1988; }

std::string className(int part) { return classNames(part, part)[0]; }

TEST(NitridesBeryllidesFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Separators are tagged "N" (the cobalt, chromium, manganese and sodium
// groups' "C", as their classes write them); every material names its
// elements and has a composition but the two records named.
TEST(NitridesBeryllidesFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              if (separator) {
                                                const std::string tag = str(r.getElementFamily());
                                                EXPECT_TRUE(tag == "N" || tag == "C") << tag;
                                                return;
                                              }
                                              EXPECT_FALSE(str(r.getElementFamily()).empty());
                                              EXPECT_EQ(hasNoComposition(r.getUniqueID()),
                                                        str(r.getComposition()).empty())
                                                  << str(r.getFullName());
                                            });
}

}  // namespace
