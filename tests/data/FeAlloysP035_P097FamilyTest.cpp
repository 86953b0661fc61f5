// The second and third iron and steel families together: the 63 classes
// zDefineFeAlloysP035 to P097, in load order, fill list box 1 behind the
// first family with 204 entries, 196 of them materials.
#include <gtest/gtest.h>

#include <set>

#include "data/FeAlloysTestSupport.h"

using namespace FeAlloysTest;

TEST(FeAlloysP035_P097, TogetherAppend204EntriesOf196Materials) {
  const std::vector<std::string> family = classNames(35, 97);
  ASSERT_EQ(family.size(), 63u);
  for (const std::string& c : family) ASSERT_TRUE(DataTest::isRegistered(c)) << c;
  FXArray<Material> m;
  const long start = 500, end = DataTest::load(m, family, start, start + 260);
  ASSERT_EQ(end, start + 204);
  int materials = 0, separators = 0;
  countEntries(m, start, end, materials, separators);
  std::set<long> ids;
  for (long i = start; i < end; ++i) {
    const long uid = m[(FXint)i].getUniqueID();
    if (uid > 0) {
      EXPECT_TRUE(ids.insert(uid).second) << "unique ID " << uid << " twice";
    }
  }
  EXPECT_EQ(materials, 196);
  EXPECT_EQ(separators, 8);
  EXPECT_EQ(m[(FXint)end].getUniqueID(), Material().getUniqueID());  // nothing written past the last entry
}
