// Propyl propanoate and n-octane (zDefineOrganicHydrocarbonMixesP45, its
// first record): the record's identity, its eleven compositions from pure
// n-octane to pure propyl propanoate under their labels and composition
// texts, each mixture's five curves with their notes, citation, range and
// version code, the expansion each density gives, and the pure liquids on
// their catalogue curves.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicHydrocarbonMixesP45_Support.h"
#include "model/NoteAndReference.h"
#include "notes/References.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::AtmosphericMixtures;
using namespace OrganicHydrocarbonMixesTest::PropylPropanoateOctane;
using R = ReferencesInternationalJournalOfThermophysics;

// This record, the separator and the o-toluidine - 1-propanol record.
const WeightedClassRun& run() { return classRun(45, 40, 3); }

std::string label(int o) { return Binary::mixtureLabel(FORMAT, MOL_PCT[o - 1], 100 - MOL_PCT[o - 1]); }

TEST(OrganicHydrocarbonMixesP45_PropylPropanoateOctane, TheRecord) {
  const Material& m = run().record(0);
  expectIdentity(m, UID, "CC(C6H12O2)CC - CC(C8H18)CC mixtures (propyl propanoate/n-octane)", "106-36-5 / 111-65-9",
                 "203-389-7 / 203-892-1", "C H O");
  expectRecordSets(m, COMPOSITIONS, FIVE);
}

// The labels show whole mol % (90.87/9.13 as 91/9), the composition texts
// are made from them; every mixture runs from 278 K (not 278.16 K) to
// 323.16 K and cites the 2018 study.
TEST(OrganicHydrocarbonMixesP45_PropylPropanoateOctane, MixtureLabelsAndLayout) {
  EXPECT_EQ("10 CC(C6H12O2)CC, 90 CC(C8H18)CC (mol %)", label(1));
  EXPECT_EQ("50 CC(C6H12O2)CC, 50 CC(C8H18)CC (mol %)", label(5));
  EXPECT_EQ("91 CC(C6H12O2)CC, 9 CC(C8H18)CC (mol %)", label(9));
  const MixtureLayout layout{278, 323.16, 293, str(References::PROPYL_PROPANOATE_ALKANES_PCL_2018)};
  for (int o = 1; o < COMPOSITIONS - 1; ++o) expectMixtureLayout(run(), UID, o, label(o), layout);
}

// Each mixture's dL/L follows its density within 2e-8; the study's own MTE
// are least-squares fits that part from the mean slope of the cubic by
// about 3e-6 (relative), within 1e-5.
TEST(OrganicHydrocarbonMixesP45_PropylPropanoateOctane, ExpansionOfEachDensity) {
  for (int o = 1; o < COMPOSITIONS - 1; ++o) expectExpansionOfDensity(run(), UID, o, 1e-5, 2e-8);
}

// Pure n-octane cites the 1991 alkane viscosities and the 2018 study, its
// density group (255 K to 348.16 K) apart from its viscosity (278 K to
// 373.16 K); pure propyl propanoate is the 2018 study's, 278 K to
// 323.16 K.  Both carry the block's notes.
TEST(OrganicHydrocarbonMixesP45_PropylPropanoateOctane, PureLiquidsOnTheCatalogueCurves) {
  const std::string both = str(R::ALKANES_VISCOSITY_IJTP_P801_1991) + str(NoteAndReference::getReferenceSeparator()) +
                           str(References::PROPYL_PROPANOATE_ALKANES_PCL_2018);
  const std::string pcl = str(References::PROPYL_PROPANOATE_ALKANES_PCL_2018);
  const Pure octane{0,
                    "CC(C8H18)CC",
                    {R::N_OCTANE_LIQUID_1_ATM_EQN_DENSITY, R::N_OCTANE_LIQUID_1_ATM_EQN_DL_L,
                     R::N_OCTANE_LIQUID_1_ATM_EQN_CTE, R::N_OCTANE_LIQUID_1_ATM_EQN_MTE,
                     R::N_OCTANE_LIQUID_1_ATM_EQN_VISCO},
                    R::N_OCTANE_LIQUID_DENSITY_1_ATM_T0,
                    R::N_OCTANE_LIQUID_DENSITY_1_ATM_T1,
                    {R::N_OCTANE_LIQUID_VISCO_1_ATM_T0, R::N_OCTANE_LIQUID_VISCO_1_ATM_T1},
                    both,
                    {both},
                    "982",
                    str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                    "982"};
  const Pure propanoate{10,
                        "CC(C6H12O2)CC",
                        {R::PROPYL_PROPANOATE_LIQUID_EQN_DENSITY, R::PROPYL_PROPANOATE_LIQUID_EQN_DL_L,
                         R::PROPYL_PROPANOATE_LIQUID_EQN_CTE, R::PROPYL_PROPANOATE_LIQUID_EQN_MTE,
                         R::PROPYL_PROPANOATE_LIQUID_EQN_VISCO},
                        R::PROPYL_PROPANOATE_LIQUID_T0,
                        R::PROPYL_PROPANOATE_LIQUID_T1,
                        {R::PROPYL_PROPANOATE_LIQUID_T0, R::PROPYL_PROPANOATE_LIQUID_T1},
                        pcl,
                        {pcl}};
  EXPECT_DOUBLE_EQ(255, octane.t0);
  EXPECT_DOUBLE_EQ(373.16, octane.further[1]);
  expectPure(run(), UID, octane, formulaComposition({5, 8, 0, 18}));
  expectPure(run(), UID, propanoate, formulaComposition({5, 6, 0, 12, 7, 2}));
  const std::string compo = str(run().at(UID, P::DENSITY, LIQUID, 0).getComposition());
  EXPECT_NE(std::string::npos, compo.find("MW = 114.2")) << compo;
  for (int o : {0, 10}) {
    EXPECT_EQ(atmospheric(), str(run().at(UID, P::DENSITY, LIQUID, o).getNote()));
    EXPECT_EQ(expansionNote(), str(run().at(UID, P::MTE, LIQUID, o).getNote()));
    EXPECT_EQ(atmospheric(), str(run().at(UID, P::VISCOSITY, LIQUID, o).getNote()));
  }
}

}  // namespace
