// Propanoic acid and p-cresol (zDefineOrganicHydrocarbonMixesP52, its first
// record): the identity, the eleven compositions from pure p-cresol to pure
// propanoic acid under their labels and composition texts, each one's six
// curves with their ranges, fit types, reference temperatures, notes and
// references, the values of the first mixture at 293 K, the expansion each
// mixture's density gives, and the pure liquids on their shared curves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicHydrocarbonMixesP52_Support.h"
#include "notes/CommonData.h"
#include "notes/References.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Series;
using namespace OrganicHydrocarbonMixesTest::PropanoicAcidPCresol;

// This record, the separator and the benzyl chloride record.
const WeightedClassRun& run() { return classRun(52, 40, 3); }

TEST(OrganicHydrocarbonMixesP52_PropanoicAcidPCresol, TheRecordAndItsCounts) {
  const Material& m = run().record(0);
  expectIdentity(m, UID, "CC(C3H6O2)CC - CC(C7H8O)CC mixtures (propanoic acid/p-cresol)", "79-09-4 / 106-44-5",
                 "201-176-3 / 203-398-6", "C H O");
  expectRecordSets(m, COMPOSITIONS, SIX);
}

// The labels round each mol % on its own (13.44/86.56 as 13/87, 92.63/7.37
// as 93/7); the mixtures' composition texts are made from them, the pure
// liquids' from their formulas; pure propanoic acid's surface tension alone
// has no composition.
TEST(OrganicHydrocarbonMixesP52_PropanoicAcidPCresol, LabelsAndCompositionTexts) {
  EXPECT_EQ("13 CC(C3H6O2)CC, 87 CC(C7H8O)CC (mol %)", label(1));
  EXPECT_EQ("37 CC(C3H6O2)CC, 63 CC(C7H8O)CC (mol %)", label(3));
  EXPECT_EQ("93 CC(C3H6O2)CC, 7 CC(C7H8O)CC (mol %)", label(9));
  const auto compo = [](int o) { return str(run().at(UID, P::DENSITY, LIQUID, o).getComposition()); };
  EXPECT_EQ("77.75 C, 7.46 H, 14.8 O (wt %) or 43.75 C, 50 H, 6.25 O (at %), MW = 108.14 g/mol", compo(0));
  EXPECT_NE(std::string::npos, compo(10).find(" O (wt %) or 27.27 C, 54.55 H, 18.18 O (at %), MW = 74.0")) << compo(10);
  for (int o = 0; o < COMPOSITIONS; ++o) {
    const bool pure = o == 0 || o == COMPOSITIONS - 1;
    if (!pure) {
      EXPECT_EQ(compositionOfLabel(label(o)), compo(o)) << o;
    }
    for (int p : SIX) {
      const bool none = o == COMPOSITIONS - 1 && p == P::SURFACE_TENSION;
      EXPECT_EQ(none ? "" : compo(o), str(run().at(UID, p, LIQUID, o).getComposition())) << o << " " << p;
      EXPECT_EQ(label(o), run().orientationLabel(UID, p, LIQUID, o)) << o << " " << p;
    }
  }
}

// Ranges, reference temperatures and fit types: the mixtures and pure
// propanoic acid from 293 K to 318.16 K, p-cresol from 298 K (its surface
// tension from 313 K to 453.16 K) with its expansion from 298 K; every
// viscosity in the Arrhenius form but pure propanoic acid's.
TEST(OrganicHydrocarbonMixesP52_PropanoicAcidPCresol, RangesReferenceTemperaturesAndFitTypes) {
  const double dT0 = CommonData::P_CRESOL_DENSITY_T0, dT1 = CommonData::P_CRESOL_DENSITY_T1;
  const Layout cresol[] = {{dT0, dT1, 0, 0},
                           {dT0, dT1, 298, 0},
                           {dT0, dT1, 0, 0},
                           {dT0, dT1, 298, 0},
                           {CommonData::P_CRESOL_VISCO_T0, CommonData::P_CRESOL_VISCO_T1, 0, 9},
                           {CommonData::P_CRESOL_ST_T0, CommonData::P_CRESOL_ST_T1, 0, 0}};
  const Layout mixture[] = {{293, 318.16, 0, 0}, {293, 318.16, 293, 0}, {293, 318.16, 0, 0},
                            {293, 318.16, 293, 0}, {293, 318.16, 0, 9}, {293, 318.16, 0, 0}};
  const double aT0 = CommonData::PROPANOIC_ACID_DENSITY_T0, aT1 = CommonData::PROPANOIC_ACID_DENSITY_T1;
  const Layout acid[] = {{aT0, aT1, 0, 0},
                         {aT0, aT1, 293, 0},
                         {aT0, aT1, 0, 0},
                         {aT0, aT1, 293, 0},
                         {CommonData::PROPANOIC_ACID_VISCO_T0, CommonData::PROPANOIC_ACID_VISCO_T1, 0, 0},
                         {CommonData::PROPANOIC_ACID_ST_T0, CommonData::PROPANOIC_ACID_ST_T1, 0, 0}};
  EXPECT_DOUBLE_EQ(298, dT0);
  EXPECT_DOUBLE_EQ(313, CommonData::P_CRESOL_ST_T0);
  for (int o = 0; o < COMPOSITIONS; ++o) {
    const Layout* l = o == 0 ? cresol : o == COMPOSITIONS - 1 ? acid : mixture;
    for (size_t i = 0; i < SIX.size(); ++i) {
      const BlockOfData& d = run().at(UID, SIX[i], LIQUID, o);
      expectSetLayout(run(), UID, SIX[i], o, label(o), str(d.getComposition()), l[i]);
    }
  }
}

// Every mixture set and all of pure propanoic acid cite the 2013 study, as
// do p-cresol's but for its surface tension (the 1972 review, capillary
// rise in air); the mixtures' density and viscosity are extrapolated from
// 25 C, their surface tension too (the pressure only on the richest), their
// expansion calculated from the density.
TEST(OrganicHydrocarbonMixesP52_PropanoicAcidPCresol, NotesAndReferences) {
  const std::string e25 = str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C);
  const std::string study = str(References::ACIDS_WITH_CRESOLS_JSC_2013);
  for (int o = 0; o < COMPOSITIONS; ++o) {
    SCOPED_TRACE(o);
    const std::string measured = o == 0 ? atmospheric() : atmosphericAnd(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C);
    const std::string st = o == 0   ? str(ReferencesThermo::PURE_LIQUID_SURFACE_TENSION_PHYS_CHEM_REF_DATA_1972_CAP_RISE_METHOD) +
                                        " in air"
                           : o == 9 ? atmosphericAnd(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C)
                                    : e25;
    const std::vector<std::string> notes = {measured, calculated(), calculated(), calculated(), measured, st};
    for (size_t i = 0; i < SIX.size(); ++i) {
      const BlockOfData& d = run().at(UID, SIX[i], LIQUID, o);
      EXPECT_EQ(notes[i], str(d.getNote())) << SIX[i];
      const bool review = o == 0 && SIX[i] == P::SURFACE_TENSION;
      EXPECT_EQ(review ? str(ReferencesThermo::PURE_LIQUID_SURFACE_TENSION_PHYS_CHEM_REF_DATA_1972) : study,
                str(d.getReference()))
          << SIX[i];
    }
  }
}

// The first mixture at 293 K, and pure propanoic acid's viscosity there as
// a plain polynomial.
TEST(OrganicHydrocarbonMixesP52_PropanoicAcidPCresol, FirstMixtureAt293K) {
  const auto at = [](int p, int o, double T) { return valueAt(run().at(UID, p, LIQUID, o), p, T); };
  EXPECT_NEAR(1.033123, at(P::DENSITY, 1, 293), 5e-7);
  EXPECT_NEAR(0, at(P::DL_L, 1, 293), 1e-11);
  EXPECT_NEAR(2.6457e-4, at(P::CTE, 1, 293), 5e-9);
  EXPECT_NEAR(2.6457e-4, at(P::MTE, 1, 293), 5e-9);
  EXPECT_NEAR(1.4984e-2, at(P::VISCOSITY, 1, 293), 5e-7);
  EXPECT_NEAR(3.5555e-2, at(P::SURFACE_TENSION, 1, 293), 5e-7);
  EXPECT_NEAR(1.1051e-3, at(P::VISCOSITY, 10, 293), 5e-8);
}

// Every mixture's dL/L is the study's cubic through its density's
// expansion (within 1.2e-9), its CTE the slope of that cubic, its MTE the
// mean from 293 K within two parts in 10^8 (a few units of its tenth
// digit, magnified by the quotient near 293 K).
TEST(OrganicHydrocarbonMixesP52_PropanoicAcidPCresol, ExpansionOfEachDensity) {
  for (int o = 1; o < COMPOSITIONS - 1; ++o) expectExpansionOfDensity(run(), UID, o, 318.16, 1.2e-9, 2e-8);
}

// The pure liquids show their shared curves.
TEST(OrganicHydrocarbonMixesP52_PropanoicAcidPCresol, PureLiquidsOnTheSharedCurves) {
  expectSharedTexts(run(), UID, 0, SIX,
                    {CommonData::P_CRESOL_DENSITY_EQN, CommonData::P_CRESOL_DL_L_EQN, CommonData::P_CRESOL_CTE_EQN,
                     CommonData::P_CRESOL_MTE_EQN, CommonData::P_CRESOL_VISCO_EQN, CommonData::P_CRESOL_ST_EQN});
  expectSharedTexts(run(), UID, 10, SIX,
                    {CommonData::PROPANOIC_ACID_DENSITY_EQN, CommonData::PROPANOIC_ACID_DL_L_EQN,
                     CommonData::PROPANOIC_ACID_CTE_EQN, CommonData::PROPANOIC_ACID_MTE_EQN,
                     CommonData::PROPANOIC_ACID_VISCO_EQN, CommonData::PROPANOIC_ACID_ST_EQN});
}

}  // namespace
