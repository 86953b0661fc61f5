// The carbide classes landed so far: each appends its records in load order,
// materials and separators as counted here, and no further class of the
// family is registered without a row in this table.
#include <string>

#include <gtest/gtest.h>

#include "data/CarbidesTestSupport.h"
#include "data/FamilyCountTable.h"
#include "model/Material.h"

namespace {

using namespace CarbidesTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 28, 10, 108, 181},
    {1, 17, 6, 113, -1},
    {2, 18, 6, 102, 192},
    {3, 7, 3, 91, -1},
    {4, 9, 3, 94, 205},
    {5, 10, 3, 68, -1},
    {6, 8, 1, 48, 218},
};

std::string className(int part) { return classNames(part, part)[0]; }

TEST(CarbidesFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Every separator is a bare divider tagged "C" (or, in the tungsten group,
// "W C"); every material has a unique ID of its own, a composition with its
// molecular weight, and data.  The solid solution Ti3Si0.5Al0.5C2 (218)
// alone is described by its atom fractions, without a molecular weight.
TEST(CarbidesFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              const std::string family = str(r.getElementFamily());
                                              if (separator) {
                                                EXPECT_TRUE(family == "C" || family == "W C") << family;
                                              } else if (r.getUniqueID() == 218) {
                                                EXPECT_EQ(std::string::npos, str(r.getComposition()).find("MW ="));
                                                EXPECT_EQ(0.0, r.getMolecularWeight());
                                              } else {
                                                EXPECT_FALSE(family.empty()) << str(r.getFullName());
                                                EXPECT_NE(std::string::npos, str(r.getComposition()).find("MW ="))
                                                    << str(r.getFullName());
                                                EXPECT_GT(r.getMolecularWeight(), 1.0) << str(r.getFullName());
                                              }
                                            });
}

}  // namespace
