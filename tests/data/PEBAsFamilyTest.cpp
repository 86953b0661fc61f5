// The polyether block amide classes landed so far: each appends its records
// in load order, materials and separators as counted here, and no further
// class of the family is registered without a row in this table.
#include <gtest/gtest.h>

#include <string>

#include "data/FamilyCountTable.h"
#include "data/PEBAsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace PEBAsTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 5, 1, 72, 2092},
    {1, 5, 2, 62, 11749},
    {2, 1, 0, 62, 11750},
};

std::string className(int part) { return classNames(part, part)[0]; }

TEST(PEBAsFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Every record is tagged "C"; a separator carries nothing else, and every
// material is an unfilled polyether block amide with no molecular weight
// and its glass transition set.
TEST(PEBAsFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              EXPECT_EQ("C", str(r.getElementFamily()));
                                              if (separator) return;
                                              EXPECT_EQ(PEBA_TYPE, (int)r.getGenericPolymerType());
                                              EXPECT_GT(r.getTg(), 0.0);
                                              EXPECT_GT(r.getTmp(), r.getTg());
                                              EXPECT_EQ(0.0, r.getFillerContentWtPct());
                                              EXPECT_EQ(0.0, r.getMolecularWeight());
                                            });
}

}  // namespace
