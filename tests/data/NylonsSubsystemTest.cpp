// The first two nylon subsystems as a whole, zDefineNylonsPolyamidesP00 to
// P58: every class is compiled in, and loaded in order they append 359
// entries to list box 21, 320 of them materials and 39 separators.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/NylonsTestSupport.h"
#include "model/Material.h"

TEST(NylonData, TheFirstTwoSubsystemsAppendTheirEntries) {
  const std::vector<std::string> classes = NylonsTest::classNames(0, 58);
  ASSERT_EQ(59u, classes.size());
  for (const std::string& c : classes) EXPECT_TRUE(DataTest::isRegistered(c.c_str())) << c;
  FXArray<Material> m;
  const long start = 50, end = DataTest::load(m, classes, start, start + 400, NylonsTest::atomicWeights());
  int materials = 0, separators = 0;
  for (long i = start; i < end; ++i) {
    if (m[(FXint)i].getFullName() == Material::BREAK_STRING) ++separators;
    if (m[(FXint)i].getUniqueID() > 0) ++materials;
  }
  EXPECT_EQ(359, end - start);
  EXPECT_EQ(320, materials);
  EXPECT_EQ(39, separators);
}
