// Butyric acid and p-cresol (zDefineOrganicHydrocarbonMixesP50, its second
// record): the record's identity, its eleven compositions from pure
// p-cresol to pure butyric acid under their labels and composition texts,
// each one's six curves with their notes, references, ranges and version
// code, the values the 2013 study's texts give, the expansion each density
// gives, and the pure liquids the same as in the group's other records.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicHydrocarbonMixesP49_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::AcidCresol;
using OrganicHydrocarbonMixesTest::ButyricAcidPCresol::record;

const WeightedClassRun& run() { return classRun(50, 40, 2); }
const long UID = 17808;

double at(int p, int o, double T) { return valueAt(run().at(UID, p, LIQUID, o), p, T); }

TEST(OrganicHydrocarbonMixesP50_ButyricAcidPCresol, TheRecord) {
  expectIdentity(run().record(1), UID, "CC(C4H8O2)CC - CC(C7H8O)CC mixtures (butyric acid/p-cresol)",
                 "107-92-6 / 106-44-5", "203-532-3 / 203-398-6");
  expectRecordSets(run().record(1));
}

// Each label rounds its two percentages on their own (32.7 to 33, 8.93 to
// a lone 9), and the mixtures' composition texts are made from the labels.
TEST(OrganicHydrocarbonMixesP50_ButyricAcidPCresol, LabelsAndCompositionTexts) {
  EXPECT_EQ("33 CC(C4H8O2)CC, 67 CC(C7H8O)CC (mol %)", label(record(), 3));
  EXPECT_EQ("91 CC(C4H8O2)CC, 9 CC(C7H8O)CC (mol %)", label(record(), 9));
  for (int o = 1; o < COMPOSITIONS - 1; ++o) expectMixtureLayout(run(), record(), o);
  expectSharedPure(run(), UID, 0, pCresol(), CRESOL_COMPOSITION, CRESOL_COMPOSITION);
  expectSharedPure(run(), UID, 10, butyricAcid(), BUTYRIC_ACID_COMPOSITION, "");
}

// Pure p-cresol as with acetic acid and pure butyric acid as with m-cresol,
// set by set: texts, notes, references and compositions.
TEST(OrganicHydrocarbonMixesP50_ButyricAcidPCresol, PureLiquidsAsInTheOtherRecords) {
  expectSameComposition(run(), UID, classRun(49, 40, 3), 17806, 0);
  expectSameComposition(run(), UID, run(), 17805, 10);
}

// The study's texts: 11.19 mol % at 293 K and 318.16 K.
TEST(OrganicHydrocarbonMixesP50_ButyricAcidPCresol, ValuesOfTheTexts) {
  EXPECT_NEAR(1.0294745, at(P::DENSITY, 1, 293), 1e-9);
  EXPECT_NEAR(0.016775, at(P::VISCOSITY, 1, 293), 1e-6);
  EXPECT_NEAR(6.854544e-3, at(P::DL_L, 1, 318.16), 1e-9);
  EXPECT_NEAR(2.6874565e-4, at(P::CTE, 1, 293), 1e-11);
  EXPECT_NEAR(2.6874565e-4, at(P::MTE, 1, 293), 1e-11);
}

// Every mixture's dL/L, CTE and MTE are those its density gives from
// 293 K.
TEST(OrganicHydrocarbonMixesP50_ButyricAcidPCresol, ExpansionOfEachDensity) {
  for (int o = 1; o < COMPOSITIONS - 1; ++o) expectExpansionOfDensity(run(), UID, o);
}

}  // namespace
