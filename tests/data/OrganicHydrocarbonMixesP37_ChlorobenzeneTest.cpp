// N-ethylaniline and chlorobenzene (zDefineOrganicHydrocarbonMixesP37): the
// record's identity, its fifteen compositions from pure chlorobenzene to
// pure N-ethylaniline under their labels and composition texts, each one's
// five curves with their notes, references, ranges and version code, the
// density and viscosity lines through the 2014 measurements, the expansion
// each density gives, and pure chlorobenzene on the shared curves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/OrganicHydrocarbonMixesP37_Support.h"
#include "model/NoteAndReference.h"
#include "notes/CommonData.h"
#include "notes/References.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Binary;

using namespace OrganicHydrocarbonMixesTest::EthylanilineChlorobenzene;

const WeightedClassRun& run() { return classRun(37, 40, 1); }

std::string label(int o) {
  return compositionLabel(o, COMPOSITIONS, "CC(C6H5Cl)CC", "CC(C8H11N)CC", FORMAT, MEASURED);
}

TEST(OrganicHydrocarbonMixesP37_Chlorobenzene, TheRecordAndItsCounts) {
  EXPECT_EQ(run().start() + 1, run().end());
  const Material& m = run().record(0);
  expectMixtureRecord(m, UID, "CC(C8H11N)CC - CC(C6H5Cl)CC mixtures (N-ethylaniline/chlorobenzene)",
                      "103-69-5 / 108-90-7", "203-135-5 / 203-628-5", "C H N Cl", "", COMPOSITIONS);
}

// The labels show whole mol %, and the mixtures' composition texts are made
// from them; the pure liquids' from their formulas.
TEST(OrganicHydrocarbonMixesP37_Chlorobenzene, LabelsAndCompositionTexts) {
  EXPECT_EQ("6 CC(C8H11N)CC, 94 CC(C6H5Cl)CC (mol %)", label(1));
  EXPECT_EQ("56 CC(C8H11N)CC, 44 CC(C6H5Cl)CC (mol %)", label(8));
  const auto compo = [](int o) { return str(run().at(UID, P::DENSITY, LIQUID, o).getComposition()); };
  EXPECT_EQ("64.03 C, 4.48 H, 31.5 Cl (wt %) or 50 C, 41.67 H, 8.33 Cl (at %), MW = 112.56 g/mol", compo(0));
  EXPECT_EQ("79.29 C, 9.15 H, 11.56 N (wt %) or 40 C, 55 H, 5 N (at %), MW = 121.18 g/mol", compo(14));
  EXPECT_EQ("6.43 CC(C8H11N)CC, 93.57 CC(C6H5Cl)CC (wt %) or 6 CC(C8H11N)CC, 94 CC(C6H5Cl)CC (mol %), "
            "MW = 113.08 g/mol",
            compo(1));
  EXPECT_EQ("12.80 CC(C8H11N)CC, 87.20 CC(C6H5Cl)CC (wt %) or 12 CC(C8H11N)CC, 88 CC(C6H5Cl)CC (mol %), "
            "MW = 113.59 g/mol",
            compo(2));
  for (int o = 0; o < COMPOSITIONS; ++o) {
    const std::string text = o == 0 || o == COMPOSITIONS - 1 ? compo(o) : compositionOfLabel(label(o));
    expectCompositionLayout(run(), UID, o, label(o), text, 303, o == 0 ? 313.15 : 308.16);
  }
}

// The mixtures and pure N-ethylaniline cite the 2014 study with its
// densimeter and viscometer at 30 and 35 C; pure chlorobenzene the 2015
// study at 30, 35 and 40 C, its viscosity both.
TEST(OrganicHydrocarbonMixesP37_Chlorobenzene, NotesAndReferences) {
  for (int o = 1; o < COMPOSITIONS; ++o) expectEthylanilineStudyNotes(run(), UID, o);
  const std::string three = ", " + str(UserLabels::limitedData("$$30C$$, $$35C$$, and $$40C$$"));
  const std::string jsc = str(References::JSC_2015_N_FORMYLMORPHOLINE_HALOBENZENES);
  const BlockOfData& vis = run().at(UID, P::VISCOSITY, LIQUID, 0);
  EXPECT_EQ(three.substr(2), str(run().at(UID, P::DENSITY, LIQUID, 0).getNote()));
  EXPECT_EQ(str(References::KJCE_2014_N_ETHYLANILINE_HALOBENZENES_NOTE_VISCO) + three, str(vis.getNote()));
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE})
    EXPECT_EQ(jsc, str(run().at(UID, p, LIQUID, 0).getReference())) << p;
  EXPECT_EQ(str(References::KJCE_2014_N_ETHYLANILINE_HALOBENZENES) + str(NoteAndReference::getReferenceSeparator()) + jsc,
            str(vis.getReference()));
}

// Each composition's density and viscosity lines pass through its two
// measured values; going to more N-ethylaniline the liquid grows lighter
// and more viscous.
TEST(OrganicHydrocarbonMixesP37_Chlorobenzene, LinesThroughTheMeasuredValues) {
  for (const Measured& m : MEASURED) expectThroughMeasured(run(), UID, m);
  const auto at = [](int p, int o, double T) { return valueAt(run().at(UID, p, LIQUID, o), p, T); };
  EXPECT_NEAR(1.101429, at(P::DENSITY, 1, 293), 1e-6);
  EXPECT_NEAR(0.961449, at(P::DENSITY, 14, 293), 1e-6);
  for (int o = 2; o < COMPOSITIONS; ++o) {
    EXPECT_LT(at(P::DENSITY, o, 293), at(P::DENSITY, o - 1, 293)) << o;
    EXPECT_GT(at(P::VISCOSITY, o, 303.15), at(P::VISCOSITY, o - 1, 303.15)) << o;
  }
}

// Every composition's dL/L, CTE and MTE are those its density gives.
TEST(OrganicHydrocarbonMixesP37_Chlorobenzene, ExpansionOfEachDensity) {
  for (int o = 0; o < COMPOSITIONS; ++o) expectExpansionOfDensity(run(), UID, o);
  const auto at = [](int p, int o, double T) { return valueAt(run().at(UID, p, LIQUID, o), p, T); };
  EXPECT_NEAR(7.096e-3, at(P::DL_L, 1, 308.15), 1e-6);
  EXPECT_NEAR(4.684e-4, at(P::MTE, 1, 308.15), 1e-7);
  EXPECT_NEAR(4.6175e-4, at(P::CTE, 1, 293), 1e-8);
  EXPECT_NEAR(4.6175e-4, at(P::MTE, 1, 293), 1e-8);
}

// Pure chlorobenzene shows the shared chlorobenzene curves and bounds.
TEST(OrganicHydrocarbonMixesP37_Chlorobenzene, PureChlorobenzeneOnTheSharedCurves) {
  const TextConstant eqns[] = {CommonData::CHLOROBENZENE_DENSITY_EQN, CommonData::CHLOROBENZENE_DL_L_EQN,
                               CommonData::CHLOROBENZENE_CTE_EQN, CommonData::CHLOROBENZENE_MTE_EQN,
                               CommonData::CHLOROBENZENE_VISCO_EQN};
  for (size_t i = 0; i < FIVE.size(); ++i) {
    const BlockOfData& d = run().at(UID, FIVE[i], LIQUID, 0);
    EXPECT_EQ(FXString(eqns[i]), d.getEquation(0)) << FIVE[i];
    const bool visco = FIVE[i] == P::VISCOSITY;
    EXPECT_DOUBLE_EQ(visco ? CommonData::CHLOROBENZENE_VISCO_T0 : CommonData::CHLOROBENZENE_DENSITY_T0,
                     d.getTemperature(0));
    EXPECT_DOUBLE_EQ(visco ? CommonData::CHLOROBENZENE_VISCO_T1 : CommonData::CHLOROBENZENE_DENSITY_T1,
                     d.getTemperature(1));
  }
  const BlockOfData& vis = run().at(UID, P::VISCOSITY, LIQUID, 0);
  EXPECT_NEAR(7.075e-4, valueAt(vis, P::VISCOSITY, 303.15), 5e-8);
  EXPECT_NEAR(6.365e-4, valueAt(vis, P::VISCOSITY, 313.15), 5e-8);
}

}  // namespace
