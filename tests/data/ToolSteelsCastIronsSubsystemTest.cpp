// The tool steel and cast iron data as a whole: every class the load order
// names is compiled in, and loaded in order they append 460 entries, 406 of
// them materials: the tool steels to list box 14, the cast irons to list
// box 97.
#include "data/SubsystemListBoxes.h"

TEST(ToolSteelCastIronData, FillTheirListBoxes) {
  const SubsystemListBoxes::Totals t = SubsystemListBoxes::expectBoxesFilled({
      {14, "zDefineToolSteelsP", 29, 256, 219},
      {97, "zDefineCastIronsP", 20, 204, 187},
  });
  EXPECT_EQ(460, t.entries);
  EXPECT_EQ(406, t.materials);
}
