// N-formylmorpholine and chlorobenzene (zDefineOrganicHydrocarbonMixesP41,
// its third record): the identity, the eleven compositions from pure
// chlorobenzene to pure N-formylmorpholine under their labels and
// composition texts, each one's five curves with their notes, references
// and ranges, the viscosities through the 2015 measurements, the expansion
// each density gives, and the pure liquids: chlorobenzene on its shared
// curves citing both studies, N-formylmorpholine as in the fluorobenzene
// record.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/OrganicHydrocarbonMixesP37_Support.h"
#include "model/NoteAndReference.h"
#include "notes/References.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Binary;
using namespace OrganicHydrocarbonMixesTest::FormylmorpholineChlorobenzene;

// The separator, the fluorobenzene record and this one.
const WeightedClassRun& run() { return classRun(41, 40, 3); }

std::string label(int o) {
  return compositionLabel(o, COMPOSITIONS, "CC(C6H5Cl)CC", "CC(C5H9NO2)CC", FORMAT, molFractions());
}

TEST(OrganicHydrocarbonMixesP41_Chlorobenzene, TheRecordAndItsCounts) {
  EXPECT_EQ(run().start() + 3, run().end());
  const Material& m = run().record(2);
  expectMixtureRecord(m, UID, "CC(C5H9NO2)CC - CC(C6H5Cl)CC mixtures (N-formylmorpholine/chlorobenzene)",
                      "4394-85-8 / 108-90-7", "224-518-3 / 203-628-5", "C H N O Cl", "", COMPOSITIONS);
}

// Labels, composition texts and ranges; pure chlorobenzene cites both
// studies on every set, the others the 2015 study alone.
TEST(OrganicHydrocarbonMixesP41_Chlorobenzene, LabelsCompositionTextsRangesNotesAndReferences) {
  EXPECT_EQ("10 CC(C5H9NO2)CC, 90 CC(C6H5Cl)CC (mol %)", label(1));
  EXPECT_EQ("50 CC(C5H9NO2)CC, 50 CC(C6H5Cl)CC (mol %)", label(5));
  EXPECT_EQ("90 CC(C5H9NO2)CC, 10 CC(C6H5Cl)CC (mol %)", label(9));
  const auto compo = [](int o) { return str(run().at(UID, P::DENSITY, LIQUID, o).getComposition()); };
  EXPECT_EQ("64.03 C, 4.48 H, 31.5 Cl (wt %) or 50 C, 41.67 H, 8.33 Cl (at %), MW = 112.56 g/mol", compo(0));
  const std::string three = str(UserLabels::limitedData("$$30C$$, $$35C$$, and $$40C$$"));
  const std::string jsc = str(References::JSC_2015_N_FORMYLMORPHOLINE_HALOBENZENES);
  const std::string both =
      str(References::KJCE_2014_N_ETHYLANILINE_HALOBENZENES) + str(NoteAndReference::getReferenceSeparator()) + jsc;
  for (int o = 0; o < COMPOSITIONS; ++o) {
    SCOPED_TRACE(o);
    const bool pure = o == 0 || o == COMPOSITIONS - 1;
    expectCompositionLayout(run(), UID, o, label(o), pure ? compo(o) : compositionOfLabel(label(o)), 303,
                            pure ? 313.15 : 313.16);
    EXPECT_EQ(three, str(run().at(UID, P::DENSITY, LIQUID, o).getNote()));
    EXPECT_EQ(str(References::JSC_2015_N_FORMYLMORPHOLINE_HALOBENZENES_NOTE_VISCO) + ", " + three,
              str(run().at(UID, P::VISCOSITY, LIQUID, o).getNote()));
    for (int p : FIVE) EXPECT_EQ(o == 0 ? both : jsc, str(run().at(UID, p, LIQUID, o).getReference())) << p;
  }
}

// The viscosities pass through the measured values (pure chlorobenzene's
// shared curve through 0.70748, 0.67349 and 0.63647 mPa-s); density and
// viscosity rise with more N-formylmorpholine; the expansion follows each
// density, the MTE a least-squares line within 3e-5 of the exact mean.
TEST(OrganicHydrocarbonMixesP41_Chlorobenzene, ViscositiesAndExpansion) {
  for (const Mixture& x : MIXTURES) expectViscositiesOfThree(run(), UID, x.o, x.mPas);
  const BlockOfData& chloro = run().at(UID, P::VISCOSITY, LIQUID, 0);
  const double T[] = {303.15, 308.15, 313.15}, mPas[] = {0.70748, 0.67349, 0.63647};
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(mPas[k] * 1e-3, valueAt(chloro, P::VISCOSITY, T[k]), 6e-9) << T[k];
  const auto at = [](int p, int o, double t) { return valueAt(run().at(UID, p, LIQUID, o), p, t); };
  EXPECT_NEAR(1.108865583, at(P::DENSITY, 0, 293), 1e-9);
  EXPECT_NEAR(1.150616833, at(P::DENSITY, 10, 293), 1e-9);
  for (int o = 1; o < COMPOSITIONS; ++o) {
    for (double t : {293.0, 313.15}) EXPECT_GT(at(P::DENSITY, o, t), at(P::DENSITY, o - 1, t)) << o << " " << t;
    for (double t : {303.0, 313.15}) EXPECT_GT(at(P::VISCOSITY, o, t), at(P::VISCOSITY, o - 1, t)) << o << " " << t;
  }
  for (int o = 0; o < COMPOSITIONS; ++o) expectExpansionOfDensity(run(), UID, o, 3e-5);
}

// Pure N-formylmorpholine is that of the fluorobenzene record, every set.
TEST(OrganicHydrocarbonMixesP41_Chlorobenzene, PureFormylmorpholineAsInTheFluorobenzeneRecord) {
  for (int p : FIVE) {
    const BlockOfData& here = run().at(UID, p, LIQUID, 10);
    const BlockOfData& there = run().at(FormylmorpholineFluorobenzene::UID, p, LIQUID, 10);
    EXPECT_EQ(str(there.getEquation(0)), str(here.getEquation(0))) << p;
    EXPECT_EQ(str(there.getNote()), str(here.getNote())) << p;
    EXPECT_EQ(str(there.getReference()), str(here.getReference())) << p;
    EXPECT_EQ(str(there.getComposition()), str(here.getComposition())) << p;
  }
}

}  // namespace
