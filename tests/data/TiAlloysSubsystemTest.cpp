// The titanium alloy data as a whole: every class the load order names for
// list box 7 is compiled in, and loaded in order they append 130 entries,
// 112 of them materials.
#include "data/SubsystemListBoxes.h"

TEST(TitaniumAlloyData, FillItsListBox) {
  const SubsystemListBoxes::Totals t = SubsystemListBoxes::expectBoxesFilled({{7, "zDefineTiAlloysP", 33, 130, 112}});
  EXPECT_EQ(130, t.entries);
  EXPECT_EQ(112, t.materials);
}
