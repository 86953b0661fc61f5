// Methyl isobutyl ketone and 3-chloroaniline
// (zDefineOrganicHydrocarbonMixesP55, after the 2-butanol record and the
// separator): the separator, the identity, the eleven compositions from
// pure 3-chloroaniline to pure methyl isobutyl ketone under their labels
// and composition texts, each one's five curves with their ranges, notes
// and references, the 46/54 mixture as the study gives it, the supplied
// mixtures between the pure liquids, the expansion each density gives, and
// the pure liquids on their shared curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/OrganicHydrocarbonMixesP52_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Series;
using namespace OrganicHydrocarbonMixesTest::MibkChloroaniline;

// The 2-butanol record, the separator and this record.
const WeightedClassRun& run() { return classRun(55, 40, 3); }

TEST(OrganicHydrocarbonMixesP55_MibkChloroaniline, TheSeparatorAndTheRecord) {
  expectSeparator(run().record(1));
  const Material& m = run().record(2);
  expectIdentity(m, UID, "CC(C6H12O)CC - CC(C6H6ClN)CC mixtures (methyl isobutyl ketone/3-chloroaniline)",
                 "108-10-1 / 108-42-9", "203-550-1 / 203-581-0", "C H O Cl N");
  expectRecordSets(m, COMPOSITIONS, FIVE);
}

// The first mixture's label keeps one decimal, the others print whole
// (17.299999999999997 as 17, 45.550000000000004 as 46) and their
// composition texts follow what they print; every set cites the 2022
// study, spans 293 K to 313.16 K (pure methyl isobutyl ketone to
// 313.15 K), and all but pure 3-chloroaniline's density and viscosity are
// extrapolated from 30 C.
TEST(OrganicHydrocarbonMixesP55_MibkChloroaniline, LabelsCompositionTextsRangesNotesAndReferences) {
  EXPECT_EQ("8.5 CC(C6H12O)CC, 91.5 CC(C6H6ClN)CC (mol %)", label(1));
  EXPECT_EQ("17 CC(C6H12O)CC, 83 CC(C6H6ClN)CC (mol %)", label(2));
  EXPECT_EQ("46 CC(C6H12O)CC, 54 CC(C6H6ClN)CC (mol %)", label(5));
  EXPECT_EQ("88 CC(C6H12O)CC, 12 CC(C6H6ClN)CC (mol %)", label(9));
  const auto compo = [](int o) { return str(run().at(UID, P::DENSITY, LIQUID, o).getComposition()); };
  EXPECT_NE(std::string::npos, compo(2).find("17 CC(C6H12O)CC, 83 CC(C6H6ClN)CC (mol %)")) << compo(2);
  EXPECT_NE(std::string::npos, compo(0).find(" N (wt %) or 42.86 C, 42.86 H, 7.14 Cl, 7.14 N (at %), MW = 127.5"))
      << compo(0);
  EXPECT_NE(std::string::npos, compo(10).find(" O (wt %) or 31.58 C, 63.16 H, 5.26 O (at %), MW = 100.1")) << compo(10);
  const std::string study = str(References::JSC_2022);
  const std::string e30 = atmosphericAnd(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C);
  for (int o = 0; o < COMPOSITIONS; ++o) {
    const bool last = o == COMPOSITIONS - 1;
    if (o > 0 && !last) {
      EXPECT_EQ(compositionOfLabel(label(o)), compo(o)) << o;
    }
    for (int p : FIVE) {
      const bool visco = p == P::VISCOSITY;
      const double refT = p == P::DL_L || p == P::MTE ? 293 : 0;
      Layout l = {293, 313.16, refT, visco ? 9 : 0};
      if (o == 0) l.x1 = visco ? CommonData::CHLOROANILINE_3_LIQUID_VISCO_T1 : CommonData::CHLOROANILINE_3_LIQUID_DENSITY_T1;
      if (last) l.x1 = visco ? CommonData::MIBK_C6H12O_LIQUID_VISCO_T1 : CommonData::MIBK_C6H12O_LIQUID_DENSITY_T1;
      expectSetLayout(run(), UID, p, o, label(o), compo(o), l);
      const BlockOfData& d = run().at(UID, p, LIQUID, o);
      const bool measured = p == P::DENSITY || visco;
      EXPECT_EQ(!measured ? calculated() : o == 0 ? atmospheric() : e30, str(d.getNote())) << o << " " << p;
      EXPECT_EQ(study, str(d.getReference())) << o << " " << p;
    }
  }
  EXPECT_DOUBLE_EQ(313.15, CommonData::MIBK_C6H12O_LIQUID_DENSITY_T1);
  EXPECT_DOUBLE_EQ(313.16, CommonData::CHLOROANILINE_3_LIQUID_VISCO_T1);
}

// The 46/54 mixture as the study gives it; at 293 K and 313.16 K the
// density falls from pure 3-chloroaniline (1.2148 g/cm^3 at 293 K) to pure
// methyl isobutyl ketone (0.8010), and so does the viscosity.
TEST(OrganicHydrocarbonMixesP55_MibkChloroaniline, TheStudysMixtureAndTheTrendWithTheKetone) {
  const auto at = [](int p, int o, double T) { return valueAt(run().at(UID, p, LIQUID, o), p, T); };
  EXPECT_NEAR(1.2916166 - 9.64e-4 * 293, at(P::DENSITY, 5, 293), 1e-12);
  EXPECT_NEAR(std::exp(2053.233167 / 303.15 - 12.73233863), at(P::VISCOSITY, 5, 303.15), 1e-12);
  EXPECT_NEAR(4.148477798e-7 * 303 + 1.968309225e-4, at(P::CTE, 5, 303), 1e-15);
  EXPECT_NEAR(1.2148, at(P::DENSITY, 0, 293), 5e-5);
  EXPECT_NEAR(0.8010, at(P::DENSITY, 10, 293), 5e-5);
  for (int o = 1; o < COMPOSITIONS; ++o) {
    for (double T : {293.0, 313.15}) {
      EXPECT_LT(at(P::DENSITY, o, T), at(P::DENSITY, o - 1, T)) << o << " " << T;
      EXPECT_LT(at(P::VISCOSITY, o, T), at(P::VISCOSITY, o - 1, T)) << o << " " << T;
    }
  }
}

// Every composition's dL/L follows its density's expansion within 2e-7,
// its CTE the slope, its MTE the quotient and, at 293 K, the CTE within
// 0.01 %.
TEST(OrganicHydrocarbonMixesP55_MibkChloroaniline, ExpansionOfEachDensity) {
  for (int o = 0; o < COMPOSITIONS; ++o) expectExpansionOfDensity(run(), UID, o, 313.15, 2e-7, 1e-4);
}

// The pure liquids show their shared curves.
TEST(OrganicHydrocarbonMixesP55_MibkChloroaniline, PureLiquidsOnTheSharedCurves) {
  expectSharedTexts(run(), UID, 0, FIVE,
                    {CommonData::CHLOROANILINE_3_LIQUID_EQN_DENSITY, CommonData::CHLOROANILINE_3_LIQUID_EQN_DL_L,
                     CommonData::CHLOROANILINE_3_LIQUID_EQN_CTE, CommonData::CHLOROANILINE_3_LIQUID_EQN_MTE,
                     CommonData::CHLOROANILINE_3_LIQUID_EQN_VISCO});
  expectSharedTexts(run(), UID, 10, FIVE,
                    {CommonData::MIBK_C6H12O_LIQUID_EQN_DENSITY, CommonData::MIBK_C6H12O_LIQUID_EQN_DL_L,
                     CommonData::MIBK_C6H12O_LIQUID_EQN_CTE, CommonData::MIBK_C6H12O_LIQUID_EQN_MTE,
                     CommonData::MIBK_C6H12O_LIQUID_EQN_VISCO});
}

}  // namespace
