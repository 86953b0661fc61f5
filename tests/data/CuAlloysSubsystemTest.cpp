// The first two copper alloy subsystems as a whole, zDefineCuAlloysP00 to
// P51: every class is compiled in, and loaded in order they append 233
// entries to list box 3, 183 of them materials and 50 separators.
#include "data/CuAlloysTestSupport.h"
#include "data/SubsystemListBoxes.h"

TEST(CopperAlloyData, TheFirstTwoSubsystemsAppendTheirEntries) {
  const std::vector<std::string> classes = CuAlloysTest::classNames(0, 51);
  ASSERT_EQ(52u, classes.size());
  SubsystemListBoxes::expectClassesAppend(classes, 233, 183, 50);
}
