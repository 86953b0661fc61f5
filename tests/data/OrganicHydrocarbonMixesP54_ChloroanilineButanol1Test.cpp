// 2-Chloroaniline and 1-butanol (zDefineOrganicHydrocarbonMixesP54, after
// the 2,6-dimethylcyclohexanone record and the separator): the separator,
// the identity, the eleven compositions from pure 1-butanol to pure
// 2-chloroaniline under their labels and composition texts, each one's
// five curves with their ranges, versions, notes and references, the 9/91
// mixture as the study gives it, the supplied mixtures between the pure
// liquids, the expansion each density gives, and the pure liquids on their
// shared curves.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicHydrocarbonMixesP52_Support.h"
#include "model/NoteAndReference.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Series;
using namespace OrganicHydrocarbonMixesTest::ChloroanilineButanol1;

// The 2,6-dimethylcyclohexanone record, the separator and this record.
const WeightedClassRun& run() { return classRun(54, 40, 3); }

TEST(OrganicHydrocarbonMixesP54_ChloroanilineButanol1, TheSeparatorAndTheRecord) {
  expectSeparator(run().record(1));
  const Material& m = run().record(2);
  expectIdentity(m, UID, "CC(C6H6ClN)CC - CC(C4H10O)CC mixtures (2-chloroaniline/1-butanol)", "95-51-2 / 71-36-3",
                 "202-426-4 / 200-751-6", "C H O");
  expectRecordSets(m, COMPOSITIONS, FIVE_WITH_INDEX);
}

// The labels print 100 x and 100 (1 - x) whole, 56.99999999999999 as 57,
// 21.999999999999996 as 22; pure 1-butanol's density and expansion keep
// the version of their first entry; its refractive index alone cites two
// works.
TEST(OrganicHydrocarbonMixesP54_ChloroanilineButanol1, LabelsCompositionTextsRangesVersionsNotesAndReferences) {
  EXPECT_EQ("9 CC(C6H6ClN)CC, 91 CC(C4H10O)CC (mol %)", label(1));
  EXPECT_EQ("57 CC(C6H6ClN)CC, 43 CC(C4H10O)CC (mol %)", label(6));
  EXPECT_EQ("78 CC(C6H6ClN)CC, 22 CC(C4H10O)CC (mol %)", label(8));
  EXPECT_LT(100 * X[5], 57);
  EXPECT_LT(100 * (1 - X[7]), 22);
  const auto compo = [](int o) { return str(run().at(UID, P::DENSITY, LIQUID, o).getComposition()); };
  EXPECT_NE(std::string::npos, compo(0).find(" O (wt %) or 26.67 C, 66.67 H, 6.67 O (at %), MW = 74.1")) << compo(0);
  EXPECT_NE(std::string::npos, compo(10).find(" N (wt %) or 42.86 C, 42.86 H, 7.14 Cl, 7.14 N (at %), MW = 127.5"))
      << compo(10);
  expectChloroanilineButanolLayout(
      run(), UID, COMPOSITIONS, label,
      {CommonData::BUTANOL_1_LIQUID_1_ATM_DENSITY_T0, CommonData::BUTANOL_1_LIQUID_1_ATM_DENSITY_T1,
       CommonData::BUTANOL_1_RI_T0, CommonData::BUTANOL_1_RI_T1, "982 990", str(References::JML_2010),
       str(ReferencesThermo::PHYS_CHEM_REF_DATA_1973) + str(NoteAndReference::getReferenceSeparator()) +
           str(References::JSC_2015_CHLOROANILINE_BUTANOLS)});
}

// The 9/91 mixture as the study gives it: 0.8509 g/cm^3 at 293 K, a
// refractive index of 1.4134 at 303 K, its CTE and MTE at 293 K within
// 1.6e-8 of each other.
TEST(OrganicHydrocarbonMixesP54_ChloroanilineButanol1, TheStudysMixture) {
  expectTheStudysMixture(run(), UID, 0.8509, 1.4134, 1.6e-8);
}

// The density and the refractive index rise with the 2-chloroaniline at
// 303.15 K and 313.15 K, and fall as the liquids warm.
TEST(OrganicHydrocarbonMixesP54_ChloroanilineButanol1, DensityAndIndexRiseWithTheChloroaniline) {
  expectDensityAndIndexRiseWithTheChloroaniline(run(), UID, COMPOSITIONS);
}

// Every mixture's dL/L follows its density's expansion within 1.1e-7, its
// CTE the slope, its MTE the quotient within 1.6e-8 1/K (1e-4 of it);
// below 293 K pure 1-butanol's dL/L is negative.
TEST(OrganicHydrocarbonMixesP54_ChloroanilineButanol1, ExpansionOfEachDensity) {
  expectExpansionOfEachDensity(run(), UID, COMPOSITIONS, 1.1e-7, 1e-6);
}

// The pure liquids show their shared curves.
TEST(OrganicHydrocarbonMixesP54_ChloroanilineButanol1, PureLiquidsOnTheSharedCurves) {
  expectSharedTexts(run(), UID, 0, FIVE_WITH_INDEX,
                    {CommonData::BUTANOL_1_LIQUID_1_ATM_EQN_DENSITY, CommonData::BUTANOL_1_LIQUID_1_ATM_EQN_DL_L,
                     CommonData::BUTANOL_1_LIQUID_1_ATM_EQN_CTE, CommonData::BUTANOL_1_LIQUID_1_ATM_EQN_MTE,
                     CommonData::BUTANOL_1_RI_EQN});
  expectPureChloroaniline(run(), UID);
}

}  // namespace
