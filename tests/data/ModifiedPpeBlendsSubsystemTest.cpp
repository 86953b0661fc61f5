// The modified polyphenylene ether blend data as a whole: every class the
// load order names for the m-PPE, PPE/PA, PPE/PP, PPE/TPE and PPE/PS list
// boxes (53 to 57) is compiled in, and loaded in that order the five
// families append 267 entries, 223 of them materials, each into its own box.
#include "data/SubsystemListBoxes.h"

TEST(ModifiedPpeBlendData, FillTheirFiveListBoxes) {
  const SubsystemListBoxes::Totals t = SubsystemListBoxes::expectBoxesFilled({{53, "zDefineMPPEsP", 8, 51, 38},
                                                                              {54, "zDefinePPE_PAsP", 9, 55, 41},
                                                                              {55, "zDefinePPE_PPsP", 2, 11, 11},
                                                                              {56, "zDefinePPE_TPEsP", 2, 19, 17},
                                                                              {57, "zDefinePPE_PSsP", 22, 131, 116}});
  EXPECT_EQ(267, t.entries);
  EXPECT_EQ(223, t.materials);
}
