// 2-Chloroaniline and 2-butanol (zDefineOrganicHydrocarbonMixesP55, its
// first record): the identity, the eleven compositions from pure 2-butanol
// to pure 2-chloroaniline under their labels and composition texts, each
// one's five curves with their ranges, notes and references (every one in
// version 990), the 9/91 mixture as the study gives it, the supplied
// mixtures between the pure liquids, the expansion each density gives, and
// the pure liquids on their shared curves.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicHydrocarbonMixesP52_Support.h"
#include "model/NoteAndReference.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Series;
using namespace OrganicHydrocarbonMixesTest::ChloroanilineButanol2;

// This record, the separator and the methyl isobutyl ketone record.
const WeightedClassRun& run() { return classRun(55, 40, 3); }

TEST(OrganicHydrocarbonMixesP55_ChloroanilineButanol2, TheRecordAndItsCounts) {
  const Material& m = run().record(0);
  expectIdentity(m, UID, "CC(C6H6ClN)CC - CC(C4H10O)CC mixtures (2-chloroaniline/2-butanol)", "95-51-2 / 78-92-2",
                 "202-426-4 / 201-158-5", "C H O");
  expectRecordSets(m, COMPOSITIONS, FIVE_WITH_INDEX);
}

// The labels print 100 x and 100 (1 - x) whole (43.00000000000001 as 43,
// 10.999999999999998 as 11); pure 2-butanol's density and expansion are in
// version 990 like every other set; its refractive index alone cites two
// works.
TEST(OrganicHydrocarbonMixesP55_ChloroanilineButanol2, LabelsCompositionTextsRangesVersionsNotesAndReferences) {
  EXPECT_EQ("57 CC(C6H6ClN)CC, 43 CC(C4H10O)CC (mol %)", label(6));
  EXPECT_EQ("89 CC(C6H6ClN)CC, 11 CC(C4H10O)CC (mol %)", label(9));
  EXPECT_GT(100 * (1 - X[5]), 43);
  EXPECT_LT(100 * (1 - X[8]), 11);
  expectChloroanilineButanolLayout(
      run(), UID, COMPOSITIONS, label,
      {CommonData::BUTANOL_2_DENSITY_T0, CommonData::BUTANOL_2_DENSITY_T1, CommonData::BUTANOL_2_RI_T0,
       CommonData::BUTANOL_2_RI_T1, "990", str(References::JML_2010),
       str(ReferencesThermo::PHYS_CHEM_REF_DATA_1973) + str(NoteAndReference::getReferenceSeparator()) +
           str(References::JSC_2015_CHLOROANILINE_BUTANOLS)});
}

// The 9/91 mixture as the study gives it: 0.8483 g/cm^3 at 293 K, a
// refractive index of 1.4102 at 303 K, its CTE and MTE at 293 K within
// 2.5e-8 of each other.
TEST(OrganicHydrocarbonMixesP55_ChloroanilineButanol2, TheStudysMixture) {
  expectTheStudysMixture(run(), UID, 0.8483, 1.4102, 2.5e-8);
}

// The density and the refractive index rise with the 2-chloroaniline at
// 303.15 K and 313.15 K, and fall as the liquids warm.
TEST(OrganicHydrocarbonMixesP55_ChloroanilineButanol2, DensityAndIndexRiseWithTheChloroaniline) {
  expectDensityAndIndexRiseWithTheChloroaniline(run(), UID, COMPOSITIONS);
}

// Every mixture's dL/L follows its density's expansion within 1.7e-7, its
// CTE the slope, its MTE the quotient within 2.5e-8 1/K (1e-4 of it);
// below 293 K pure 2-butanol's dL/L is negative.
TEST(OrganicHydrocarbonMixesP55_ChloroanilineButanol2, ExpansionOfEachDensity) {
  expectExpansionOfEachDensity(run(), UID, COMPOSITIONS, 1.7e-7, 1e-5);
}

// The pure liquids show their shared curves.
TEST(OrganicHydrocarbonMixesP55_ChloroanilineButanol2, PureLiquidsOnTheSharedCurves) {
  expectSharedTexts(run(), UID, 0, FIVE_WITH_INDEX,
                    {CommonData::BUTANOL_2_DENSITY_EQN, CommonData::BUTANOL_2_DL_L_EQN, CommonData::BUTANOL_2_CTE_EQN,
                     CommonData::BUTANOL_2_MTE_EQN, CommonData::BUTANOL_2_RI_EQN});
  expectPureChloroaniline(run(), UID);
}

}  // namespace
