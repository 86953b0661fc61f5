// N-formylmorpholine and fluorobenzene (zDefineOrganicHydrocarbonMixesP41):
// the separator that opens the N-formylmorpholine records, the record's
// identity, its eleven compositions from pure fluorobenzene to pure
// N-formylmorpholine under their labels and composition texts, each one's
// five curves with their notes, references, ranges and version code, the
// viscosities through the 2015 measurements, the expansion each density
// gives, and the pure liquids on their shared curves.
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
using namespace OrganicHydrocarbonMixesTest::FormylmorpholineFluorobenzene;

// The separator, this record and the chlorobenzene one.
const WeightedClassRun& run() { return classRun(41, 40, 3); }

std::string label(int o) {
  return compositionLabel(o, COMPOSITIONS, "CC(C6H5F)CC", "CC(C5H9NO2)CC", FORMAT, molFractions());
}

TEST(OrganicHydrocarbonMixesP41_Fluorobenzene, TheSeparatorAndTheRecord) {
  Binary::expectLineSeparator(run().record(0));
  const Material& m = run().record(1);
  expectMixtureRecord(m, UID, "CC(C5H9NO2)CC - CC(C6H5F)CC mixtures (N-formylmorpholine/fluorobenzene)",
                      "4394-85-8 / 462-06-6", "224-518-3 / 207-321-7", "C H N O F", "", COMPOSITIONS);
}

// The labels show whole mol % (48.47/51.53 as 48/52), the mixtures'
// composition texts are made from them, the pure liquids' from their
// formulas; the mixtures end at 313.16 K, the pure liquids' shared curves
// at 313.15 K.
TEST(OrganicHydrocarbonMixesP41_Fluorobenzene, LabelsCompositionTextsAndRanges) {
  EXPECT_EQ("9 CC(C5H9NO2)CC, 91 CC(C6H5F)CC (mol %)", label(1));
  EXPECT_EQ("48 CC(C5H9NO2)CC, 52 CC(C6H5F)CC (mol %)", label(5));
  EXPECT_EQ("89 CC(C5H9NO2)CC, 11 CC(C6H5F)CC (mol %)", label(9));
  const auto compo = [](int o) { return str(run().at(UID, P::DENSITY, LIQUID, o).getComposition()); };
  EXPECT_NE(std::string::npos, compo(0).find(" F (wt %) or 50 C, 41.67 H, 8.33 F (at %), MW = 96.")) << compo(0);
  EXPECT_NE(std::string::npos, compo(10).find(" O (wt %) or 29.41 C, 52.94 H, 5.88 N, 11.76 O (at %), MW = 115.1"))
      << compo(10);
  for (int o = 0; o < COMPOSITIONS; ++o) {
    const bool pure = o == 0 || o == COMPOSITIONS - 1;
    expectCompositionLayout(run(), UID, o, label(o), pure ? compo(o) : compositionOfLabel(label(o)), 303,
                            pure ? 313.15 : 313.16);
  }
}

// Every set cites the 2015 study, the pure fluorobenzene viscosity the 2014
// N-ethylaniline study too; the densities are noted by their three
// temperatures alone, the viscosities by the viscometer too.
TEST(OrganicHydrocarbonMixesP41_Fluorobenzene, NotesAndReferences) {
  const std::string three = str(UserLabels::limitedData("$$30C$$, $$35C$$, and $$40C$$"));
  const std::string jsc = str(References::JSC_2015_N_FORMYLMORPHOLINE_HALOBENZENES);
  for (int o = 0; o < COMPOSITIONS; ++o) {
    SCOPED_TRACE(o);
    EXPECT_EQ(three, str(run().at(UID, P::DENSITY, LIQUID, o).getNote()));
    const BlockOfData& vis = run().at(UID, P::VISCOSITY, LIQUID, o);
    EXPECT_EQ(str(References::JSC_2015_N_FORMYLMORPHOLINE_HALOBENZENES_NOTE_VISCO) + ", " + three, str(vis.getNote()));
    for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE})
      EXPECT_EQ(jsc, str(run().at(UID, p, LIQUID, o).getReference())) << p;
    EXPECT_EQ(o == 0 ? str(References::KJCE_2014_N_ETHYLANILINE_HALOBENZENES) +
                           str(NoteAndReference::getReferenceSeparator()) + jsc
                     : jsc,
              str(vis.getReference()));
  }
}

// Each mixture's viscosity passes through its three measured values, the
// pure liquids' through theirs; with more N-formylmorpholine the liquid
// grows denser and more viscous.
TEST(OrganicHydrocarbonMixesP41_Fluorobenzene, ViscositiesThroughTheMeasuredValues) {
  for (const Mixture& x : MIXTURES) expectViscositiesOfThree(run(), UID, x.o, x.mPas);
  expectViscositiesOfThree(run(), UID, 0, {0.523, 0.495, 0.467});
  expectViscositiesOfThree(run(), UID, 10, {6.623, 5.731, 5.141});
  const auto at = [](int p, int o, double T) { return valueAt(run().at(UID, p, LIQUID, o), p, T); };
  for (int o = 1; o < COMPOSITIONS; ++o) {
    for (double T : {293.0, 313.15}) EXPECT_GT(at(P::DENSITY, o, T), at(P::DENSITY, o - 1, T)) << o << " " << T;
    for (double T : {303.0, 313.15}) EXPECT_GT(at(P::VISCOSITY, o, T), at(P::VISCOSITY, o - 1, T)) << o << " " << T;
  }
}

// Every composition's dL/L, CTE and MTE are those its density gives; the
// MTE is a least-squares line, within 3e-5 of the exact mean.
TEST(OrganicHydrocarbonMixesP41_Fluorobenzene, ExpansionOfEachDensity) {
  for (int o = 0; o < COMPOSITIONS; ++o) expectExpansionOfDensity(run(), UID, o, 3e-5);
}

// The pure liquids show their shared curves and bounds.
TEST(OrganicHydrocarbonMixesP41_Fluorobenzene, PureLiquidsOnTheSharedCurves) {
  struct Pure {
    int o;
    TextConstant eqns[5];
    double t0, t1, v0, v1;
  };
  const Pure pure[] = {
      {0,
       {CommonData::FLUOROBENZENE_DENSITY_EQN, CommonData::FLUOROBENZENE_DL_L_EQN, CommonData::FLUOROBENZENE_CTE_EQN,
        CommonData::FLUOROBENZENE_MTE_EQN, CommonData::FLUOROBENZENE_VISCO_EQN},
       CommonData::FLUOROBENZENE_DENSITY_T0, CommonData::FLUOROBENZENE_DENSITY_T1, CommonData::FLUOROBENZENE_VISCO_T0,
       CommonData::FLUOROBENZENE_VISCO_T1},
      {10,
       {CommonData::N_FORMYLMORPHOLINE_DENSITY_EQN, CommonData::N_FORMYLMORPHOLINE_DL_L_EQN,
        CommonData::N_FORMYLMORPHOLINE_CTE_EQN, CommonData::N_FORMYLMORPHOLINE_MTE_EQN,
        CommonData::N_FORMYLMORPHOLINE_VISCO_EQN},
       CommonData::N_FORMYLMORPHOLINE_DENSITY_T0, CommonData::N_FORMYLMORPHOLINE_DENSITY_T1,
       CommonData::N_FORMYLMORPHOLINE_VISCO_T0, CommonData::N_FORMYLMORPHOLINE_VISCO_T1},
  };
  for (const Pure& x : pure) {
    for (size_t i = 0; i < FIVE.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "orientation " << x.o << ", property " << FIVE[i]);
      const BlockOfData& d = run().at(UID, FIVE[i], LIQUID, x.o);
      EXPECT_EQ(FXString(x.eqns[i]), d.getEquation(0));
      const bool visco = FIVE[i] == P::VISCOSITY;
      EXPECT_DOUBLE_EQ(visco ? x.v0 : x.t0, d.getTemperature(0));
      EXPECT_DOUBLE_EQ(visco ? x.v1 : x.t1, d.getTemperature(1));
    }
  }
}

}  // namespace
