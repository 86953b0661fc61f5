// The diallyl phthalate classes landed so far: each appends its records in
// load order, materials and separators as counted here, and no further class
// of the family is registered without a row in this table.
#include <gtest/gtest.h>

#include <string>

#include "data/DiallylPhthalateTestSupport.h"
#include "data/FamilyCountTable.h"
#include "model/Material.h"

namespace {

using namespace DiallylPhthalateTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 10, 0, 80, 11551},
    {1, 6, 1, 40, -1},
};

std::string className(int part) { return classNames(part, part)[0]; }

TEST(DiallylPhthalateFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Every record is tagged "C"; a separator carries nothing else, and every
// material is a DAP molding compound with its filler loading and a
// composition without a molecular weight.
TEST(DiallylPhthalateFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              EXPECT_EQ("C", str(r.getElementFamily()));
                                              if (separator) return;
                                              EXPECT_EQ(10, (int)r.getGenericPolymerType());
                                              EXPECT_EQ(0u, str(r.getOtherNames()).find("DAP"));
                                              EXPECT_NE(std::string::npos, str(r.getComposition()).find("diallyl"));
                                              EXPECT_GT(r.getFillerContentWtPct(), 0.0);
                                              EXPECT_EQ(0.0, r.getMolecularWeight());
                                            });
}

}  // namespace
