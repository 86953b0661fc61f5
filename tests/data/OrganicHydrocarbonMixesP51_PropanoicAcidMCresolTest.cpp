// Propanoic acid and m-cresol (zDefineOrganicHydrocarbonMixesP51, its last
// record): the record's identity, its eleven compositions from pure
// m-cresol to pure propanoic acid under their labels and composition texts,
// each one's six curves with their notes, references, ranges and version
// code, the values the 2013 study's texts give (two viscosities cubics in
// 1/T), the expansion each density gives, and the pure liquids the same as
// in the other records.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicHydrocarbonMixesP49_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::AcidCresol;
using OrganicHydrocarbonMixesTest::PropanoicAcidMCresol::record;

const WeightedClassRun& run() { return classRun(51, 40, 3); }
const long UID = 17804;

double at(int p, int o, double T) { return valueAt(run().at(UID, p, LIQUID, o), p, T); }

TEST(OrganicHydrocarbonMixesP51_PropanoicAcidMCresol, TheRecord) {
  expectIdentity(run().record(2), UID, "CC(C3H6O2)CC - CC(C7H8O)CC mixtures (propanoic acid/m-cresol)",
                 "79-09-4 / 108-39-4", "201-176-3 / 203-577-9");
  expectRecordSets(run().record(2));
}

// Each label rounds its two percentages on their own, and the mixtures'
// composition texts are made from the labels.
TEST(OrganicHydrocarbonMixesP51_PropanoicAcidMCresol, LabelsAndCompositionTexts) {
  EXPECT_EQ("13 CC(C3H6O2)CC, 87 CC(C7H8O)CC (mol %)", label(record(), 1));
  EXPECT_EQ("93 CC(C3H6O2)CC, 7 CC(C7H8O)CC (mol %)", label(record(), 9));
  for (int o = 1; o < COMPOSITIONS - 1; ++o) expectMixtureLayout(run(), record(), o);
  expectSharedPure(run(), UID, 0, mCresol(), CRESOL_COMPOSITION, CRESOL_COMPOSITION);
}

// Pure m-cresol as with butyric acid and pure propanoic acid as with
// o-cresol, set by set.
TEST(OrganicHydrocarbonMixesP51_PropanoicAcidMCresol, PureLiquidsAsInTheOtherRecords) {
  expectSameComposition(run(), UID, classRun(50, 40, 2), 17805, 0);
  expectSameComposition(run(), UID, run(), 17800, 10);
}

// The study's texts at the ends of the range; above it only pure m-cresol
// holds values.
TEST(OrganicHydrocarbonMixesP51_PropanoicAcidMCresol, ValuesOfTheTexts) {
  EXPECT_NEAR(1.03244125, at(P::DENSITY, 1, 293), 1e-9);
  EXPECT_NEAR(1.01294225, at(P::DENSITY, 1, 318.16), 1e-9);
  EXPECT_NEAR(1.00052575, at(P::DENSITY, 9, 293), 1e-9);
  EXPECT_NEAR(1.3529e-2, at(P::VISCOSITY, 1, 293), 1e-6);
  EXPECT_NEAR(4.645e-3, at(P::VISCOSITY, 1, 318.16), 1e-6);
  EXPECT_NEAR(2.556e-3, at(P::VISCOSITY, 7, 293), 1e-6);
  EXPECT_NEAR(1.105e-3, at(P::VISCOSITY, 10, 293), 1e-6);
  EXPECT_NEAR(0.02659652, at(P::SURFACE_TENSION, 9, 293), 5e-9);
  for (int p : SIX) {
    EXPECT_GT(run().at(UID, p, LIQUID, 0).getTemperature(1), 330) << p;
    EXPECT_LT(run().at(UID, p, LIQUID, 1).getTemperature(1), 330) << p;
  }
}

// Every mixture's dL/L, CTE and MTE are those its density gives from
// 293 K.
TEST(OrganicHydrocarbonMixesP51_PropanoicAcidMCresol, ExpansionOfEachDensity) {
  for (int o = 1; o < COMPOSITIONS - 1; ++o) expectExpansionOfDensity(run(), UID, o);
}

}  // namespace
