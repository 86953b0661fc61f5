// Acetic acid and m-cresol (zDefineOrganicHydrocarbonMixesP48, its last
// record): the record's identity, its eleven compositions from pure
// m-cresol to pure acetic acid under their labels and composition texts
// (the same texts as the o-cresol record's where the labels agree), each
// mixture's six curves (from 293 K, the viscosity of the Arrhenius form)
// with their notes, citation, range and version code, the expansion each
// density gives, and the pure liquids on their catalogue curves.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicHydrocarbonMixesP45_Support.h"
#include "notes/CommonData.h"
#include "notes/References.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::AtmosphericMixtures;
using namespace OrganicHydrocarbonMixesTest::AceticAcidCresols;
using R = ReferencesInternationalJournalOfThermophysics;

// The separator, the o-cresol record and this one.
const WeightedClassRun& run() { return classRun(48, 40, 3); }

std::string label(int o) {
  return Binary::mixtureLabel(FORMAT, M_CRESOL_MOL_PCT[o - 1], 100 - M_CRESOL_MOL_PCT[o - 1]);
}

TEST(OrganicHydrocarbonMixesP48_AceticAcidMCresol, TheRecord) {
  const Material& m = run().record(2);
  expectIdentity(m, M_CRESOL_UID, "CC(C2H4O2)CC - CC(C7H8O)CC mixtures (acetic acid/m-cresol)",
                 "64-19-7 / 108-39-4", "200-580-7 / 203-577-9", "C H O");
  expectRecordSets(m, COMPOSITIONS, SIX);
}

// The labels show whole mol %: 64.57/35.43 as 65/35 where the o-cresol
// record's 64.34/35.66 shows 64/36; the other eight read as the o-cresol
// record's, and so do their composition texts.  Every mixture runs from
// 293 K to 318.16 K, its viscosity of the Arrhenius form.
TEST(OrganicHydrocarbonMixesP48_AceticAcidMCresol, MixtureLabelsAndLayout) {
  EXPECT_EQ("65 CC(C2H4O2)CC, 35 CC(C7H8O)CC (mol %)", label(5));
  const MixtureLayout layout{293, 318.16, 293, str(References::CARBOXYLIC_ACIDS_CRESOLS_JSC_2013)};
  for (int o = 1; o < COMPOSITIONS - 1; ++o) {
    expectMixtureLayout(run(), M_CRESOL_UID, o, label(o), layout, SIX);
    const auto compo = [o](long uid) { return str(run().at(uid, P::DENSITY, LIQUID, o).getComposition()); };
    const bool same = o != 5;
    EXPECT_EQ(same, run().orientationLabel(O_CRESOL_UID, P::DENSITY, LIQUID, o) == label(o)) << o;
    EXPECT_EQ(same, compo(O_CRESOL_UID) == compo(M_CRESOL_UID)) << o;
  }
}

// Each mixture's dL/L follows its density within 2e-9 from 293 K, its MTE
// the mean slope of the cubic within 1e-9.
TEST(OrganicHydrocarbonMixesP48_AceticAcidMCresol, ExpansionOfEachDensity) {
  for (int o = 1; o < COMPOSITIONS - 1; ++o) expectExpansionOfDensity(run(), M_CRESOL_UID, o, 1e-9);
}

// Pure m-cresol: the 1986 coal-liquefaction densities and viscosities
// (Arrhenius) to 358.16 K, the 1972 surface tension from 273 K; pure acetic
// acid on the o-cresol record's curves, its viscosity and surface tension
// citing the 2024 o-toluidine study here.
TEST(OrganicHydrocarbonMixesP48_AceticAcidMCresol, PureLiquidsOnTheCatalogueCurves) {
  const std::string coal = str(R::COAL_LIQUEFACTION_IJTP_1986);
  const Pure cresol{0,
                    "CC(C7H8O)CC",
                    {CommonData::M_CRESOL_DENSITY_EQN, CommonData::M_CRESOL_DL_L_EQN, CommonData::M_CRESOL_CTE_EQN,
                     CommonData::M_CRESOL_MTE_EQN, CommonData::M_CRESOL_VISCO_EQN, CommonData::M_CRESOL_ST_EQN},
                    CommonData::M_CRESOL_DENSITY_T0,
                    CommonData::M_CRESOL_DENSITY_T1,
                    {CommonData::M_CRESOL_VISCO_T0, CommonData::M_CRESOL_VISCO_T1, CommonData::M_CRESOL_ST_T0,
                     CommonData::M_CRESOL_ST_T1},
                    coal,
                    {coal, str(ReferencesThermo::SURFACE_TENSION_PHYS_CHEM_REF_DATA_1972)}};
  const std::string study = str(R::O_TOLUIDINE_ALKANOLS_IJTP_2024);
  const Pure acid = aceticAcid(str(run().at(O_CRESOL_UID, P::DENSITY, LIQUID, 10).getReference()), {study, study});
  EXPECT_DOUBLE_EQ(358.16, cresol.t1);
  expectPure(run(), M_CRESOL_UID, cresol, formulaComposition({5, 7, 0, 8, 7, 1}), SIX);
  expectPure(run(), M_CRESOL_UID, acid, formulaComposition({5, 2, 0, 4, 7, 2}), SIX);
  for (int o : {0, 10}) {
    EXPECT_EQ(9, (int)run().at(M_CRESOL_UID, P::VISCOSITY, LIQUID, o).getEquationType()) << o;
    EXPECT_DOUBLE_EQ(293, run().at(M_CRESOL_UID, P::MTE, LIQUID, o).getRefTemperatureK()) << o;
    EXPECT_EQ("", str(run().at(M_CRESOL_UID, P::SURFACE_TENSION, LIQUID, o).getNote())) << o;
  }
  // Both pure cresols carry the one label and composition text.
  EXPECT_EQ(run().orientationLabel(O_CRESOL_UID, P::DENSITY, LIQUID, 0),
            run().orientationLabel(M_CRESOL_UID, P::DENSITY, LIQUID, 0));
}

}  // namespace
