// The first two copper alloy subsystems as a whole, zDefineCuAlloysP00 to
// P51: every class is compiled in, and loaded in order they append 233
// entries to list box 3, 183 of them materials and 50 separators.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CuAlloysTestSupport.h"
#include "model/Material.h"

TEST(CopperAlloyData, TheFirstTwoSubsystemsAppendTheirEntries) {
  const std::vector<std::string> classes = CuAlloysTest::classNames(0, 51);
  ASSERT_EQ(52u, classes.size());
  for (const std::string& c : classes) EXPECT_TRUE(DataTest::isRegistered(c.c_str())) << c;
  FXArray<Material> m;
  const long start = 50, end = DataTest::load(m, classes, start, start + 300, ElementTest::atomicWeights());
  int materials = 0, separators = 0;
  for (long i = start; i < end; ++i) {
    if (m[(FXint)i].getFullName() == Material::BREAK_STRING) ++separators;
    if (m[(FXint)i].getUniqueID() > 0) ++materials;
  }
  EXPECT_EQ(233, end - start);
  EXPECT_EQ(183, materials);
  EXPECT_EQ(50, separators);
}
