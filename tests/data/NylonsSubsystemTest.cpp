// The first two nylon subsystems as a whole, zDefineNylonsPolyamidesP00 to
// P58: every class is compiled in, and loaded in order they append 359
// entries to list box 21, 320 of them materials and 39 separators.
#include "data/NylonsTestSupport.h"
#include "data/SubsystemListBoxes.h"

TEST(NylonData, TheFirstTwoSubsystemsAppendTheirEntries) {
  const std::vector<std::string> classes = NylonsTest::classNames(0, 58);
  ASSERT_EQ(59u, classes.size());
  SubsystemListBoxes::expectClassesAppend(classes, 359, 320, 39);
}
