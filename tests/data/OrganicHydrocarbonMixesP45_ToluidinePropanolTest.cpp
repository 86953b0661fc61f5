// o-Toluidine and 1-propanol (zDefineOrganicHydrocarbonMixesP45, after its
// separator): the separator, the record's identity, its twelve
// compositions from pure 1-propanol to pure o-toluidine under their labels
// and composition texts, each mixture's five curves with their notes,
// citation, range and version code, the expansion each density gives, and
// the pure liquids on their catalogue curves with their citations.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicHydrocarbonMixesP45_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::AtmosphericMixtures;
using namespace OrganicHydrocarbonMixesTest::ToluidinePropanol;
using R = ReferencesInternationalJournalOfThermophysics;

// The propyl propanoate - n-octane record, the separator and this record.
const WeightedClassRun& run() { return classRun(45, 40, 3); }

std::string label(int o) { return Binary::mixtureLabel(FORMAT, MOL_PCT[o - 1], 100 - MOL_PCT[o - 1]); }

TEST(OrganicHydrocarbonMixesP45_ToluidinePropanol, TheSeparatorAndTheRecord) {
  expectSeparator(run().record(1));
  const Material& m = run().record(2);
  expectIdentity(m, UID, "CC(C7H9N)CC - CC(C3H8O)CC mixtures (o-toluidine/1-propanol)", "95-53-4 / 71-23-8",
                 "202-429-0 / 200-746-9", "C H N O");
  expectRecordSets(m, COMPOSITIONS, FIVE);
  EXPECT_EQ(3, run().end() - run().start());
}

// The labels show whole mol % (8.63/91.37 as 9/91, 85.63/14.37 as 86/14);
// every mixture runs from 293 K to 323.16 K and cites the 2024 study.
TEST(OrganicHydrocarbonMixesP45_ToluidinePropanol, MixtureLabelsAndLayout) {
  EXPECT_EQ("9 CC(C7H9N)CC, 91 CC(C3H8O)CC (mol %)", label(1));
  EXPECT_EQ("86 CC(C7H9N)CC, 14 CC(C3H8O)CC (mol %)", label(9));
  EXPECT_EQ("95 CC(C7H9N)CC, 5 CC(C3H8O)CC (mol %)", label(10));
  const MixtureLayout layout{293, 323.16, 293, str(R::O_TOLUIDINE_ALKANOLS_IJTP_2024)};
  for (int o = 1; o < COMPOSITIONS - 1; ++o) expectMixtureLayout(run(), UID, o, label(o), layout);
}

// Each mixture's dL/L follows its density within 2e-9, its MTE the mean
// slope of the cubic within 1e-9.
TEST(OrganicHydrocarbonMixesP45_ToluidinePropanol, ExpansionOfEachDensity) {
  for (int o = 1; o < COMPOSITIONS - 1; ++o) expectExpansionOfDensity(run(), UID, o, 1e-9);
}

// Pure 1-propanol: its density group (273 K to 333.16 K) cites the 2024
// study, its viscosity (293 K to 323.16 K) the 1994 alcohol viscosities
// and is noted by their vibrating wire, the condition once; pure
// o-toluidine is the 2024 study's.
TEST(OrganicHydrocarbonMixesP45_ToluidinePropanol, PureLiquidsOnTheCatalogueCurves) {
  const Pure propanol{0,
                      "CC(C3H8O)CC",
                      {R::PROPANOL_1_LIQUID_1_ATM_EQN_DENSITY, R::PROPANOL_1_LIQUID_1_ATM_EQN_DL_L,
                       R::PROPANOL_1_LIQUID_1_ATM_EQN_CTE, R::PROPANOL_1_LIQUID_1_ATM_EQN_MTE,
                       R::PROPANOL_1_LIQUID_1_ATM_EQN_VISCO},
                      R::PROPANOL_1_LIQUID_DENSITY_1_ATM_T0,
                      R::PROPANOL_1_LIQUID_DENSITY_1_ATM_T1,
                      {R::PROPANOL_1_LIQUID_VISCO_1_ATM_T0, R::PROPANOL_1_LIQUID_VISCO_1_ATM_T1},
                      str(R::O_TOLUIDINE_ALKANOLS_IJTP_2024),
                      {str(R::ALCOHOLS_VISCOSITY_IJTP_P94_1994)},
                      "982",
                      str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                      "982"};
  expectPure(run(), UID, propanol, formulaComposition({5, 3, 0, 8, 7, 1}));
  expectPure(run(), UID, oToluidine(), oToluidineComposition());
  const std::string viscoNote = str(run().at(UID, P::VISCOSITY, LIQUID, 0).getNote());
  EXPECT_EQ(str(R::ALCOHOLS_VISCOSITY_IJTP_P94_1994_BASE_NOTE), viscoNote);
  EXPECT_EQ(0u, viscoNote.find(atmospheric()));
  EXPECT_EQ(std::string::npos, viscoNote.find(atmospheric(), 1)) << viscoNote;
  EXPECT_EQ(atmospheric(), str(run().at(UID, P::DENSITY, LIQUID, 0).getNote()));
  EXPECT_EQ(expansionNote(), str(run().at(UID, P::DL_L, LIQUID, 0).getNote()));
  EXPECT_EQ(atmospheric(), str(run().at(UID, P::VISCOSITY, LIQUID, 11).getNote()));
  const std::string compo = oToluidineComposition();
  EXPECT_NE(std::string::npos, compo.find("MW = 107.1")) << compo;
}

}  // namespace
