// The polyetherimide, PAEK and PEEK data as a whole: every class the load
// order names is compiled in, and loaded in order they append 212 entries,
// 175 of them materials: the polyetherimides to list box 25, the PAEKs and
// PEEKs together to list box 61.
#include "data/SubsystemListBoxes.h"

TEST(PolyetherimidePaekPeekData, FillTheirListBoxes) {
  const SubsystemListBoxes::Totals t = SubsystemListBoxes::expectBoxesFilled({
      {25, "zDefinePolyetherimidesP", 22, 109, 94},
      {61, "zDefinePAEKsP", 7, 22, 19},
      {61, "zDefinePEEKsP", 14, 81, 62},
  });
  EXPECT_EQ(212, t.entries);
  EXPECT_EQ(175, t.materials);
}
