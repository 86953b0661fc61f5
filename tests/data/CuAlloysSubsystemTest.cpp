// The copper alloy subsystems as a whole: zDefineCuAlloysP00 to P51, every
// class compiled in and loaded in order appending 233 entries to list box 3,
// 183 of them materials and 50 separators; zDefineCuAlloysP72 to P81,
// appending 173 entries, 152 materials and 21 separators; and the third
// subsystem whole, zDefineCuAlloysP52 to P81, its 300 entries, 253
// materials and 47 separators.
#include "data/CuAlloysTestSupport.h"
#include "data/SubsystemListBoxes.h"

TEST(CopperAlloyData, TheFirstTwoSubsystemsAppendTheirEntries) {
  const std::vector<std::string> classes = CuAlloysTest::classNames(0, 51);
  ASSERT_EQ(52u, classes.size());
  SubsystemListBoxes::expectClassesAppend(classes, 233, 183, 50);
}

TEST(CopperAlloyData, TheThirdSubsystemAppendsItsEntries) {
  const std::vector<std::string> last = CuAlloysTest::classNames(72, 81);
  ASSERT_EQ(10u, last.size());
  SubsystemListBoxes::expectClassesAppend(last, 173, 152, 21);
  const std::vector<std::string> classes = CuAlloysTest::classNames(52, 81);
  ASSERT_EQ(30u, classes.size());
  SubsystemListBoxes::expectClassesAppend(classes, 300, 253, 47);
}
