// o-Toluidine and 1-butanol (zDefineOrganicHydrocarbonMixesP46, its first
// record): the record's identity, its twelve compositions from pure
// 1-butanol to pure o-toluidine under their labels and composition texts,
// each mixture's five curves with their notes, citation, range and version
// code, the expansion each density gives, and the pure liquids on their
// catalogue curves with their citations and version codes.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicHydrocarbonMixesP45_Support.h"
#include "notes/CommonData.h"
#include "notes/References.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::AtmosphericMixtures;
using namespace OrganicHydrocarbonMixesTest::ToluidineAlkanols;
using R = ReferencesInternationalJournalOfThermophysics;

// This record and the 1-pentanol one.
const WeightedClassRun& run() { return classRun(46, 40, 2); }

std::string label(int o) { return Binary::mixtureLabel(BUTANOL_FORMAT, MOL_PCT[o - 1], 100 - MOL_PCT[o - 1]); }

TEST(OrganicHydrocarbonMixesP46_ToluidineButanol, TheRecord) {
  const Material& m = run().record(0);
  expectIdentity(m, BUTANOL_UID, "CC(C7H9N)CC - CC(C4H10O)CC mixtures (o-toluidine/1-butanol)", "95-53-4 / 71-36-3",
                 "202-429-0 / 200-751-6", "C H N O");
  expectRecordSets(m, COMPOSITIONS, FIVE);
  EXPECT_EQ(2, run().end() - run().start());
}

// The labels show whole mol % (35.62/64.38 as 36/64, 17.25/82.75 as
// 17/83); every mixture runs from 293 K to 323.16 K and cites the 2024
// study.
TEST(OrganicHydrocarbonMixesP46_ToluidineButanol, MixtureLabelsAndLayout) {
  EXPECT_EQ("17 CC(C7H9N)CC, 83 CC(C4H10O)CC (mol %)", label(2));
  EXPECT_EQ("36 CC(C7H9N)CC, 64 CC(C4H10O)CC (mol %)", label(4));
  EXPECT_EQ("95 CC(C7H9N)CC, 5 CC(C4H10O)CC (mol %)", label(10));
  const MixtureLayout layout{293, 323.16, 293, str(R::O_TOLUIDINE_ALKANOLS_IJTP_2024)};
  for (int o = 1; o < COMPOSITIONS - 1; ++o) expectMixtureLayout(run(), BUTANOL_UID, o, label(o), layout);
}

// Each mixture's dL/L follows its density within 2e-9, its MTE the mean
// slope of the cubic within 1e-9.
TEST(OrganicHydrocarbonMixesP46_ToluidineButanol, ExpansionOfEachDensity) {
  for (int o = 1; o < COMPOSITIONS - 1; ++o) expectExpansionOfDensity(run(), BUTANOL_UID, o, 1e-9);
}

// Pure 1-butanol: its density group (a cubic density, 270 K to 470 K)
// cites the 2010 densities in versions 982 and 990, its viscosity (293 K to
// 333.16 K) the 1994 alcohol viscosities; both carry the block's notes.
// Pure o-toluidine is the 2024 study's.
TEST(OrganicHydrocarbonMixesP46_ToluidineButanol, PureLiquidsOnTheCatalogueCurves) {
  const Pure butanol{0,
                     "CC(C4H10O)CC",
                     {CommonData::BUTANOL_1_LIQUID_1_ATM_EQN_DENSITY, CommonData::BUTANOL_1_LIQUID_1_ATM_EQN_DL_L,
                      CommonData::BUTANOL_1_LIQUID_1_ATM_EQN_CTE, CommonData::BUTANOL_1_LIQUID_1_ATM_EQN_MTE,
                      CommonData::BUTANOL_1_LIQUID_1_ATM_EQN_VISCO},
                     CommonData::BUTANOL_1_LIQUID_1_ATM_DENSITY_T0,
                     CommonData::BUTANOL_1_LIQUID_1_ATM_DENSITY_T1,
                     {CommonData::BUTANOL_1_LIQUID_1_ATM_VISCO_T0, CommonData::BUTANOL_1_LIQUID_1_ATM_VISCO_T1},
                     str(References::BUTANOLS_JML_2010),
                     {str(R::ALCOHOLS_VISCOSITY_IJTP_P94_1994)},
                     "982 990",
                     "982 990",
                     "982"};
  EXPECT_DOUBLE_EQ(470, butanol.t1);
  EXPECT_DOUBLE_EQ(333.16, butanol.further[1]);
  expectPure(run(), BUTANOL_UID, butanol, formulaComposition({5, 4, 0, 10, 7, 1}));
  expectPure(run(), BUTANOL_UID, oToluidine(), oToluidineComposition());
  for (int o : {0, 11}) {
    EXPECT_EQ(atmospheric(), str(run().at(BUTANOL_UID, P::DENSITY, LIQUID, o).getNote()));
    EXPECT_EQ(expansionNote(), str(run().at(BUTANOL_UID, P::CTE, LIQUID, o).getNote()));
    EXPECT_EQ(atmospheric(), str(run().at(BUTANOL_UID, P::VISCOSITY, LIQUID, o).getNote()));
  }
}

}  // namespace
