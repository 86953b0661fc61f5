// The solder, fusible alloy and magnetic alloy data together: every class
// the load order names for list boxes 67 and 78 is compiled in, and loaded
// in that order they append 501 entries, 430 of them materials, each family
// into its own list box.
#include "data/SubsystemListBoxes.h"

TEST(SolderAndMagneticAlloyData, FillTheirTwoListBoxes) {
  const SubsystemListBoxes::Totals t = SubsystemListBoxes::expectBoxesFilled(
      {{67, "zDefineSoldersEtcP", 21, 384, 330}, {78, "zDefineMagneticAlloysP", 31, 117, 100}});
  EXPECT_EQ(501, t.entries);
  EXPECT_EQ(430, t.materials);
}
