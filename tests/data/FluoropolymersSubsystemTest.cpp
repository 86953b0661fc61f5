// The fluoropolymer data as a whole: every class the load order names for
// the PVF/PVDF/PVC, ECTFE and fluorocarbon list boxes (30, 50, 51) is
// compiled in, and loaded in that order the three families append 100
// entries, 80 of them materials; with the third acetal subsystem (224
// entries, 189 materials) that makes 324 entries and 269 materials.
#include "data/SubsystemListBoxes.h"

TEST(FluoropolymerData, FillTheirThreeListBoxes) {
  const SubsystemListBoxes::Totals t =
      SubsystemListBoxes::expectBoxesFilled({{30, "zDefinePVDFsP", 11, 51, 45},
                                             {50, "zDefineECTFEsP", 4, 24, 16},
                                             {51, "zDefineFluoropolymersP", 7, 25, 19}});
  EXPECT_EQ(100, t.entries);
  EXPECT_EQ(80, t.materials);
}
