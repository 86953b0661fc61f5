// The copper alloy subsystems as a whole: zDefineCuAlloysP00 to P51, every
// class compiled in and loaded in order appending 233 entries to list box 3,
// 183 of them materials and 50 separators; and zDefineCuAlloysP72 to P80,
// appending 149 entries, 130 materials and 19 separators.
#include "data/CuAlloysTestSupport.h"
#include "data/SubsystemListBoxes.h"

TEST(CopperAlloyData, TheFirstTwoSubsystemsAppendTheirEntries) {
  const std::vector<std::string> classes = CuAlloysTest::classNames(0, 51);
  ASSERT_EQ(52u, classes.size());
  SubsystemListBoxes::expectClassesAppend(classes, 233, 183, 50);
}

TEST(CopperAlloyData, TheThirdSubsystemAppendsItsEntries) {
  const std::vector<std::string> classes = CuAlloysTest::classNames(72, 80);
  ASSERT_EQ(9u, classes.size());
  SubsystemListBoxes::expectClassesAppend(classes, 149, 130, 19);
}
