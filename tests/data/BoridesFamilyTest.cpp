// The boride classes landed so far: each appends its records in load order,
// materials and separators as counted here, and no further class of the
// family is registered without a row in this table.
#include <string>

#include <gtest/gtest.h>

#include "data/BoridesTestSupport.h"
#include "data/FamilyCountTable.h"
#include "model/Material.h"

namespace {

using namespace BoridesTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 30, 10, 96, 15819},
    {1, 13, 5, 65, -1},
    {2, 23, 7, 87, -1},
    {3, 26, 9, 131, -1},
    {4, 5, 1, 96, -1},
};

std::string className(int part) { return classNames(part, part)[0]; }

TEST(BoridesFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Every separator is a bare divider with a family tag, but for the one that
// sets the rhodium borides apart; every material has a unique ID of its own,
// a composition with its molecular weight, and data.
TEST(BoridesFamily, ClassesAppendTheirRecordsInLoadOrder) {
  int untagged = 0;
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, atomicWeights(),
                                            [&untagged](const Material& r, bool separator) {
                                              if (separator && str(r.getElementFamily()).empty()) {
                                                ++untagged;
                                              } else {
                                                EXPECT_FALSE(str(r.getElementFamily()).empty()) << str(r.getFullName());
                                              }
                                              if (!separator) {
                                                EXPECT_NE(std::string::npos, str(r.getComposition()).find("MW ="))
                                                    << str(r.getFullName());
                                                EXPECT_GT(r.getMolecularWeight(), 1.0) << str(r.getFullName());
                                              }
                                            });
  EXPECT_EQ(1, untagged);
}

}  // namespace
