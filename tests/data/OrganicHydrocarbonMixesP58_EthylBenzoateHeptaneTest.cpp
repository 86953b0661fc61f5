// Ethyl benzoate and n-heptane (zDefineOrganicHydrocarbonMixesP58, its one
// record): the record's identity, its eleven compositions from pure
// n-heptane to pure ethyl benzoate under their labels and composition
// texts, each one's six curves with their notes (at one atmosphere),
// reference, ranges and version code, the expansion each density gives
// (pure n-heptane's expansion apart from its density line) and pure ethyl
// benzoate with the curves of the other series.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicHydrocarbonMixesP56_Support.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::EthylBenzoate;

const WeightedClassRun& run() { return classRun(58, 40, 1); }

const Series HEPTANE = {17835, "CC(C7H16)CC", "%.0lf CC(C9H10O2)CC, %.0lf CC(C7H16)CC (mol %%)",
                        {0.1042, 0.2052, 0.3085, 0.4071, 0.5078, 0.6071, 0.7074, 0.8047, 0.9038}, 100.202};

std::string atm() { return str(PhaseOrientationNames::AT_0p1_MPa_1_ATM()); }

TEST(OrganicHydrocarbonMixesP58_EthylBenzoateHeptane, TheRecord) {
  EXPECT_EQ(run().start() + 1, run().end());
  const Material& m = run().record(0);
  EXPECT_EQ(17835, m.getUniqueID());
  EXPECT_EQ("CC(C9H10O2)CC - CC(C7H16)CC mixtures (ethyl benzoate/n-heptane)", str(m.getFullName()));
  EXPECT_EQ("93-89-0 / 142-82-5", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("202-284-3 / 205-563-8", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("C H O", str(m.getElementFamily()));
  expectSeriesSets(m);
}

// The labels show whole mol % (10.42/89.58 as 10/90, 20.52/79.48 as 21/79,
// 80.47/19.53 as 80/20, 90.38/9.62 as 90/10); every composition of the
// study is extrapolated to 20 C at one atmosphere.
TEST(OrganicHydrocarbonMixesP58_EthylBenzoateHeptane, LabelsCompositionTextsAndLayout) {
  EXPECT_EQ("10 CC(C9H10O2)CC, 90 CC(C7H16)CC (mol %)", label(HEPTANE, 1));
  EXPECT_EQ("21 CC(C9H10O2)CC, 79 CC(C7H16)CC (mol %)", label(HEPTANE, 2));
  EXPECT_EQ("80 CC(C9H10O2)CC, 20 CC(C7H16)CC (mol %)", label(HEPTANE, 8));
  EXPECT_EQ("90 CC(C9H10O2)CC, 10 CC(C7H16)CC (mol %)", label(HEPTANE, 9));
  const auto compo = [](int o) { return str(run().at(17835, P::MTE, LIQUID, o).getComposition()); };
  EXPECT_EQ("83.91 C, 16.09 H (wt %) or 30.43 C, 69.57 H (at %), MW = 100.20 g/mol", compo(0));
  for (int o = 1; o < COMPOSITIONS; ++o) {
    const std::string text = o == COMPOSITIONS - 1 ? compo(o) : FromP56::compositionOfLabel(label(HEPTANE, o));
    expectStudyComposition(run(), 17835, o, label(HEPTANE, o), text, atm());
  }
}

// Pure n-heptane: the catalogue's liquid at one atmosphere from 278 K to
// 323.16 K, noted by its pressure alone; its bulk modulus over the study's
// range, extrapolated; every set citing the 2012 study.
TEST(OrganicHydrocarbonMixesP58_EthylBenzoateHeptane, PureHeptane) {
  const std::string study = str(References::JSC_2012);
  const std::string expansion = atm() + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  expectPureHydrocarbon(
      run(), 17835, "CC(C7H16)CC",
      {{P::DENSITY, 278, 323.16, study, atm()},
       {P::DL_L, 278, 323.16, study, expansion},
       {P::CTE, 278, 323.16, study, expansion},
       {P::MTE, 278, 323.16, study, expansion},
       {P::BULK_MODULUS, T0, T1, study, str(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C) + ", " + atm()},
       {P::VISCOSITY, 278, 323.16, study, atm(), 9}});
}

// Every mixture's and ethyl benzoate's dL/L, CTE and MTE are those its
// density gives (within 1e-7 and 0.01 %); pure n-heptane's expansion is
// its own, up to 1.7e-4 from its density line, its CTE the slope and its
// MTE the quotient within 0.001 %.
TEST(OrganicHydrocarbonMixesP58_EthylBenzoateHeptane, ExpansionOfEachDensity) {
  for (int o = 1; o < COMPOSITIONS; ++o) expectExpansionOfDensity(run(), 17835, o, T0, T1, 1e-7, 1e-4);
  expectExpansionOfDensity(run(), 17835, 0, 278, 323.16, 1.8e-4, 1e-5);
  const auto at = [](int p, double T) { return valueAt(run().at(17835, p, LIQUID, 0), p, T); };
  EXPECT_NEAR(-0.0060, at(P::DL_L, 278), 2e-4);
  EXPECT_NEAR(0.0125, at(P::DL_L, 323.16), 2e-4);
}

// The study's 10 mol % mixture at 293 K; going to more ethyl benzoate the
// liquid grows denser, stiffer and more viscous.
TEST(OrganicHydrocarbonMixesP58_EthylBenzoateHeptane, ValuesAcrossTheCompositions) {
  const auto at = [](int p, int o, double T) { return valueAt(run().at(17835, p, LIQUID, o), p, T); };
  EXPECT_NEAR(0.7192, at(P::DENSITY, 1, 293), 1e-4);
  EXPECT_NEAR(0.9694, at(P::BULK_MODULUS, 1, 293), 1e-4);
  for (int o = 1; o < COMPOSITIONS; ++o)
    for (double T : {293.0, 313.16})
      for (int p : {P::DENSITY, P::BULK_MODULUS, P::VISCOSITY})
        EXPECT_GT(at(p, o, T), at(p, o - 1, T)) << o << " " << T << " " << p;
}

// Pure ethyl benzoate has the curves of the cyclohexane series; only its
// notes add the pressure.
TEST(OrganicHydrocarbonMixesP58_EthylBenzoateHeptane, PureEthylBenzoateAsInTheOtherSeries) {
  const WeightedClassRun& first = classRun(57, 40, 3);
  for (int p : SIX) {
    const BlockOfData& here = run().at(17835, p, LIQUID, COMPOSITIONS - 1);
    const BlockOfData& there = first.at(17833, p, LIQUID, COMPOSITIONS - 1);
    EXPECT_EQ(str(there.getEquation(0)), str(here.getEquation(0))) << p;
    EXPECT_EQ(str(there.getComposition()), str(here.getComposition())) << p;
    EXPECT_NE(std::string::npos, str(here.getNote()).find(atm())) << p;
  }
}

}  // namespace
