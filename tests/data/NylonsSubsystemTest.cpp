// The nylon subsystems as a whole.  The first two, zDefineNylonsPolyamidesP00
// to P58: every class is compiled in, and loaded in order they append 359
// entries to list box 21, 320 of them materials and 39 separators.
#include "data/NylonsTestSupport.h"
#include "data/SubsystemListBoxes.h"

TEST(NylonData, TheFirstTwoSubsystemsAppendTheirEntries) {
  const std::vector<std::string> classes = NylonsTest::classNames(0, 58);
  ASSERT_EQ(59u, classes.size());
  SubsystemListBoxes::expectClassesAppend(classes, 359, 320, 39);
}

// The third, zDefineNylonsPolyamidesP59 to P88, which closes the family: 135
// entries, 110 materials and 25 separators (with the 131 entries of the
// polyamide-imide, polyphthalamide, polyarylamide and PEBA classes that
// follow, 105 materials and 26 separators, the 266 entries, 215 materials and
// 51 separators of the two together).
TEST(NylonData, TheThirdSubsystemAppendsItsEntries) {
  const std::vector<std::string> classes = NylonsTest::classNames(59, 88);
  ASSERT_EQ(30u, classes.size());
  SubsystemListBoxes::expectClassesAppend(classes, 135, 110, 25);
}

// With it the whole list box 21 stands: the 89 classes of the load order
// append 494 entries, 430 of them materials.
TEST(NylonData, TheNylonListBoxIsComplete) {
  const SubsystemListBoxes::Totals t =
      SubsystemListBoxes::expectBoxesFilled({{21, "zDefineNylonsPolyamidesP", 89, 494, 430}});
  EXPECT_EQ(494, t.entries);
}
