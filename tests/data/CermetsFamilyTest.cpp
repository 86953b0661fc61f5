// The cermet classes landed so far: each appends its records in load order,
// materials and separators as counted here, and no further class of the
// family is registered without a row in this table.
#include <gtest/gtest.h>

#include <string>

#include "data/CermetsTestSupport.h"
#include "data/FamilyCountTable.h"
#include "model/Material.h"

namespace {

using namespace CermetsTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 9, 0, 132, 449},
    {1, 20, 3, 98, 456},
};

std::string className(int part) { return classNames(part, part)[0]; }

TEST(CermetsFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Every material names its phases in a literal composition without a
// molecular weight, so its own stays 0; a separator is tagged "Fe" or, the
// first of the cermets proper, not at all.
TEST(CermetsFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              const std::string family = str(r.getElementFamily());
                                              if (separator) {
                                                EXPECT_TRUE(family.empty() || family == "Fe") << family;
                                                return;
                                              }
                                              EXPECT_FALSE(family.empty()) << str(r.getFullName());
                                              EXPECT_EQ(std::string::npos, str(r.getComposition()).find("MW ="));
                                              EXPECT_EQ(0.0, r.getMolecularWeight());
                                            });
}

}  // namespace
