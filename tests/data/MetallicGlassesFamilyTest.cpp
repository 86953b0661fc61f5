// The metallic glass classes landed so far: each appends its records in load
// order, materials and separators as counted here, every glass with an
// element family and a composition, and no further class of the family is
// registered without a row in this table.
#include <gtest/gtest.h>

#include <string>

#include "data/FamilyCountTable.h"
#include "data/MetallicGlassesTestSupport.h"
#include "model/Material.h"

namespace {

using namespace MetallicGlassesTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 22, 4, 92, 9394},
    {1, 5, 1, 25, 9391},
};

std::string className(int part) { return classNames(part, part)[0]; }

TEST(MetallicGlassesFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

TEST(MetallicGlassesFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              if (separator) return;
                                              EXPECT_FALSE(str(r.getElementFamily()).empty()) << str(r.getFullName());
                                              EXPECT_FALSE(str(r.getComposition()).empty()) << str(r.getFullName());
                                            });
}

}  // namespace
