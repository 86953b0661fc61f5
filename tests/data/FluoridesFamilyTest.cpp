// The fluoride classes landed so far: each appends its records in load
// order, materials and separators as counted here, and no further class of
// the family is registered without a row in this table.
#include <gtest/gtest.h>

#include <string>

#include "data/FamilyCountTable.h"
#include "data/FluoridesTestSupport.h"
#include "model/Material.h"

namespace {

using namespace FluoridesTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 5, 1, 47, 2158},
};

std::string className(int part) { return classNames(part, part)[0]; }

TEST(FluoridesFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Every compound has its formula weight from the atomic weights; the
// separator is tagged "F".
TEST(FluoridesFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              if (separator) {
                                                EXPECT_EQ("F", str(r.getElementFamily()));
                                                return;
                                              }
                                              EXPECT_NE(std::string::npos, str(r.getComposition()).find("MW ="));
                                              EXPECT_GT(r.getMolecularWeight(), 50.0) << str(r.getFullName());
                                            });
}

}  // namespace
