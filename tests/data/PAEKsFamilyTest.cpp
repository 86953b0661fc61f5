// The PAEK classes landed so far: each appends its records in load order,
// materials and separators as counted here, and no further class of the
// family is registered without a row in this table.
#include <gtest/gtest.h>

#include <string>

#include "data/FamilyCountTable.h"
#include "data/PAEKsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace PAEKsTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 3, 0, 74, 3153},
    {1, 3, 0, 81, 3168},
    {2, 5, 1, 77, -1},
    {3, 4, 1, 85, 3159},
    {4, 2, 0, 73, 3162},
    {5, 3, 1, 54, 3164},
    {6, 2, 0, 48, 3166},
};

std::string className(int part) { return classNames(part, part)[0]; }

TEST(PAEKsFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// The generic polymer type of the polyaryletherketones.
constexpr int PAEK_TYPE = 37;

// Every record is tagged "C"; a separator carries nothing else, and every
// material is a PAEK resin with its glass transition, a composition and no
// molecular weight.
TEST(PAEKsFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              EXPECT_EQ("C", str(r.getElementFamily()));
                                              if (separator) return;
                                              EXPECT_EQ(PAEK_TYPE, (int)r.getGenericPolymerType());
                                              EXPECT_FALSE(str(r.getComposition()).empty());
                                              EXPECT_GT(r.getTg(), 400.0);
                                              EXPECT_EQ(0.0, r.getMolecularWeight());
                                            });
}

}  // namespace
