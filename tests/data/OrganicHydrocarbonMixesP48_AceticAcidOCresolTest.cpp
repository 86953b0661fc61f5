// Acetic acid and o-cresol (zDefineOrganicHydrocarbonMixesP48, after its
// separator): the separator, the record's identity, its eleven
// compositions from pure o-cresol to pure acetic acid under their labels
// and composition texts, each mixture's six curves (measured from 298 K,
// the expansion referred to 298 K, the viscosity a quadratic in T) with
// their notes, citation, range and version code, the expansion each
// density gives, and the pure liquids on their catalogue curves.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicHydrocarbonMixesP45_Support.h"
#include "notes/CommonData.h"
#include "notes/References.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::AtmosphericMixtures;
using namespace OrganicHydrocarbonMixesTest::AceticAcidCresols;
using R = ReferencesInternationalJournalOfThermophysics;

// The separator, this record and the m-cresol one.
const WeightedClassRun& run() { return classRun(48, 40, 3); }

std::string label(int o) {
  return Binary::mixtureLabel(FORMAT, O_CRESOL_MOL_PCT[o - 1], 100 - O_CRESOL_MOL_PCT[o - 1]);
}

TEST(OrganicHydrocarbonMixesP48_AceticAcidOCresol, TheSeparatorAndTheRecord) {
  expectSeparator(run().record(0));
  const Material& m = run().record(1);
  expectIdentity(m, O_CRESOL_UID, "CC(C2H4O2)CC - CC(C7H8O)CC mixtures (acetic acid/o-cresol)", "64-19-7 / 95-48-7",
                 "200-580-7 / 202-423-8", "C H O");
  expectRecordSets(m, COMPOSITIONS, SIX);
  EXPECT_EQ(3, run().end() - run().start());
}

// The labels show whole mol % (64.34/35.66 as 64/36, 94.2/5.8 as 94/6);
// every mixture runs from 298 K to 318.16 K, its expansion referred to
// 298 K and its viscosity a polynomial in T, citing the 2013 study; the
// surface tension carries no note.
TEST(OrganicHydrocarbonMixesP48_AceticAcidOCresol, MixtureLabelsAndLayout) {
  EXPECT_EQ("17 CC(C2H4O2)CC, 83 CC(C7H8O)CC (mol %)", label(1));
  EXPECT_EQ("64 CC(C2H4O2)CC, 36 CC(C7H8O)CC (mol %)", label(5));
  EXPECT_EQ("94 CC(C2H4O2)CC, 6 CC(C7H8O)CC (mol %)", label(9));
  MixtureLayout layout{298, 318.16, 298, str(References::CARBOXYLIC_ACIDS_CRESOLS_JSC_2013)};
  layout.viscoFit = 0;
  for (int o = 1; o < COMPOSITIONS - 1; ++o) expectMixtureLayout(run(), O_CRESOL_UID, o, label(o), layout, SIX);
}

// Each mixture's dL/L follows its density within 2e-9 from 298 K; the
// study's own MTE are the mean slope of the cubic within 1e-9 though
// their coefficients differ from the rule's.
TEST(OrganicHydrocarbonMixesP48_AceticAcidOCresol, ExpansionOfEachDensity) {
  for (int o = 1; o < COMPOSITIONS - 1; ++o) expectExpansionOfDensity(run(), O_CRESOL_UID, o, 1e-9);
}

// Pure o-cresol: the 2013 study's density group, the viscosity (a
// quadratic in T) citing the 2024 o-toluidine study, both 298 K to
// 318.16 K, the surface tension of the 1972 compilation from 273 K; pure
// acetic acid: the density group of its CAMEO datasheet, the viscosity
// (Arrhenius) of the 2005 acetic acid - water study to 453.16 K, the 1972
// surface tension.  Both in version 990.
TEST(OrganicHydrocarbonMixesP48_AceticAcidOCresol, PureLiquidsOnTheCatalogueCurves) {
  const std::string st = str(ReferencesThermo::SURFACE_TENSION_PHYS_CHEM_REF_DATA_1972);
  const Pure cresol{0,
                    "CC(C7H8O)CC",
                    {CommonData::O_CRESOL_DENSITY_EQN, CommonData::O_CRESOL_DL_L_EQN, CommonData::O_CRESOL_CTE_EQN,
                     CommonData::O_CRESOL_MTE_EQN, CommonData::O_CRESOL_VISCO_EQN, CommonData::O_CRESOL_ST_EQN},
                    CommonData::O_CRESOL_DENSITY_T0,
                    CommonData::O_CRESOL_DENSITY_T1,
                    {CommonData::O_CRESOL_VISCO_T0, CommonData::O_CRESOL_VISCO_T1, CommonData::O_CRESOL_ST_T0,
                     CommonData::O_CRESOL_ST_T1},
                    str(References::CARBOXYLIC_ACIDS_CRESOLS_JSC_2013),
                    {str(R::O_TOLUIDINE_ALKANOLS_IJTP_2024), st}};
  const std::string cameo = str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP);
  const Pure acid = aceticAcid(str(run().at(O_CRESOL_UID, P::DENSITY, LIQUID, 10).getReference()),
                               {str(R::ACETIC_ACID_WATER_IJTP_2005), st});
  expectPure(run(), O_CRESOL_UID, cresol, formulaComposition({5, 7, 0, 8, 7, 1}), SIX);
  expectPure(run(), O_CRESOL_UID, acid, formulaComposition({5, 2, 0, 4, 7, 2}), SIX);
  // The acetic acid datasheet: the database's citation, then its page.
  EXPECT_EQ(0u, acid.ref.find(cameo));
  EXPECT_EQ("https://cameochemicals.noaa.gov/chemical/2272", acid.ref.substr(cameo.size()));
  EXPECT_DOUBLE_EQ(453.16, acid.further[1]);
  EXPECT_DOUBLE_EQ(273, cresol.further[2]);
  // Fits and reference temperatures: o-cresol from 298 K with a polynomial
  // viscosity, acetic acid from 293 K with the Arrhenius form.
  EXPECT_DOUBLE_EQ(298, run().at(O_CRESOL_UID, P::DL_L, LIQUID, 0).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(298, run().at(O_CRESOL_UID, P::MTE, LIQUID, 0).getRefTemperatureK());
  EXPECT_EQ(0, (int)run().at(O_CRESOL_UID, P::VISCOSITY, LIQUID, 0).getEquationType());
  EXPECT_DOUBLE_EQ(293, run().at(O_CRESOL_UID, P::DL_L, LIQUID, 10).getRefTemperatureK());
  EXPECT_EQ(9, (int)run().at(O_CRESOL_UID, P::VISCOSITY, LIQUID, 10).getEquationType());
  for (int o : {0, 10}) {
    EXPECT_EQ(atmospheric(), str(run().at(O_CRESOL_UID, P::VISCOSITY, LIQUID, o).getNote()));
    EXPECT_EQ(expansionNote(), str(run().at(O_CRESOL_UID, P::MTE, LIQUID, o).getNote()));
    EXPECT_EQ("", str(run().at(O_CRESOL_UID, P::SURFACE_TENSION, LIQUID, o).getNote()));
  }
}

}  // namespace
