// The high-entropy and equiatomic alloy classes landed so far: each appends
// its records in load order, materials and separators as counted here, and
// no further class of the family is registered without a row in this table.
#include <string>

#include <gtest/gtest.h>

#include "data/FamilyCountTable.h"
#include "data/HighEntropyAlloysTestSupport.h"
#include "model/Material.h"

namespace {

using namespace HighEntropyAlloysTest;

// Class part, records, of which separators, data sets (not counted here),
// and the first record's unique ID (-1: the class opens with a separator).
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 9, 1, -1, 12280},
    {1, 12, 2, -1, -1},
    {2, 12, 3, -1, -1},
    {3, 11, 1, -1, -1},
    {4, 13, 2, -1, -1},
    {5, 5, 2, -1, -1},
};

std::string className(int part) { return classNames(part, part)[0]; }

TEST(HighEntropyAlloysFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
  // The six classes of the family: 62 records, 11 of them separators.
  long records = 0, separators = 0;
  for (const FamilyCountTable::ClassRow& c : LANDED) {
    records += c.records;
    separators += c.separators;
  }
  EXPECT_EQ(6u, sizeof LANDED / sizeof LANDED[0]);
  EXPECT_EQ(62, records);
  EXPECT_EQ(11, separators);
}

// A separator has no unique ID and no data (some classes give it the
// element family of the group it opens); every alloy names its elements as
// its family and has data.
TEST(HighEntropyAlloysFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              if (!separator) {
                                                EXPECT_FALSE(r.getElementFamily().empty()) << str(r.getFullName());
                                              }
                                            });
}

}  // namespace
