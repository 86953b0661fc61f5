// The simple and complex oxide data together: every class the load order
// names for list boxes 8 and 9 is compiled in, and loaded in that order they
// append 1,008 entries, 837 of them materials, each family into its own
// list box.
#include "data/SubsystemListBoxes.h"

TEST(OxideData, FillTheirTwoListBoxes) {
  const SubsystemListBoxes::Totals t = SubsystemListBoxes::expectBoxesFilled(
      {{8, "zDefineSimpleOxidesP", 22, 188, 119}, {9, "zDefineComplexOxidesP", 33, 820, 718}});
  EXPECT_EQ(1008, t.entries);
  EXPECT_EQ(837, t.materials);
}
