// The elastomer, thermoset polyurethane, diallyl phthalate, acrylic and
// epoxy data as a whole: every class the load order names is compiled in,
// and loaded in order they append 1,083 entries, 927 of them materials, to
// their five list boxes.
#include "data/SubsystemListBoxes.h"

TEST(ElastomerUrethaneAcrylicEpoxyData, FillTheirListBoxes) {
  const SubsystemListBoxes::Totals t = SubsystemListBoxes::expectBoxesFilled({
      {33, "zDefineThermosetPolyurethanesP", 13, 82, 66},
      {38, "zDefineElastomersP", 12, 232, 191},
      {39, "zDefineDiallylPhthalateP", 2, 16, 15},
      {40, "zDefineEpoxiesP", 49, 642, 558},
      {41, "zDefinePMMA_AcrylicsP", 11, 111, 97},
  });
  EXPECT_EQ(1083, t.entries);
  EXPECT_EQ(927, t.materials);
}
