// Propanoic acid and o-cresol (zDefineOrganicHydrocarbonMixesP51, after its
// separator): the class's three entries, the record's identity, its eleven
// compositions from pure o-cresol to pure propanoic acid under their labels
// (one to one decimal) and composition texts, each one's six curves with
// their notes, references, ranges and version code, the viscosities as
// polynomials in T, the expansion each density gives, and the pure liquids
// on their shared curves, o-cresol the same as with butyric acid.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicHydrocarbonMixesP49_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::AcidCresol;
using OrganicHydrocarbonMixesTest::PropanoicAcidOCresol::record;

const WeightedClassRun& run() { return classRun(51, 40, 3); }
const long UID = 17800;

double at(int p, int o, double T) { return valueAt(run().at(UID, p, LIQUID, o), p, T); }

TEST(OrganicHydrocarbonMixesP51_PropanoicAcidOCresol, TheClassesEntriesAndTheRecord) {
  EXPECT_EQ(run().start() + 3, run().end());
  expectSeparator(run().record(0));
  expectIdentity(run().record(1), UID, "CC(C3H6O2)CC - CC(C7H8O)CC mixtures (propanoic acid/o-cresol)",
                 "79-09-4 / 95-48-7", "201-176-3 / 202-423-8");
  expectRecordSets(run().record(1));
  EXPECT_EQ(17804, run().record(2).getUniqueID());
}

// The labels show whole mol % but the 84.5/15.5 mixture's, which keeps its
// decimal; the mixtures' composition texts are made from the labels, the
// pure liquids' from their formulas.
TEST(OrganicHydrocarbonMixesP51_PropanoicAcidOCresol, LabelsAndCompositionTexts) {
  EXPECT_EQ("13 CC(C3H6O2)CC, 87 CC(C7H8O)CC (mol %)", label(record(), 1));
  EXPECT_EQ("84.5 CC(C3H6O2)CC, 15.5 CC(C7H8O)CC (mol %)", label(record(), 8));
  EXPECT_EQ("92 CC(C3H6O2)CC, 8 CC(C7H8O)CC (mol %)", label(record(), 9));
  const auto compo = [](int o) { return str(run().at(UID, P::DENSITY, LIQUID, o).getComposition()); };
  EXPECT_EQ("48.64 C, 8.16 H, 43.2 O (wt %) or 27.27 C, 54.55 H, 18.18 O (at %), MW = 74.08 g/mol", compo(10));
  EXPECT_EQ("9.29 CC(C3H6O2)CC, 90.71 CC(C7H8O)CC (wt %) or 13 CC(C3H6O2)CC, 87 CC(C7H8O)CC (mol %), "
            "MW = 103.71 g/mol",
            compo(1));
  for (int o = 1; o < COMPOSITIONS - 1; ++o) expectMixtureLayout(run(), record(), o);
  expectSharedPure(run(), UID, 0, oCresol(), CRESOL_COMPOSITION, CRESOL_COMPOSITION);
  expectSharedPure(run(), UID, 10, propanoicAcid(), compo(10), "");
}

// Pure o-cresol as with butyric acid, set by set; pure propanoic acid the
// 2013 study's alone, its density, viscosity and surface tension extended
// down from 25 C.
TEST(OrganicHydrocarbonMixesP51_PropanoicAcidOCresol, PureLiquidsNotesAndReferences) {
  expectSameComposition(run(), UID, classRun(49, 40, 3), 17802, 0);
  const std::string ext = atmospheric() + ", " + extrapolated();
  expectNotesAndReferences(run(), UID, 10, {ext, fromDensity(), fromDensity(), fromDensity(), ext, extrapolated()},
                           {study(), study(), study(), study(), study(), study()});
}

// The study's texts: 13.15 mol % and pure propanoic acid at 293 K.
TEST(OrganicHydrocarbonMixesP51_PropanoicAcidOCresol, ValuesOfTheTexts) {
  EXPECT_NEAR(1.04299875, at(P::DENSITY, 1, 293), 1e-9);
  EXPECT_NEAR(0.00684781104, at(P::VISCOSITY, 1, 293), 1e-11);
  EXPECT_NEAR(0.036007125, at(P::SURFACE_TENSION, 1, 293), 1e-10);
  EXPECT_NEAR(0, at(P::DL_L, 1, 293), 1e-12);
  EXPECT_NEAR(0.993762, at(P::DENSITY, 10, 293), 1e-9);
}

// Every mixture's dL/L, CTE and MTE, and pure propanoic acid's, are those
// its density gives from 293 K.
TEST(OrganicHydrocarbonMixesP51_PropanoicAcidOCresol, ExpansionOfEachDensity) {
  for (int o = 1; o < COMPOSITIONS; ++o) expectExpansionOfDensity(run(), UID, o);
}

}  // namespace
