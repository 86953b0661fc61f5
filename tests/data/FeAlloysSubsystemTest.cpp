// The fourth and fifth iron alloy and steel subsystems as a whole,
// zDefineFeAlloysP098 to P162: every class is compiled in, and loaded in
// order they append 343 entries to list box 1, 306 of them materials and 37
// separators.
#include "data/FeAlloysTestSupport.h"
#include "data/SubsystemListBoxes.h"

TEST(IronAlloyData, TheFourthAndFifthSubsystemsAppendTheirEntries) {
  const std::vector<std::string> classes = FeAlloysTest::classNames(98, 162);
  ASSERT_EQ(65u, classes.size());
  SubsystemListBoxes::expectClassesAppend(classes, 343, 306, 37);
}
