// 2-Ethylhexanol and 2,6-dimethylcyclohexanone
// (zDefineOrganicHydrocarbonMixesP54, its first record): the identity, the
// eleven compositions from pure 2,6-dimethylcyclohexanone to pure
// 2-ethylhexanol under their labels and composition texts, each one's five
// curves with their ranges, notes and references, the 10/90 mixture as the
// study gives it, the supplied mixtures between the pure liquids, the
// expansion each density gives, and the pure liquids on their shared
// curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/OrganicHydrocarbonMixesP52_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Series;
using namespace OrganicHydrocarbonMixesTest::EthylhexanolDimethylcyclohexanone;

// This record, the separator and the 2-chloroaniline record.
const WeightedClassRun& run() { return classRun(54, 40, 3); }

TEST(OrganicHydrocarbonMixesP54_EthylhexanolDimethylcyclohexanone, TheRecordAndItsCounts) {
  const Material& m = run().record(0);
  expectIdentity(m, UID, "CC(C8H18O)CC - CC(C8H14O)CC mixtures (2-ethylhexanol/2,6-dimethylcyclohexanone)",
                 "104-76-7 / 2816-57-1", "203-234-3 / 220-570-6", "C H O");
  expectRecordSets(m, COMPOSITIONS, FIVE);
}

// The labels lose their decimals (9.81 as 10, 25.87 as 26, 84.98 as 85);
// the record names the study and the alcohol tables by their short names.
TEST(OrganicHydrocarbonMixesP54_EthylhexanolDimethylcyclohexanone, LabelsCompositionTextsRangesNotesAndReferences) {
  EXPECT_EQ("10 CC(C8H18O)CC, 90 CC(C8H14O)CC (mol %)", label(1));
  EXPECT_EQ("26 CC(C8H18O)CC, 74 CC(C8H14O)CC (mol %)", label(3));
  EXPECT_EQ("85 CC(C8H18O)CC, 15 CC(C8H14O)CC (mol %)", label(9));
  const auto compo = [](int o) { return str(run().at(UID, P::DENSITY, LIQUID, o).getComposition()); };
  EXPECT_NE(std::string::npos, compo(0).find(" O (wt %) or 34.78 C, 60.87 H, 4.35 O (at %), MW = 126.198 g/mol")) << compo(0);
  EXPECT_NE(std::string::npos, compo(1).find("10 CC(C8H18O)CC, 90 CC(C8H14O)CC (mol %)")) << compo(1);
  expectEthylhexanolStudyLayout(run(), UID, COMPOSITIONS, label,
                                {CommonData::DIMETHYLCYCLOHEXANONE_2_6_DENSITY_T0,
                                 CommonData::DIMETHYLCYCLOHEXANONE_2_6_DENSITY_T1,
                                 CommonData::DIMETHYLCYCLOHEXANONE_2_6_VISCO_T0,
                                 CommonData::DIMETHYLCYCLOHEXANONE_2_6_VISCO_T1},
                                str(References::SN_2020), str(ReferencesThermo::PHYS_CHEM_REF_DATA_1973));
}

// The 10/90 mixture as the study gives it: its density at 293 K, its
// viscosity and its expansion.
TEST(OrganicHydrocarbonMixesP54_EthylhexanolDimethylcyclohexanone, TheStudysMixture) {
  const auto at = [](int p, double T) { return valueAt(run().at(UID, p, LIQUID, 1), p, T); };
  EXPECT_NEAR(1.148011517 - 8.19e-4 * 293, at(P::DENSITY, 293), 1e-12);
  EXPECT_NEAR(std::exp(2941.637565 / 303.15 - 15.20242344), at(P::VISCOSITY, 303.15), 1e-12);
  EXPECT_NEAR(3.693677392e-7 * 303 + 1.923928418e-4, at(P::CTE, 303), 1e-15);
  EXPECT_NEAR(1.840145161e-7 * 303 + 2.467134735e-4, at(P::MTE, 303), 1e-15);
}

// At 293 K and 313.16 K the densities fall and the viscosities rise from
// orientation 0 to orientation 10 without exception (0.918 to 0.833
// g/cm^3, 5.1 to 11.2 mPa-s at 293 K).
TEST(OrganicHydrocarbonMixesP54_EthylhexanolDimethylcyclohexanone, DensityFallsAndViscosityRisesWithTheEthylhexanol) {
  const auto at = [](int p, int o, double T) { return valueAt(run().at(UID, p, LIQUID, o), p, T); };
  EXPECT_NEAR(0.918, at(P::DENSITY, 0, 293), 5e-4);
  EXPECT_NEAR(0.833, at(P::DENSITY, 10, 293), 5e-4);
  EXPECT_NEAR(5.1e-3, at(P::VISCOSITY, 0, 293), 5e-5);
  EXPECT_NEAR(11.2e-3, at(P::VISCOSITY, 10, 293), 5e-5);
  for (int o = 1; o < COMPOSITIONS; ++o) {
    for (double T : {293.0, 313.16}) {
      EXPECT_LT(at(P::DENSITY, o, T), at(P::DENSITY, o - 1, T)) << o << " " << T;
      EXPECT_GT(at(P::VISCOSITY, o, T), at(P::VISCOSITY, o - 1, T)) << o << " " << T;
    }
  }
}

// Every mixture's dL/L follows its density's expansion within 1e-7, its CTE the slope, its MTE the quotient
// within 3e-8 1/K (1.5e-4 of it); pure 2,6-dimethylcyclohexanone's too.
TEST(OrganicHydrocarbonMixesP54_EthylhexanolDimethylcyclohexanone, ExpansionOfEachDensity) {
  for (int o = 0; o < COMPOSITIONS - 1; ++o) expectExpansionOfDensity(run(), UID, o, 313.16, 1e-7, 1.5e-4);
}

// The pure liquids show their shared curves.
TEST(OrganicHydrocarbonMixesP54_EthylhexanolDimethylcyclohexanone, PureLiquidsOnTheSharedCurves) {
  expectSharedTexts(run(), UID, 0, FIVE,
                    {CommonData::DIMETHYLCYCLOHEXANONE_2_6_DENSITY_EQN, CommonData::DIMETHYLCYCLOHEXANONE_2_6_DL_L_EQN,
                     CommonData::DIMETHYLCYCLOHEXANONE_2_6_CTE_EQN, CommonData::DIMETHYLCYCLOHEXANONE_2_6_MTE_EQN,
                     CommonData::DIMETHYLCYCLOHEXANONE_2_6_VISCO_EQN});
  expectPureEthylhexanol(run(), UID);
}

}  // namespace
