// N-ethylaniline and bromobenzene (zDefineOrganicHydrocarbonMixesP36): the
// separator that opens the record, the record's identity, its fifteen
// compositions from pure bromobenzene to pure N-ethylaniline under their
// labels and composition texts, each one's five curves with their notes,
// references, ranges and version code, the expansion each density gives,
// and the pure liquids on the same curves as in their other records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/OrganicHydrocarbonMixesP36_Support.h"
#include "model/NoteAndReference.h"
#include "notes/CommonData.h"
#include "notes/References.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Binary;
using namespace OrganicHydrocarbonMixesTest::EthylanilineBromobenzene;

double at(int p, int o, double T) { return valueAt(run().at(UID, p, LIQUID, o), p, T); }

TEST(OrganicHydrocarbonMixesP36_Bromobenzene, TheSeparatorAndTheRecord) {
  EXPECT_EQ(run().start() + 2, run().end());
  Binary::expectLineSeparator(run().record(0));
  const Material& m = run().record(1);
  expectMixtureRecord(m, UID, "CC(C8H11N)CC - CC(C6H5Br)CC mixtures (N-ethylaniline/bromobenzene)",
                      "103-69-5 / 108-86-1", "203-135-5 / 203-623-8", "C H N Br", "", COMPOSITIONS);
}

// The labels show whole mol % (19.65/80.35 as 20/80, 49.58/50.42 as 50/50,
// 92.05/7.95 as 92/8), the mixtures' composition texts are made from them,
// the pure liquids' from their formulas; pure bromobenzene's shared curves
// end at 313.15 K, every other at 308.16 K.
TEST(OrganicHydrocarbonMixesP36_Bromobenzene, LabelsCompositionTextsAndRanges) {
  EXPECT_EQ("7 CC(C8H11N)CC, 93 CC(C6H5Br)CC (mol %)", label(1));
  EXPECT_EQ("20 CC(C8H11N)CC, 80 CC(C6H5Br)CC (mol %)", label(3));
  EXPECT_EQ("50 CC(C8H11N)CC, 50 CC(C6H5Br)CC (mol %)", label(7));
  EXPECT_EQ("92 CC(C8H11N)CC, 8 CC(C6H5Br)CC (mol %)", label(13));
  const auto compo = [](int o) { return str(run().at(UID, P::DENSITY, LIQUID, o).getComposition()); };
  EXPECT_NE(std::string::npos, compo(0).find(" Br (wt %) or 50 C, 41.67 H, 8.33 Br (at %), MW = 157.0")) << compo(0);
  EXPECT_EQ("79.29 C, 9.15 H, 11.56 N (wt %) or 40 C, 55 H, 5 N (at %), MW = 121.18 g/mol", compo(14));
  EXPECT_NE(std::string::npos, compo(7).find(" (wt %) or 50 CC(C8H11N)CC, 50 CC(C6H5Br)CC (mol %), MW = 139.")) << compo(7);
  for (int o = 0; o < COMPOSITIONS; ++o) {
    const std::string text = o == 0 || o == COMPOSITIONS - 1 ? compo(o) : compositionOfLabel(label(o));
    expectCompositionLayout(run(), UID, o, label(o), text, 303, o == 0 ? 313.15 : 308.16);
  }
}

// The mixtures and pure N-ethylaniline cite the 2014 study with its
// densimeter and viscometer at 30 and 35 C; pure bromobenzene the 2015
// study at 30, 35 and 40 C, its viscosity both (the 2014 study first).
TEST(OrganicHydrocarbonMixesP36_Bromobenzene, NotesAndReferences) {
  const std::string two = ", " + str(UserLabels::limitedData("$$30C$$ and $$35C$$"));
  const std::string kjce = str(References::KJCE_2014);
  for (int o = 1; o < COMPOSITIONS; ++o) {
    SCOPED_TRACE(testing::Message() << "orientation " << o);
    EXPECT_EQ(str(References::KJCE_2014_NOTE_DENSITY) + two, str(run().at(UID, P::DENSITY, LIQUID, o).getNote()));
    EXPECT_EQ(str(References::KJCE_2014_NOTE_VISCO) + two, str(run().at(UID, P::VISCOSITY, LIQUID, o).getNote()));
    for (int p : FIVE) EXPECT_EQ(kjce, str(run().at(UID, p, LIQUID, o).getReference())) << p;
  }
  const std::string three = ", " + str(UserLabels::limitedData("$$30C$$, $$35C$$, and $$40C$$"));
  const std::string jsc = str(References::JSC_2015);
  const BlockOfData& vis = run().at(UID, P::VISCOSITY, LIQUID, 0);
  EXPECT_EQ(three.substr(2), str(run().at(UID, P::DENSITY, LIQUID, 0).getNote()));
  EXPECT_EQ(str(References::KJCE_2014_NOTE_VISCO) + three, str(vis.getNote()));
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE})
    EXPECT_EQ(jsc, str(run().at(UID, p, LIQUID, 0).getReference())) << p;
  const std::string separator = str(NoteAndReference::getReferenceSeparator());
  EXPECT_EQ(kjce + separator + jsc, str(vis.getReference()));
  // Only that one set joins two citations.
  int joined = 0;
  DataTest::forEachDataSet(run().record(1), [&](int, int, int, const BlockOfData& d) {
    if (str(d.getReference()).find(separator) != std::string::npos) ++joined;
  });
  EXPECT_EQ(1, joined);
}

// The study's dL/L, CTE and MTE follow its density lines: dL/L zero at
// 293 K and (rho(293 K) / rho(T))^(1/3) - 1 within 3e-5 (its quadratic
// falls short by up to 2.8e-5 on the steepest mixture), the CTE its exact
// slope, the MTE dL/L / (T - 293 K) and the CTE at 293 K within 0.03 %.
TEST(OrganicHydrocarbonMixesP36_Bromobenzene, ExpansionOfEachDensity) {
  for (int o = 1; o < COMPOSITIONS; ++o) {
    SCOPED_TRACE(testing::Message() << "orientation " << o);
    EXPECT_NEAR(0, at(P::DL_L, o, 293), 1e-10);
    EXPECT_NEAR(at(P::CTE, o, 293), at(P::MTE, o, 293), 3e-4 * at(P::CTE, o, 293));
    for (int k = 1; k <= 20; ++k) {
      const double T = 293 + (308.16 - 293) * k / 20;
      const double d = at(P::DL_L, o, T);
      EXPECT_NEAR(std::cbrt(at(P::DENSITY, o, 293) / at(P::DENSITY, o, T)) - 1, d, 3e-5) << T;
      const double slope = (at(P::DL_L, o, T + 0.01) - at(P::DL_L, o, T - 0.01)) / 0.02;
      EXPECT_NEAR(slope, at(P::CTE, o, T), 1e-6 * slope) << T;
      EXPECT_NEAR(d / (T - 293), at(P::MTE, o, T), 3e-4 * d / (T - 293)) << T;
    }
  }
}

// Going to more N-ethylaniline the liquid grows lighter and more viscous.
TEST(OrganicHydrocarbonMixesP36_Bromobenzene, LighterAndMoreViscousWithNEthylaniline) {
  for (int o = 1; o < COMPOSITIONS; ++o) {
    EXPECT_LT(at(P::DENSITY, o, 303.15), at(P::DENSITY, o - 1, 303.15)) << o;
    EXPECT_GT(at(P::VISCOSITY, o, 303.15), at(P::VISCOSITY, o - 1, 303.15)) << o;
  }
}

// Pure bromobenzene shows the shared bromobenzene curves and bounds, as in
// the N-formylmorpholine record; pure N-ethylaniline the same texts as in
// the N-ethylaniline - chlorobenzene record.
TEST(OrganicHydrocarbonMixesP36_Bromobenzene, PureLiquidsOnTheSameCurvesAsElsewhere) {
  const TextConstant eqns[] = {CommonData::BROMOBENZENE_DENSITY_EQN, CommonData::BROMOBENZENE_DL_L_EQN,
                               CommonData::BROMOBENZENE_CTE_EQN, CommonData::BROMOBENZENE_MTE_EQN,
                               CommonData::BROMOBENZENE_VISCO_EQN};
  const WeightedClassRun& formylmorpholine = classRun(42, 40, 4);
  const WeightedClassRun& chlorobenzene = classRun(37, 40, 1);
  for (size_t i = 0; i < FIVE.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "property " << FIVE[i]);
    const BlockOfData& d = run().at(UID, FIVE[i], LIQUID, 0);
    EXPECT_EQ(FXString(eqns[i]), d.getEquation(0));
    const bool visco = FIVE[i] == P::VISCOSITY;
    EXPECT_DOUBLE_EQ(visco ? CommonData::BROMOBENZENE_VISCO_T0 : CommonData::BROMOBENZENE_DENSITY_T0,
                     d.getTemperature(0));
    EXPECT_DOUBLE_EQ(visco ? CommonData::BROMOBENZENE_VISCO_T1 : CommonData::BROMOBENZENE_DENSITY_T1,
                     d.getTemperature(1));
    EXPECT_EQ(formylmorpholine.at(FormylmorpholineBromobenzene::UID, FIVE[i], LIQUID, 0).getEquation(0),
              d.getEquation(0));
    EXPECT_EQ(chlorobenzene.at(EthylanilineChlorobenzene::UID, FIVE[i], LIQUID, 14).getEquation(0),
              run().at(UID, FIVE[i], LIQUID, 14).getEquation(0));
  }
}

}  // namespace
