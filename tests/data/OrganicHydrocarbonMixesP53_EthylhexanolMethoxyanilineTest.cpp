// 2-Ethylhexanol and 3-methoxyaniline (zDefineOrganicHydrocarbonMixesP53,
// after the m-toluidine record): the identity, the eleven compositions from
// pure 3-methoxyaniline to pure 2-ethylhexanol under their labels and composition
// texts, each one's five curves with their ranges, notes and references,
// the values of the first mixture, the expansion each mixture's density
// gives, and the pure liquids on their shared curves.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicHydrocarbonMixesP52_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Series;
using namespace OrganicHydrocarbonMixesTest::EthylhexanolMethoxyaniline;

// The m-toluidine record and this one.
const WeightedClassRun& run() { return classRun(53, 40, 2); }

TEST(OrganicHydrocarbonMixesP53_EthylhexanolMethoxyaniline, TheRecordAndItsCounts) {
  const Material& m = run().record(1);
  expectIdentity(m, UID, "CC(C8H18O)CC - CC(C7H9NO)CC mixtures (2-ethylhexanol/3-methoxyaniline)",
                 "104-76-7 / 536-90-3", "203-234-3 / 208-651-4", "C H O N");
  expectRecordSets(m, COMPOSITIONS, FIVE);
}

// The labels show whole mol % (9.81/90.19 as 10/90, 74.58/25.42 as 75/25);
// pure 3-methoxyaniline (four elements) spans its shared bounds, 293 K to 313.16 K, pure
// 2-ethylhexanol's density and expansion 273 K to 373.16 K.
TEST(OrganicHydrocarbonMixesP53_EthylhexanolMethoxyaniline, LabelsCompositionTextsRangesNotesAndReferences) {
  EXPECT_EQ("10 CC(C8H18O)CC, 90 CC(C7H9NO)CC (mol %)", label(1));
  EXPECT_EQ("75 CC(C8H18O)CC, 25 CC(C7H9NO)CC (mol %)", label(8));
  EXPECT_EQ("85 CC(C8H18O)CC, 15 CC(C7H9NO)CC (mol %)", label(9));
  const auto compo = [](int o) { return str(run().at(UID, P::DENSITY, LIQUID, o).getComposition()); };
  EXPECT_NE(std::string::npos, compo(0).find(" O (wt %) or 38.89 C, 50 H, 5.56 N, 5.56 O (at %), MW = 123.1")) << compo(0);
  EXPECT_NE(std::string::npos, compo(10).find(" O (wt %) or 29.63 C, 66.67 H, 3.7 O (at %), MW = 130.2")) << compo(10);
  EXPECT_DOUBLE_EQ(293, CommonData::METHOXYANILINE_3_LIQUID_DENSITY_T0);
  EXPECT_DOUBLE_EQ(313.16, CommonData::METHOXYANILINE_3_LIQUID_VISCO_T1);
  expectEthylhexanolStudyLayout(run(), UID, COMPOSITIONS, label,
                                {CommonData::METHOXYANILINE_3_LIQUID_DENSITY_T0,
                                 CommonData::METHOXYANILINE_3_LIQUID_DENSITY_T1,
                                 CommonData::METHOXYANILINE_3_LIQUID_VISCO_T0,
                                 CommonData::METHOXYANILINE_3_LIQUID_VISCO_T1});
}

// The first mixture: its density and viscosity at 293 K, its viscosity at
// 313.16 K, its dL/L there; its CTE and MTE at 293 K close but not equal.
// The 63/37 and 75/25 mixtures' densities share their slope.
TEST(OrganicHydrocarbonMixesP53_EthylhexanolMethoxyaniline, FirstMixture) {
  const auto at = [](int p, double T) { return valueAt(run().at(UID, p, LIQUID, 1), p, T); };
  EXPECT_NEAR(1.062855617, at(P::DENSITY, 293), 5e-10);
  EXPECT_NEAR(7.1005e-3, at(P::VISCOSITY, 293), 5e-8);
  EXPECT_NEAR(4.7557e-3, at(P::VISCOSITY, 313.16), 5e-8);
  EXPECT_NEAR(4.420e-3, at(P::DL_L, 313.16), 5e-7);
  EXPECT_NEAR(2.173283e-4, at(P::CTE, 293), 5e-11);
  EXPECT_NEAR(2.173329e-4, at(P::MTE, 293), 5e-11);
  const auto slope = [](int o) {
    const BlockOfData& d = run().at(UID, P::DENSITY, LIQUID, o);
    return valueAt(d, P::DENSITY, 313) - valueAt(d, P::DENSITY, 293);
  };
  EXPECT_NEAR(slope(7), slope(8), 1e-12);
  EXPECT_NEAR(-7.24e-4 * 20, slope(7), 1e-12);
}

// Every mixture's dL/L follows its density's expansion, its CTE is the
// slope, its MTE the study's line within 1e-4 of the exact mean.
TEST(OrganicHydrocarbonMixesP53_EthylhexanolMethoxyaniline, ExpansionOfEachDensity) {
  for (int o = 1; o < COMPOSITIONS - 1; ++o) expectExpansionOfDensity(run(), UID, o, 313.16, 2e-7, 1e-4);
}

// The pure liquids show their shared curves; pure 3-methoxyaniline's
// expansion follows its density line too.
TEST(OrganicHydrocarbonMixesP53_EthylhexanolMethoxyaniline, PureLiquidsOnTheSharedCurves) {
  expectSharedTexts(run(), UID, 0, FIVE,
                    {CommonData::METHOXYANILINE_3_LIQUID_EQN_DENSITY, CommonData::METHOXYANILINE_3_LIQUID_EQN_DL_L,
                     CommonData::METHOXYANILINE_3_LIQUID_EQN_CTE, CommonData::METHOXYANILINE_3_LIQUID_EQN_MTE,
                     CommonData::METHOXYANILINE_3_LIQUID_EQN_VISCO});
  expectPureEthylhexanol(run(), UID);
  expectExpansionOfDensity(run(), UID, 0, 313.16, 2e-7, 1e-4);
}

}  // namespace
