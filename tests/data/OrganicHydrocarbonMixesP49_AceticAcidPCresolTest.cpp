// Acetic acid and p-cresol (zDefineOrganicHydrocarbonMixesP49, its first
// record): the class's three entries, the record's identity, its eleven
// compositions from pure p-cresol to pure acetic acid under their labels and
// composition texts, each one's six curves with their notes, references,
// ranges and version code, the values the 2013 study's texts give, the
// expansion each density gives, and the pure liquids on their shared curves.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicHydrocarbonMixesP49_Support.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::AcidCresol;
using OrganicHydrocarbonMixesTest::AceticAcidPCresol::record;

const WeightedClassRun& run() { return classRun(49, 40, 3); }
const long UID = 17806;

double at(int p, int o, double T) { return valueAt(run().at(UID, p, LIQUID, o), p, T); }

TEST(OrganicHydrocarbonMixesP49_AceticAcidPCresol, TheClassesEntriesAndTheRecord) {
  EXPECT_EQ(run().start() + 3, run().end());
  expectIdentity(run().record(0), UID, "CC(C2H4O2)CC - CC(C7H8O)CC mixtures (acetic acid/p-cresol)",
                 "64-19-7 / 106-44-5", "200-580-7 / 203-398-6");
  expectRecordSets(run().record(0));
  expectSeparator(run().record(1));
  EXPECT_EQ(17802, run().record(2).getUniqueID());
}

// Each label rounds its two percentages on their own, and the mixtures'
// composition texts are made from the labels; the pure liquids' from their
// formulas.
TEST(OrganicHydrocarbonMixesP49_AceticAcidPCresol, LabelsAndCompositionTexts) {
  EXPECT_EQ("17 CC(C2H4O2)CC, 83 CC(C7H8O)CC (mol %)", label(record(), 1));
  EXPECT_EQ("44 CC(C2H4O2)CC, 56 CC(C7H8O)CC (mol %)", label(record(), 3));
  EXPECT_EQ("94 CC(C2H4O2)CC, 6 CC(C7H8O)CC (mol %)", label(record(), 9));
  const auto compo = [](int o) { return str(run().at(UID, P::DENSITY, LIQUID, o).getComposition()); };
  EXPECT_EQ(CRESOL_COMPOSITION, compo(0));
  EXPECT_EQ("40 C, 6.71 H, 53.28 O (wt %) or 25 C, 50 H, 25 O (at %), MW = 60.05 g/mol", compo(10));
  EXPECT_EQ("10.21 CC(C2H4O2)CC, 89.79 CC(C7H8O)CC (wt %) or 17 CC(C2H4O2)CC, 83 CC(C7H8O)CC (mol %), "
            "MW = 99.96 g/mol",
            compo(1));
  for (int o = 1; o < COMPOSITIONS - 1; ++o) expectMixtureLayout(run(), record(), o);
}

// Pure p-cresol: the 2013 study's curves from 298 K, its surface tension
// the 1972 review's by capillary rise in air; pure acetic acid: the chemical
// database's density and expansion, the acetic acid and water study's
// viscosity and the review's surface tension, noted by nothing.
TEST(OrganicHydrocarbonMixesP49_AceticAcidPCresol, PureLiquidsOnTheirSharedCurves) {
  const std::string acid = str(run().at(UID, P::DENSITY, LIQUID, 10).getComposition());
  expectSharedPure(run(), UID, 0, pCresol(), CRESOL_COMPOSITION, CRESOL_COMPOSITION);
  expectSharedPure(run(), UID, 10, aceticAcid(), acid, acid);
  const std::string review = str(ReferencesThermo::PURE_LIQUID_SURFACE_TENSION_PHYS_CHEM_REF_DATA_1972);
  expectNotesAndReferences(
      run(), UID, 0,
      {atmospheric(), fromDensity(), fromDensity(), fromDensity(), atmospheric(),
       str(ReferencesThermo::PURE_LIQUID_SURFACE_TENSION_PHYS_CHEM_REF_DATA_1972_CAP_RISE_METHOD) + " in air"},
      {study(), study(), study(), study(), study(), review});
  const std::string cameo =
      str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP) + "https://cameochemicals.noaa.gov/chemical/2272";
  expectNotesAndReferences(run(), UID, 10,
                           {atmospheric(), fromDensity(), fromDensity(), fromDensity(), atmospheric(), ""},
                           {cameo, cameo, cameo, cameo,
                            str(ReferencesInternationalJournalOfThermophysics::ACETIC_ACID_WATER_IJTP_2005), review});
}

// The study's texts at the ends of the range: 16.82 mol % at 293 K and
// 318.16 K, 94.25 mol % at 293 K.
TEST(OrganicHydrocarbonMixesP49_AceticAcidPCresol, ValuesAtTheEndsOfTheRange) {
  EXPECT_NEAR(1.037656333, at(P::DENSITY, 1, 293), 1e-9);
  EXPECT_NEAR(0.0138428, at(P::VISCOSITY, 1, 293), 1e-7);
  EXPECT_NEAR(0.0357187, at(P::SURFACE_TENSION, 1, 293), 1e-7);
  EXPECT_NEAR(2.634142e-4, at(P::CTE, 1, 293), 1e-10);
  EXPECT_NEAR(1.017025133, at(P::DENSITY, 1, 318.16), 1e-9);
  EXPECT_NEAR(6.716728e-3, at(P::DL_L, 1, 318.16), 1e-9);
  EXPECT_NEAR(2.705626e-4, at(P::CTE, 1, 318.16), 1e-10);
  EXPECT_NEAR(2.669606e-4, at(P::MTE, 1, 318.16), 1e-10);
  EXPECT_NEAR(0.00458370, at(P::VISCOSITY, 1, 318.16), 1e-8);
  EXPECT_NEAR(0.0335675, at(P::SURFACE_TENSION, 1, 318.16), 1e-7);
  EXPECT_NEAR(1.0491045, at(P::DENSITY, 9, 293), 1e-9);
  EXPECT_NEAR(0.00150396, at(P::VISCOSITY, 9, 293), 1e-8);
}

// Every mixture's dL/L, CTE and MTE are those its density gives from
// 293 K; pure p-cresol's from 298 K.
TEST(OrganicHydrocarbonMixesP49_AceticAcidPCresol, ExpansionOfEachDensity) {
  for (int o = 1; o < COMPOSITIONS - 1; ++o) expectExpansionOfDensity(run(), UID, o);
  expectExpansionOfDensity(run(), UID, 0);
  EXPECT_NEAR(0, at(P::DL_L, 0, 298), 2e-12);
}

}  // namespace
