// The refractory, intermetallic, high-entropy alloy and metallic glass data
// together: every class the load order names for list boxes 17, 18, 19 and
// 95 is compiled in, and loaded in that order they append 556 entries, 458
// of them materials, each of the four families into its own list box.
#include "data/SubsystemListBoxes.h"

TEST(RefractoryIntermetallicHighEntropyMetallicGlassData, FillTheirFourListBoxes) {
  const SubsystemListBoxes::Totals t =
      SubsystemListBoxes::expectBoxesFilled({{17, "zDefineIntermetallicsAlloysP", 9, 170, 147},
                                             {18, "zDefineRefractoryAlloysP", 26, 297, 238},
                                             {19, "zDefineHighEntropyEquiatomicAlloysP", 6, 62, 51},
                                             {95, "zDefineMetallicGlassesP", 2, 27, 22}});
  EXPECT_EQ(556, t.entries);
  EXPECT_EQ(458, t.materials);
}
