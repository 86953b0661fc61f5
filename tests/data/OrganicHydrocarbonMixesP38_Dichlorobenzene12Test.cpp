// N-ethylaniline and 1,2-dichlorobenzene (zDefineOrganicHydrocarbonMixesP38):
// the record's identity with the other names of 1,2-dichlorobenzene, its
// fifteen compositions from pure 1,2-dichlorobenzene to pure N-ethylaniline
// under their labels and composition texts, each one's five curves with
// their notes, reference, ranges and version code, the density and
// viscosity lines through the 2014 measurements and the expansion each
// density gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicHydrocarbonMixesP37_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Binary;
using namespace OrganicHydrocarbonMixesTest::Ethylaniline12Dichlorobenzene;

const WeightedClassRun& run() { return classRun(38, 40, 1); }

std::string label(int o) {
  return compositionLabel(o, COMPOSITIONS, "CC(C6H4Cl2)CC", "CC(C8H11N)CC", FORMAT, fromFirstMixture());
}

TEST(OrganicHydrocarbonMixesP38_Dichlorobenzene12, TheRecordAndItsCounts) {
  EXPECT_EQ(run().start() + 1, run().end());
  const Material& m = run().record(0);
  EXPECT_EQ(UID, m.getUniqueID());
  EXPECT_EQ("CC(C8H11N)CC - CC(C6H4Cl2)CC mixtures (N-ethylaniline/1,2-dichlorobenzene)", str(m.getFullName()));
  EXPECT_EQ("o-DCB ODCB o-dichlorobenzene", str(m.getOtherNames()));
  EXPECT_EQ("103-69-5 / 95-50-1", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("203-135-5 / 202-425-9", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("C H N Cl", str(m.getElementFamily()));
  expectMixtureRecordSets(m, COMPOSITIONS);
}

// The labels show whole mol % (49.25/50.75 as 49/51), the mixtures'
// composition texts are made from them, the pure liquids' from their
// formulas; every composition cites the 2014 study alone.
TEST(OrganicHydrocarbonMixesP38_Dichlorobenzene12, LabelsCompositionTextsNotesAndReference) {
  EXPECT_EQ("8 CC(C8H11N)CC, 92 CC(C6H4Cl2)CC (mol %)", label(1));
  EXPECT_EQ("49 CC(C8H11N)CC, 51 CC(C6H4Cl2)CC (mol %)", label(7));
  EXPECT_EQ("91 CC(C8H11N)CC, 9 CC(C6H4Cl2)CC (mol %)", label(13));
  const auto compo = [](int o) { return str(run().at(UID, P::DENSITY, LIQUID, o).getComposition()); };
  EXPECT_EQ("49.02 C, 2.74 H, 48.23 Cl (wt %) or 50 C, 33.33 H, 16.67 Cl (at %), MW = 147.0 g/mol", compo(0));
  EXPECT_EQ("79.29 C, 9.15 H, 11.56 N (wt %) or 40 C, 55 H, 5 N (at %), MW = 121.18 g/mol", compo(14));
  EXPECT_EQ(compositionOfLabel("49 CC(C8H11N)CC, 51 CC(C6H4Cl2)CC (mol %)"), compo(7));
  for (int o = 0; o < COMPOSITIONS; ++o) {
    const std::string text = o == 0 || o == COMPOSITIONS - 1 ? compo(o) : compositionOfLabel(label(o));
    expectCompositionLayout(run(), UID, o, label(o), text, 303, 308.16);
    expectEthylanilineStudyNotes(run(), UID, o);
  }
}

// Each composition's density and viscosity lines pass through its two
// measured values; going to more N-ethylaniline the liquid grows lighter
// and more viscous.
TEST(OrganicHydrocarbonMixesP38_Dichlorobenzene12, LinesThroughTheMeasuredValues) {
  for (const Measured& m : MEASURED) expectThroughMeasured(run(), UID, m);
  const auto at = [](int p, int o, double T) { return valueAt(run().at(UID, p, LIQUID, o), p, T); };
  EXPECT_NEAR(1.319479, at(P::DENSITY, 0, 293), 1e-6);
  EXPECT_NEAR(0.948441, at(P::DENSITY, 14, 308.16), 1e-6);
  EXPECT_NEAR(1.236723e-3, at(P::VISCOSITY, 0, 303), 1e-9);
  EXPECT_NEAR(1.557658e-3, at(P::VISCOSITY, 14, 308.16), 1e-9);
  for (int o = 1; o < COMPOSITIONS; ++o) {
    for (double T : {293.0, 308.16}) EXPECT_LT(at(P::DENSITY, o, T), at(P::DENSITY, o - 1, T)) << o << " " << T;
    for (double T : {303.0, 308.16}) EXPECT_GT(at(P::VISCOSITY, o, T), at(P::VISCOSITY, o - 1, T)) << o << " " << T;
  }
}

// Every composition's dL/L, CTE and MTE are those its density gives.
TEST(OrganicHydrocarbonMixesP38_Dichlorobenzene12, ExpansionOfEachDensity) {
  for (int o = 0; o < COMPOSITIONS; ++o) expectExpansionOfDensity(run(), UID, o);
  const auto at = [](int p, double T) { return valueAt(run().at(UID, p, LIQUID, 0), p, T); };
  EXPECT_NEAR(7.755337e-3, at(P::DL_L, 308.16), 1e-9);
  EXPECT_NEAR(5.036340e-4, at(P::CTE, 293), 1e-10);
  EXPECT_NEAR(5.036379e-4, at(P::MTE, 293), 1e-10);
}

// The pure N-ethylaniline of this record is that of the chlorobenzene one.
TEST(OrganicHydrocarbonMixesP38_Dichlorobenzene12, PureEthylanilineAsInTheChlorobenzeneRecord) {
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
