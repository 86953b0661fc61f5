// The polyamide-imide, polyphthalamide, polyarylamide and PEBA data as a
// whole: every class the load order names is compiled in, and loaded in
// order they append 131 entries, 105 of them materials and 26 separators,
// each family to its own list box.  With the 135 entries of the third nylon
// subsystem they make the 266 entries and 215 materials of the two.
#include "data/SubsystemListBoxes.h"

TEST(PolyamideImidePpaParaPebaData, FillTheirListBoxes) {
  const SubsystemListBoxes::Totals t = SubsystemListBoxes::expectBoxesFilled({
      {22, "zDefinePolyamideImideP", 4, 14, 13},
      {23, "zDefinePolyphthalamidesP", 13, 60, 46},
      {26, "zDefinePolyarylamidesP", 4, 21, 20},
      {60, "zDefinePEBAsP", 8, 36, 26},
  });
  EXPECT_EQ(131, t.entries);
  EXPECT_EQ(105, t.materials);
}
