// Butyric acid and o-cresol (zDefineOrganicHydrocarbonMixesP49, after its
// separator): the record's identity, its eleven compositions from pure
// o-cresol to pure butyric acid under their labels and composition texts,
// each one's six curves with their notes, references, ranges and version
// code, the viscosities as polynomials in T, the expansion each density
// gives, and the pure liquids on their shared curves.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicHydrocarbonMixesP49_Support.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::AcidCresol;
using OrganicHydrocarbonMixesTest::ButyricAcidOCresol::record;

const WeightedClassRun& run() { return classRun(49, 40, 3); }
const long UID = 17802;

double at(int p, int o, double T) { return valueAt(run().at(UID, p, LIQUID, o), p, T); }

TEST(OrganicHydrocarbonMixesP49_ButyricAcidOCresol, TheRecordAfterItsSeparator) {
  expectSeparator(run().record(1));
  expectIdentity(run().record(2), UID, "CC(C4H8O2)CC - CC(C7H8O)CC mixtures (butyric acid/o-cresol)",
                 "107-92-6 / 95-48-7", "203-532-3 / 202-423-8");
  expectRecordSets(run().record(2));
}

// Each label rounds its two percentages on their own, and the mixtures'
// composition texts are made from the labels; the pure liquids' from their
// formulas, butyric acid's surface tension without one.
TEST(OrganicHydrocarbonMixesP49_ButyricAcidOCresol, LabelsAndCompositionTexts) {
  EXPECT_EQ("11 CC(C4H8O2)CC, 89 CC(C7H8O)CC (mol %)", label(record(), 1));
  EXPECT_EQ("43 CC(C4H8O2)CC, 57 CC(C7H8O)CC (mol %)", label(record(), 4));
  EXPECT_EQ("91 CC(C4H8O2)CC, 9 CC(C7H8O)CC (mol %)", label(record(), 9));
  EXPECT_EQ("9.15 CC(C4H8O2)CC, 90.85 CC(C7H8O)CC (wt %) or 11 CC(C4H8O2)CC, 89 CC(C7H8O)CC (mol %), "
            "MW = 105.94 g/mol",
            str(run().at(UID, P::DENSITY, LIQUID, 1).getComposition()));
  for (int o = 1; o < COMPOSITIONS - 1; ++o) expectMixtureLayout(run(), record(), o);
  expectSharedPure(run(), UID, 0, oCresol(), CRESOL_COMPOSITION, CRESOL_COMPOSITION);
  expectSharedPure(run(), UID, 10, butyricAcid(), BUTYRIC_ACID_COMPOSITION, "");
}

// Pure o-cresol: the 2013 study's density and expansion, the 2024 study's
// viscosity and the 1972 review's surface tension, noted by nothing; pure
// butyric acid: the 2013 study with the chemical database, its density
// extended down from 25 C, its surface tension the study's alone.
TEST(OrganicHydrocarbonMixesP49_ButyricAcidOCresol, PureLiquidsNotesAndReferences) {
  expectNotesAndReferences(
      run(), UID, 0, {atmospheric(), fromDensity(), fromDensity(), fromDensity(), atmospheric(), ""},
      {study(), study(), study(), study(), str(ReferencesInternationalJournalOfThermophysics::TOLUIDINE_ALKANOL_IJTP_2024),
       str(ReferencesThermo::PURE_LIQUID_SURFACE_TENSION_PHYS_CHEM_REF_DATA_1972)});
  const std::string both = butyricAcidReference();
  expectNotesAndReferences(run(), UID, 10,
                           {atmospheric() + ", " + extrapolated(), fromDensity(), fromDensity(), fromDensity(),
                            atmospheric(), extrapolated()},
                           {both, both, both, both, both, study()});
}

// The study's texts: 11.04 mol % at 293 K, the viscosity of 90.95 mol %
// falling over the range as a polynomial in T, the pure liquids at the
// lower ends of their density ranges.
TEST(OrganicHydrocarbonMixesP49_ButyricAcidOCresol, ValuesOfTheTexts) {
  EXPECT_NEAR(1.043195667, at(P::DENSITY, 1, 293), 1e-9);
  EXPECT_NEAR(0.00738269837, at(P::VISCOSITY, 1, 293), 1e-11);
  EXPECT_NEAR(0.03617894167, at(P::SURFACE_TENSION, 1, 293), 1e-11);
  EXPECT_NEAR(0.00201777164, at(P::VISCOSITY, 9, 293), 1e-11);
  EXPECT_NEAR(0.00130654121, at(P::VISCOSITY, 9, 318.16), 1e-11);
  EXPECT_NEAR(0.958654108, at(P::DENSITY, 10, 293), 1e-9);
  EXPECT_NEAR(1.042198667, at(P::DENSITY, 0, 298), 1e-9);
}

// Every mixture's dL/L, CTE and MTE are those its density gives from
// 293 K, pure o-cresol's from 298 K.
TEST(OrganicHydrocarbonMixesP49_ButyricAcidOCresol, ExpansionOfEachDensity) {
  for (int o = 0; o < COMPOSITIONS - 1; ++o) expectExpansionOfDensity(run(), UID, o);
}

}  // namespace
