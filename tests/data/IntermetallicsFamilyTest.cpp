// The intermetallic compound classes landed so far: each appends its
// records in load order, materials and separators as counted here, and no
// further class of the family is registered without a row in this table.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "data/FamilyCountTable.h"
#include "data/IntermetallicsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace IntermetallicsTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1: the class opens with a separator).
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 15, 0, 65, 1549},
    {1, 8, 1, 64, 1558},
    {2, 8, 0, 63, 1564},
    {3, 16, 3, 75, 1572},
    {4, 27, 2, 140, 1582},
    {5, 23, 1, 138, 15711},
    {6, 25, 4, 109, -1},
    {7, 30, 6, 85, 1612},
    {8, 18, 6, 64, -1},
};

std::string className(int part) { return classNames(part, part)[0]; }

TEST(IntermetallicsFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// A separator has no unique ID and no data (some classes give it the
// element family of the group it opens); every compound names its elements
// as its family, has a composition and has data.
TEST(IntermetallicsFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              if (!separator) {
                                                EXPECT_FALSE(r.getElementFamily().empty()) << str(r.getFullName());
                                                EXPECT_FALSE(r.getComposition().empty()) << str(r.getFullName());
                                              }
                                            });
}

// The nine classes together: 170 records from Al3Ni (1549) to the
// Dy(Fe1-xAlx)2 series (16563), whose 147 compounds bear distinct names;
// 1598 and 1620 are no compound's ID.
TEST(IntermetallicsFamily, TheNineClassesHold147DistinctCompounds) {
  const Compounds all(0, 8, 25, 170);
  ASSERT_EQ(all.start() + 170, all.end());
  EXPECT_EQ(1549, all.record(0).getUniqueID());
  EXPECT_EQ(16563, all.record(169).getUniqueID());
  std::set<std::string> names;
  for (int i = 0; i < all.records(); ++i) {
    const Material& m = all.record(i);
    EXPECT_NE(1598, m.getUniqueID());
    EXPECT_NE(1620, m.getUniqueID());
    if (m.getUniqueID() != -1) {
      EXPECT_TRUE(names.insert(str(m.getFullName())).second) << str(m.getFullName()) << " twice";
    }
  }
  EXPECT_EQ(147u, names.size());
}

}  // namespace
