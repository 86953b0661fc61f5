// N-ethylaniline and 1,2,4-trichlorobenzene
// (zDefineOrganicHydrocarbonMixesP40): the record's identity, its fifteen
// compositions from pure 1,2,4-trichlorobenzene to pure N-ethylaniline under
// their labels and composition texts, each one's five curves with their
// notes, reference, ranges and version code, the density and viscosity
// lines through the 2014 measurements and the expansion each density gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicHydrocarbonMixesP37_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Binary;
using namespace OrganicHydrocarbonMixesTest::EthylanilineTrichlorobenzene;

const WeightedClassRun& run() { return classRun(40, 40, 1); }

std::string label(int o) {
  return compositionLabel(o, COMPOSITIONS, "CC(C6H3Cl3)CC", "CC(C8H11N)CC", FORMAT, fromFirstMixture());
}

TEST(OrganicHydrocarbonMixesP40_Trichlorobenzene, TheRecordAndItsCounts) {
  EXPECT_EQ(run().start() + 1, run().end());
  const Material& m = run().record(0);
  EXPECT_EQ(UID, m.getUniqueID());
  EXPECT_EQ("CC(C8H11N)CC - CC(C6H3Cl3)CC mixtures (N-ethylaniline/1,2,4-trichlorobenzene)", str(m.getFullName()));
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_EQ("103-69-5 / 120-82-1", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("203-135-5 / 204-428-0", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("C H N Cl", str(m.getElementFamily()));
  expectMixtureRecordSets(m, COMPOSITIONS);
}

// The labels show whole mol % (49.52/50.48 as 50/50), the mixtures'
// composition texts are made from them, the pure liquids' from their
// formulas; every composition cites the 2014 study alone.
TEST(OrganicHydrocarbonMixesP40_Trichlorobenzene, LabelsCompositionTextsNotesAndReference) {
  EXPECT_EQ("29 CC(C8H11N)CC, 71 CC(C6H3Cl3)CC (mol %)", label(4));
  EXPECT_EQ("50 CC(C8H11N)CC, 50 CC(C6H3Cl3)CC (mol %)", label(7));
  EXPECT_EQ("85 CC(C8H11N)CC, 15 CC(C6H3Cl3)CC (mol %)", label(12));
  const auto compo = [](int o) { return str(run().at(UID, P::DENSITY, LIQUID, o).getComposition()); };
  EXPECT_EQ("39.72 C, 1.67 H, 58.62 Cl (wt %) or 50 C, 25 H, 25 Cl (at %), MW = 181.45 g/mol", compo(0));
  EXPECT_EQ("79.29 C, 9.15 H, 11.56 N (wt %) or 40 C, 55 H, 5 N (at %), MW = 121.18 g/mol", compo(14));
  EXPECT_EQ(compositionOfLabel("50 CC(C8H11N)CC, 50 CC(C6H3Cl3)CC (mol %)"), compo(7));
  for (int o = 0; o < COMPOSITIONS; ++o) {
    const std::string text = o == 0 || o == COMPOSITIONS - 1 ? compo(o) : compositionOfLabel(label(o));
    expectCompositionLayout(run(), UID, o, label(o), text, 303, 308.16);
    expectEthylanilineStudyNotes(run(), UID, o);
  }
}

// Each composition's density and viscosity lines pass through its two
// measured values; going to more N-ethylaniline the liquid grows lighter
// and, slightly, less viscous.
TEST(OrganicHydrocarbonMixesP40_Trichlorobenzene, LinesThroughTheMeasuredValues) {
  for (const Measured& m : MEASURED) expectThroughMeasured(run(), UID, m);
  const auto at = [](int p, int o, double T) { return valueAt(run().at(UID, p, LIQUID, o), p, T); };
  EXPECT_NEAR(1.453518, at(P::DENSITY, 0, 293), 1e-6);
  EXPECT_NEAR(1.199114, at(P::DENSITY, 7, 300), 1e-6);
  EXPECT_NEAR(0.94844142, at(P::DENSITY, 14, 308.16), 1e-8);
  EXPECT_NEAR(1.790223e-3, at(P::VISCOSITY, 0, 303), 1e-9);
  EXPECT_NEAR(1.775e-3, at(P::VISCOSITY, 7, 303.15), 1e-9);
  EXPECT_NEAR(1.557658e-3, at(P::VISCOSITY, 14, 308.16), 1e-9);
  for (int o = 1; o < COMPOSITIONS; ++o) {
    for (double T : {293.0, 308.16}) EXPECT_LT(at(P::DENSITY, o, T), at(P::DENSITY, o - 1, T)) << o << " " << T;
    for (double T : {303.0, 308.16}) EXPECT_LT(at(P::VISCOSITY, o, T), at(P::VISCOSITY, o - 1, T)) << o << " " << T;
  }
}

// Every composition's dL/L, CTE and MTE are those its density gives.
TEST(OrganicHydrocarbonMixesP40_Trichlorobenzene, ExpansionOfEachDensity) {
  for (int o = 0; o < COMPOSITIONS; ++o) expectExpansionOfDensity(run(), UID, o);
  const auto at = [](int p, double T) { return valueAt(run().at(UID, p, LIQUID, 0), p, T); };
  EXPECT_NEAR(3.924416e-3, at(P::DL_L, 308.16), 1e-9);
  EXPECT_NEAR(2.568350e-4, at(P::CTE, 293), 1e-10);
  EXPECT_NEAR(2.568355e-4, at(P::MTE, 293), 1e-10);
}

// The pure N-ethylaniline of this record is that of the chlorobenzene one.
TEST(OrganicHydrocarbonMixesP40_Trichlorobenzene, PureEthylanilineAsInTheChlorobenzeneRecord) {
  const WeightedClassRun& chloro = classRun(37, 40, 1);
  for (int p : FIVE) {
    const BlockOfData& here = run().at(UID, p, LIQUID, 14);
    const BlockOfData& there = chloro.at(EthylanilineChlorobenzene::UID, p, LIQUID, 14);
    EXPECT_EQ(str(there.getEquation(0)), str(here.getEquation(0))) << p;
    EXPECT_EQ(str(there.getNote()), str(here.getNote())) << p;
    EXPECT_EQ(str(there.getComposition()), str(here.getComposition())) << p;
  }
}

}  // namespace
