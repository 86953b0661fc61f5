// The fixed load order of the data-definition classes.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "loader/LoadOrder.h"
#include "data/DataClassRegistry.h"

namespace {

// Flattens the families into one list, parts counted from firstPart up to and including lastPart,
// so a name's index is its place in the load order; names[40] and names[41] below rely on that.
std::vector<std::string> allClassNames() {
  int n = 0;
  const LoadOrderFamily* families = LoadOrder::families(n);
  std::vector<std::string> names;
  // One buffer serves every name: push_back copies it into a std::string before the next className
  // call overwrites it.
  char name[LoadOrder::MAX_CLASS_NAME];
  for (int f = 0; f < n; ++f)
    for (int part = families[f].firstPart; part <= families[f].lastPart; ++part) {
      LoadOrder::className(families[f], part, name);
      names.push_back(name);
    }
  return names;
}

TEST(LoadOrder, HundredBlocksOneForEachDatabaseListBox) {
  int n = 0;
  const LoadOrderFamily* families = LoadOrder::families(n);
  std::vector<int> blocks;
  // A block starts where the list box differs from the previous family's, so neighbouring families
  // of one box count once. The f == 0 test keeps families[-1] from being read.
  for (int f = 0; f < n; ++f)
    if (f == 0 || families[f].listBoxId != families[f - 1].listBoxId)
      blocks.push_back(families[f].listBoxId);
  ASSERT_EQ((int)blocks.size(), LoadOrder::NUM_BLOCKS);
  // A box whose families were split by another box's would appear twice in blocks and make this
  // set smaller. A hundred distinct IDs from 0 to 99 leave no gap.
  std::set<int> distinct(blocks.begin(), blocks.end());
  EXPECT_EQ(distinct.size(), 100u);
  EXPECT_EQ(*distinct.begin(), 0);
  EXPECT_EQ(*distinct.rbegin(), 99);
  EXPECT_EQ(blocks.front(), 0);   // the elements come first
  EXPECT_EQ(blocks[67], 4);       // "Controlled expansion alloys" is filled 68th
  EXPECT_EQ(blocks.back(), 99);   // "Mold materials" last
  for (int f = 0; f < n; ++f) EXPECT_LE(families[f].firstPart, families[f].lastPart);
}

TEST(LoadOrder, ClassNamesAreUniqueAndPaddedToTheirFamilyWidth) {
  std::vector<std::string> names = allClassNames();
  EXPECT_EQ((int)names.size(), LoadOrder::NUM_CLASSES);
  std::set<std::string> distinct(names.begin(), names.end());
  EXPECT_EQ(distinct.size(), names.size());
  EXPECT_EQ(names.front(), "zDefineElementsP00");
  EXPECT_EQ(names[40], "zDefineElementsP40");
  // Parts P00 to P40 make 41 element names, so index 41 is the first iron alloy part, padded to
  // three digits.
  EXPECT_EQ(names[41], "zDefineFeAlloysP000");
  EXPECT_EQ(names.back(), "zDefineMoldMatsP00");
  for (const char* expected : {"zDefineFeAlloysP012", "zDefine2SaltMixP353", "zDefineGlassesP249",
                               "zDefinePolycarbonatesP147", "zDefineOrganicsHydrocarbonsP095",
                               "zDefinePEEKsP13", "zDefine3SaltMixP12"})
    EXPECT_EQ(distinct.count(expected), 1u) << expected;
}

TEST(LoadOrder, EveryRegisteredClassIsInTheOrderOnce) {
  std::vector<std::string> names = allClassNames();
  std::map<std::string, int> inOrder;
  for (const std::string& n : names) ++inOrder[n];
  int count = 0;
  const DataClassRegistry::Entry* entries = DataClassRegistry::entries(count);
  std::map<std::string, int> registered;
  for (int k = 0; k < count; ++k) {
    // Must stop the test on null, since the name becomes a std::string key below.
    ASSERT_NE(entries[k].className, nullptr);
    EXPECT_NE(entries[k].assign, nullptr) << entries[k].className;
    ++registered[entries[k].className];
  }
  for (const auto& r : registered) {
    EXPECT_EQ(r.second, 1) << r.first << " is registered more than once";
    EXPECT_EQ(inOrder.count(r.first), 1u) << r.first << " is not in the load order";
  }
}

}  // namespace
