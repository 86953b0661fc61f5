// 2-Ethylhexanol and m-toluidine (zDefineOrganicHydrocarbonMixesP53, its
// first record): the identity, the eleven compositions from pure
// m-toluidine to pure 2-ethylhexanol under their labels and composition
// texts, each one's five curves with their ranges, notes and references,
// the values of the first mixture, the expansion each mixture's density
// gives, and the pure liquids on their shared curves.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicHydrocarbonMixesP52_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Series;
using namespace OrganicHydrocarbonMixesTest::EthylhexanolToluidine;

// This record and the 3-methoxyaniline one.
const WeightedClassRun& run() { return classRun(53, 40, 2); }

TEST(OrganicHydrocarbonMixesP53_EthylhexanolToluidine, TheRecordAndItsCounts) {
  const Material& m = run().record(0);
  expectIdentity(m, UID, "CC(C8H18O)CC - CC(C7H9N)CC mixtures (2-ethylhexanol/m-toluidine)", "104-76-7 / 108-44-1",
                 "203-234-3 / 203-583-1", "C H O N");
  expectRecordSets(m, COMPOSITIONS, FIVE);
}

// The labels show whole mol % (9.51/90.49 as 10/90, 24.17/75.83 as 24/76);
// pure m-toluidine spans its shared bounds, 293 K to 313.16 K, pure
// 2-ethylhexanol's density and expansion 273 K to 373.16 K.
TEST(OrganicHydrocarbonMixesP53_EthylhexanolToluidine, LabelsCompositionTextsRangesNotesAndReferences) {
  EXPECT_EQ("10 CC(C8H18O)CC, 90 CC(C7H9N)CC (mol %)", label(1));
  EXPECT_EQ("24 CC(C8H18O)CC, 76 CC(C7H9N)CC (mol %)", label(3));
  EXPECT_EQ("83 CC(C8H18O)CC, 17 CC(C7H9N)CC (mol %)", label(9));
  const auto compo = [](int o) { return str(run().at(UID, P::DENSITY, LIQUID, o).getComposition()); };
  EXPECT_NE(std::string::npos, compo(0).find(" N (wt %) or 41.18 C, 52.94 H, 5.88 N (at %), MW = 107.1")) << compo(0);
  EXPECT_NE(std::string::npos, compo(10).find(" O (wt %) or 29.63 C, 66.67 H, 3.7 O (at %), MW = 130.2")) << compo(10);
  EXPECT_DOUBLE_EQ(293, CommonData::M_TOLUIDINE_DENSITY_T0);
  EXPECT_DOUBLE_EQ(313.16, CommonData::M_TOLUIDINE_VISCO_T1);
  EXPECT_DOUBLE_EQ(273, CommonData::ETHYLHEXANOL_2_DENSITY_T0);
  EXPECT_DOUBLE_EQ(373.16, CommonData::ETHYLHEXANOL_2_DENSITY_T1);
  expectEthylhexanolStudyLayout(run(), UID, COMPOSITIONS, label,
                                {CommonData::M_TOLUIDINE_DENSITY_T0, CommonData::M_TOLUIDINE_DENSITY_T1,
                                 CommonData::M_TOLUIDINE_VISCO_T0, CommonData::M_TOLUIDINE_VISCO_T1});
}

// The first mixture: its density and viscosity at 293 K, its viscosity at
// 313.16 K, its dL/L there; its CTE and MTE at 293 K close but not equal.
TEST(OrganicHydrocarbonMixesP53_EthylhexanolToluidine, FirstMixture) {
  const auto at = [](int p, double T) { return valueAt(run().at(UID, p, LIQUID, 1), p, T); };
  EXPECT_NEAR(0.96845635, at(P::DENSITY, 293), 5e-9);
  EXPECT_NEAR(4.5585e-3, at(P::VISCOSITY, 293), 5e-8);
  EXPECT_NEAR(2.6453e-3, at(P::VISCOSITY, 313.16), 5e-8);
  EXPECT_NEAR(5.677e-3, at(P::DL_L, 313.16), 5e-7);
  EXPECT_NEAR(2.784274e-4, at(P::CTE, 293), 5e-11);
  EXPECT_NEAR(2.784370e-4, at(P::MTE, 293), 5e-11);
}

// Every mixture's dL/L follows its density's expansion, its CTE is the
// slope, its MTE the study's line within 1e-4 of the exact mean.
TEST(OrganicHydrocarbonMixesP53_EthylhexanolToluidine, ExpansionOfEachDensity) {
  for (int o = 1; o < COMPOSITIONS - 1; ++o) expectExpansionOfDensity(run(), UID, o, 313.16, 2e-7, 1e-4);
}

// The pure liquids show their shared curves; pure m-toluidine's expansion
// follows its density line too.
TEST(OrganicHydrocarbonMixesP53_EthylhexanolToluidine, PureLiquidsOnTheSharedCurves) {
  expectSharedTexts(run(), UID, 0, FIVE,
                    {CommonData::M_TOLUIDINE_DENSITY_EQN, CommonData::M_TOLUIDINE_DL_L_EQN,
                     CommonData::M_TOLUIDINE_CTE_EQN, CommonData::M_TOLUIDINE_MTE_EQN,
                     CommonData::M_TOLUIDINE_VISCO_EQN});
  expectPureEthylhexanol(run(), UID);
  expectExpansionOfDensity(run(), UID, 0, 313.16, 2e-7, 1e-4);
}

}  // namespace
