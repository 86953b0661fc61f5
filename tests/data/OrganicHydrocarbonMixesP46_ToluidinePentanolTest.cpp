// o-Toluidine and 1-pentanol (zDefineOrganicHydrocarbonMixesP46, after the
// 1-butanol record): the record's identity, its twelve compositions under
// the same whole mol % as the 1-butanol record's, each mixture's five
// curves with their notes, citation, range and version code, the expansion
// each density gives, and the pure liquids on their catalogue curves, pure
// o-toluidine the same as in the 1-butanol record.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicHydrocarbonMixesP45_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::AtmosphericMixtures;
using namespace OrganicHydrocarbonMixesTest::ToluidineAlkanols;
using R = ReferencesInternationalJournalOfThermophysics;

// The 1-butanol record and this one.
const WeightedClassRun& run() { return classRun(46, 40, 2); }

std::string label(int o) { return Binary::mixtureLabel(PENTANOL_FORMAT, MOL_PCT[o - 1], 100 - MOL_PCT[o - 1]); }

TEST(OrganicHydrocarbonMixesP46_ToluidinePentanol, TheRecord) {
  const Material& m = run().record(1);
  expectIdentity(m, PENTANOL_UID, "CC(C7H9N)CC - CC(C5H12O)CC mixtures (o-toluidine/1-pentanol)",
                 "95-53-4 / 71-41-0", "202-429-0 / 200-752-1", "C H N O");
  expectRecordSets(m, COMPOSITIONS, FIVE);
}

// The labels carry the whole numbers of the 1-butanol record's with the
// other alkanol; every mixture runs from 293 K to 323.16 K and cites the
// 2024 study.
TEST(OrganicHydrocarbonMixesP46_ToluidinePentanol, MixtureLabelsAndLayout) {
  EXPECT_EQ("9 CC(C7H9N)CC, 91 CC(C5H12O)CC (mol %)", label(1));
  EXPECT_EQ("36 CC(C7H9N)CC, 64 CC(C5H12O)CC (mol %)", label(4));
  const MixtureLayout layout{293, 323.16, 293, str(R::O_TOLUIDINE_ALKANOLS_IJTP_2024)};
  for (int o = 1; o < COMPOSITIONS - 1; ++o) {
    expectMixtureLayout(run(), PENTANOL_UID, o, label(o), layout);
    std::string butanol = Binary::mixtureLabel(BUTANOL_FORMAT, MOL_PCT[o - 1], 100 - MOL_PCT[o - 1]);
    butanol.replace(butanol.find("C4H10O"), 6, "C5H12O");
    EXPECT_EQ(butanol, run().orientationLabel(PENTANOL_UID, P::DENSITY, LIQUID, o));
  }
}

// Each mixture's dL/L follows its density within 2e-9, its MTE the mean
// slope of the cubic within 1e-9.
TEST(OrganicHydrocarbonMixesP46_ToluidinePentanol, ExpansionOfEachDensity) {
  for (int o = 1; o < COMPOSITIONS - 1; ++o) expectExpansionOfDensity(run(), PENTANOL_UID, o, 1e-9);
}

// Pure 1-pentanol cites the 2024 study, 293 K to 323.16 K, its density and
// viscosity in version 982, its expansion in the default version; pure
// o-toluidine is the same set for set as in the 1-butanol record.
TEST(OrganicHydrocarbonMixesP46_ToluidinePentanol, PureLiquidsOnTheCatalogueCurves) {
  const std::string ref = str(R::O_TOLUIDINE_ALKANOLS_IJTP_2024);
  const Pure pentanol{0,
                      "CC(C5H12O)CC",
                      {R::PENTANOL_1_LIQUID_1_ATM_EQN_DENSITY, R::PENTANOL_1_LIQUID_1_ATM_EQN_DL_L,
                       R::PENTANOL_1_LIQUID_1_ATM_EQN_CTE, R::PENTANOL_1_LIQUID_1_ATM_EQN_MTE,
                       R::PENTANOL_1_LIQUID_1_ATM_EQN_VISCO},
                      R::PENTANOL_1_LIQUID_1_ATM_T0,
                      R::PENTANOL_1_LIQUID_1_ATM_T1,
                      {R::PENTANOL_1_LIQUID_1_ATM_T0, R::PENTANOL_1_LIQUID_1_ATM_T1},
                      ref,
                      {ref},
                      "982",
                      str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                      "982"};
  expectPure(run(), PENTANOL_UID, pentanol, formulaComposition({5, 5, 0, 12, 7, 1}));
  expectPure(run(), PENTANOL_UID, oToluidine(), oToluidineComposition());
  for (int p : FIVE) {
    const BlockOfData& a = run().at(BUTANOL_UID, p, LIQUID, 11);
    const BlockOfData& b = run().at(PENTANOL_UID, p, LIQUID, 11);
    EXPECT_EQ(str(a.getNote()), str(b.getNote())) << p;
    EXPECT_EQ(str(a.getComposition()), str(b.getComposition())) << p;
    EXPECT_EQ(a.getEquation(0), b.getEquation(0)) << p;
  }
}

}  // namespace
