// Butyric acid and m-cresol (zDefineOrganicHydrocarbonMixesP50, its first
// record): the class's two records, the record's identity, its eleven
// compositions from pure m-cresol to pure butyric acid under their labels
// and composition texts, each one's six curves with their notes,
// references, ranges and version code, the values the 2013 study's texts
// give, the expansion each density gives, and the pure liquids on their
// shared curves, butyric acid the same as with o-cresol.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicHydrocarbonMixesP49_Support.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::AcidCresol;
using OrganicHydrocarbonMixesTest::ButyricAcidMCresol::record;

const WeightedClassRun& run() { return classRun(50, 40, 2); }
const long UID = 17805;

double at(int p, int o, double T) { return valueAt(run().at(UID, p, LIQUID, o), p, T); }

TEST(OrganicHydrocarbonMixesP50_ButyricAcidMCresol, TheClassesRecordsAndTheFirst) {
  EXPECT_EQ(run().start() + 2, run().end());
  expectIdentity(run().record(0), UID, "CC(C4H8O2)CC - CC(C7H8O)CC mixtures (butyric acid/m-cresol)",
                 "107-92-6 / 108-39-4", "203-532-3 / 203-577-9");
  expectRecordSets(run().record(0));
  EXPECT_EQ(17808, run().record(1).getUniqueID());
}

// Each label rounds its two percentages on their own, and the mixtures'
// composition texts are made from the labels; the pure liquids' from their
// formulas, butyric acid's surface tension without one.
TEST(OrganicHydrocarbonMixesP50_ButyricAcidMCresol, LabelsAndCompositionTexts) {
  EXPECT_EQ("11 CC(C4H8O2)CC, 89 CC(C7H8O)CC (mol %)", label(record(), 1));
  EXPECT_EQ("91 CC(C4H8O2)CC, 9 CC(C7H8O)CC (mol %)", label(record(), 9));
  EXPECT_EQ(compositionOfLabel("11 CC(C4H8O2)CC, 89 CC(C7H8O)CC (mol %)"),
            str(run().at(UID, P::VISCOSITY, LIQUID, 1).getComposition()));
  for (int o = 1; o < COMPOSITIONS - 1; ++o) expectMixtureLayout(run(), record(), o);
  expectSharedPure(run(), UID, 0, mCresol(), CRESOL_COMPOSITION, CRESOL_COMPOSITION);
  expectSharedPure(run(), UID, 10, butyricAcid(), BUTYRIC_ACID_COMPOSITION, "");
}

// Pure m-cresol: the 1986 study's density, expansion and viscosity to
// 358.16 K and the 1972 review's surface tension, noted by nothing; pure
// butyric acid as in the o-cresol record, set by set.
TEST(OrganicHydrocarbonMixesP50_ButyricAcidMCresol, PureLiquidsNotesReferencesAndTheSharedAcid) {
  const std::string coal = str(ReferencesInternationalJournalOfThermophysics::COAL_LIQUEFACTION_COMPOUNDS_IJTP_1986);
  expectNotesAndReferences(run(), UID, 0,
                           {atmospheric(), fromDensity(), fromDensity(), fromDensity(), atmospheric(), ""},
                           {coal, coal, coal, coal, coal,
                            str(ReferencesThermo::PURE_LIQUID_SURFACE_TENSION_PHYS_CHEM_REF_DATA_1972)});
  expectSameComposition(run(), UID, classRun(49, 40, 3), 17802, 10);
}

// The study's texts: 11.19 mol % at both ends of the range, pure butyric
// acid at the lower ends of its viscosity and density ranges.
TEST(OrganicHydrocarbonMixesP50_ButyricAcidMCresol, ValuesOfTheTexts) {
  EXPECT_NEAR(1.028910917, at(P::DENSITY, 1, 293), 1e-9);
  EXPECT_NEAR(1.008908717, at(P::DENSITY, 1, 318.16), 1e-9);
  EXPECT_NEAR(0.0154681, at(P::VISCOSITY, 1, 293), 1e-7);
  EXPECT_NEAR(0.0047424, at(P::VISCOSITY, 1, 318.16), 1e-7);
  EXPECT_NEAR(2.575540e-4, at(P::CTE, 1, 293), 1e-10);
  EXPECT_NEAR(0.0019313, at(P::VISCOSITY, 10, 284), 1e-7);
  EXPECT_NEAR(0.0016618, at(P::VISCOSITY, 10, 293), 1e-7);
  EXPECT_NEAR(-0.0068295, at(P::DL_L, 10, 273), 1e-7);
}

// Every mixture's dL/L, CTE and MTE are those its density gives from
// 293 K.
TEST(OrganicHydrocarbonMixesP50_ButyricAcidMCresol, ExpansionOfEachDensity) {
  for (int o = 1; o < COMPOSITIONS - 1; ++o) expectExpansionOfDensity(run(), UID, o);
}

}  // namespace
