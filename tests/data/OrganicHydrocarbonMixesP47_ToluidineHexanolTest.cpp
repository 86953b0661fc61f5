// o-Toluidine and 1-hexanol (zDefineOrganicHydrocarbonMixesP47): the
// record's identity, its twelve compositions from pure 1-hexanol to pure
// o-toluidine under their labels and composition texts, each mixture's
// five curves with their notes, citation, range and version code, the
// expansion each density gives (the study's own CTE and MTE within their
// last digits of the rules), and the pure liquids on their catalogue
// curves.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicHydrocarbonMixesP45_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::AtmosphericMixtures;
using namespace OrganicHydrocarbonMixesTest::ToluidineAlkanols;
using R = ReferencesInternationalJournalOfThermophysics;

const WeightedClassRun& run() { return classRun(47, 40, 1); }

std::string label(int o) {
  return Binary::mixtureLabel(HEXANOL_FORMAT, HEXANOL_MOL_PCT[o - 1], 100 - HEXANOL_MOL_PCT[o - 1]);
}

TEST(OrganicHydrocarbonMixesP47_ToluidineHexanol, TheRecord) {
  const Material& m = run().record(0);
  expectIdentity(m, HEXANOL_UID, "CC(C7H9N)CC - CC(C6H14O)CC mixtures (o-toluidine/1-hexanol)",
                 "95-53-4 / 111-27-3", "202-429-0 / 203-852-3", "C H N O");
  expectRecordSets(m, COMPOSITIONS, FIVE);
  EXPECT_EQ(1, run().end() - run().start());
}

// The labels show whole mol % (7.98/92.02 as 8/92, 95.33/4.67 as 95/5);
// every mixture runs from 293 K to 323.16 K and cites the 2024 study.
TEST(OrganicHydrocarbonMixesP47_ToluidineHexanol, MixtureLabelsAndLayout) {
  EXPECT_EQ("8 CC(C7H9N)CC, 92 CC(C6H14O)CC (mol %)", label(1));
  EXPECT_EQ("45 CC(C7H9N)CC, 55 CC(C6H14O)CC (mol %)", label(5));
  EXPECT_EQ("55 CC(C7H9N)CC, 45 CC(C6H14O)CC (mol %)", label(6));
  EXPECT_EQ("95 CC(C7H9N)CC, 5 CC(C6H14O)CC (mol %)", label(10));
  const MixtureLayout layout{293, 323.16, 293, str(R::O_TOLUIDINE_ALKANOLS_IJTP_2024)};
  for (int o = 1; o < COMPOSITIONS - 1; ++o) expectMixtureLayout(run(), HEXANOL_UID, o, label(o), layout);
}

// Each mixture's dL/L follows its density within 2e-9; the study's own CTE
// and MTE are its slope and mean slope to their last printed digits.
TEST(OrganicHydrocarbonMixesP47_ToluidineHexanol, ExpansionOfEachDensity) {
  for (int o = 1; o < COMPOSITIONS - 1; ++o) expectExpansionOfDensity(run(), HEXANOL_UID, o, 1e-9);
}

// Pure 1-hexanol runs from 293 K to 348.16 K, citing the 2024 study, its
// density and viscosity in version 982, its expansion in the default
// version; pure o-toluidine from 293 K to 323.16 K.
TEST(OrganicHydrocarbonMixesP47_ToluidineHexanol, PureLiquidsOnTheCatalogueCurves) {
  const std::string ref = str(R::O_TOLUIDINE_ALKANOLS_IJTP_2024);
  const Pure hexanol{0,
                     "CC(C6H14O)CC",
                     {R::HEXANOL_1_LIQUID_1_ATM_EQN_DENSITY, R::HEXANOL_1_LIQUID_1_ATM_EQN_DL_L,
                      R::HEXANOL_1_LIQUID_1_ATM_EQN_CTE, R::HEXANOL_1_LIQUID_1_ATM_EQN_MTE,
                      R::HEXANOL_1_LIQUID_1_ATM_EQN_VISCO},
                     R::HEXANOL_1_LIQUID_1_ATM_T0,
                     R::HEXANOL_1_LIQUID_1_ATM_T1,
                     {R::HEXANOL_1_LIQUID_1_ATM_T0, R::HEXANOL_1_LIQUID_1_ATM_T1},
                     ref,
                     {ref},
                     "982",
                     str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                     "982"};
  EXPECT_DOUBLE_EQ(348.16, hexanol.t1);
  expectPure(run(), HEXANOL_UID, hexanol, formulaComposition({5, 6, 0, 14, 7, 1}));
  expectPure(run(), HEXANOL_UID, oToluidine(), oToluidineComposition());
  EXPECT_EQ(atmospheric(), str(run().at(HEXANOL_UID, P::VISCOSITY, LIQUID, 0).getNote()));
  EXPECT_EQ(expansionNote(), str(run().at(HEXANOL_UID, P::DL_L, LIQUID, 0).getNote()));
}

}  // namespace
