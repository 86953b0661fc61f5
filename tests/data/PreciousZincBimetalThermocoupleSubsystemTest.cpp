// The precious metal, zinc, bimetal and thermocouple alloy data as a whole:
// every class the load order names for the precious metal, bimetal,
// thermocouple and zinc alloy list boxes (68, 77, 69, 66) is compiled in,
// and loaded in that order the four families append 464 entries, 418 of
// them materials, each into its own box.
#include "data/SubsystemListBoxes.h"

TEST(PreciousZincBimetalThermocoupleData, FillTheirFourListBoxes) {
  const SubsystemListBoxes::Totals t =
      SubsystemListBoxes::expectBoxesFilled({{68, "zDefinePreciousMetalAlloysP", 17, 396, 359},
                                             {77, "zDefineBimetalsAlloysP", 1, 30, 29},
                                             {69, "zDefineThermocoupleAlloysP", 1, 10, 8},
                                             {66, "zDefineZnAlloysP", 7, 28, 22}});
  EXPECT_EQ(464, t.entries);
  EXPECT_EQ(418, t.materials);
}
