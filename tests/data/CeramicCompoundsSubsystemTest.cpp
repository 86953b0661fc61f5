// The electro-ceramic, carbide, cermet, fluoride, hydride, boride, silicide
// and nitride data together: every class the load order names for their
// eight list boxes is compiled in, and loaded family by family they append
// 694 entries, 499 of them materials, each family into its own list box.
#include "data/SubsystemListBoxes.h"

TEST(CeramicCompoundData, FillTheirEightListBoxes) {
  const SubsystemListBoxes::Totals t =
      SubsystemListBoxes::expectBoxesFilled({{90, "zDefineFuelCellBatteryElectroMatsP", 11, 236, 178},
                                             {10, "zDefineCarbidesP", 7, 97, 65},
                                             {13, "zDefineCermetsP", 2, 29, 26},
                                             {11, "zDefineFluoridesP", 1, 5, 4},
                                             {12, "zDefineHydridesP", 1, 21, 21},
                                             {93, "zDefineBoridesP", 5, 97, 65},
                                             {92, "zDefineSilicidesP", 8, 100, 71},
                                             {96, "zDefineNitridesBeryllidesP", 6, 109, 69}});
  EXPECT_EQ(694, t.entries);
  EXPECT_EQ(499, t.materials);
}
