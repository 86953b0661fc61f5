// Ethyl benzoate and n-octane (zDefineOrganicHydrocarbonMixesP59, its first
// record): the record's identity, its eleven compositions from pure
// n-octane to pure ethyl benzoate under their labels and composition texts,
// each one's six curves with their notes (the densities with the pressure
// first), references, ranges and version code, the expansion each density
// gives and pure ethyl benzoate with the curves of the other series.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicHydrocarbonMixesP56_Support.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesGovernment.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::EthylBenzoate;

const WeightedClassRun& run() { return classRun(59, 40, 9); }

const Series OCTANE = {17836, "CC(C8H18)CC", "%.0lf CC(C9H10O2)CC, %.0lf CC(C8H18)CC (mol %%)",
                       {0.1144, 0.2227, 0.3291, 0.4327, 0.532, 0.6312, 0.7281, 0.8205, 0.9123}, 114.229};

std::string atm() { return str(PhaseOrientationNames::AT_0p1_MPa_1_ATM()); }

TEST(OrganicHydrocarbonMixesP59_EthylBenzoateOctane, TheRecord) {
  const Material& m = run().record(0);
  EXPECT_EQ(17836, m.getUniqueID());
  EXPECT_EQ("CC(C9H10O2)CC - CC(C8H18)CC mixtures (ethyl benzoate/n-octane)", str(m.getFullName()));
  EXPECT_EQ("93-89-0 / 111-65-9", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("202-284-3 / 203-892-1", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("C H O", str(m.getElementFamily()));
  expectSeriesSets(m);
}

// The labels show whole mol % (11.44/88.56 as 11/89, 32.91/67.09 as 33/67,
// 72.81/27.19 as 73/27, one digit for 9 mol % n-octane); the densities of
// the study name the pressure first, every other set the extrapolation.
TEST(OrganicHydrocarbonMixesP59_EthylBenzoateOctane, LabelsCompositionTextsAndLayout) {
  EXPECT_EQ("11 CC(C9H10O2)CC, 89 CC(C8H18)CC (mol %)", label(OCTANE, 1));
  EXPECT_EQ("33 CC(C9H10O2)CC, 67 CC(C8H18)CC (mol %)", label(OCTANE, 3));
  EXPECT_EQ("73 CC(C9H10O2)CC, 27 CC(C8H18)CC (mol %)", label(OCTANE, 7));
  EXPECT_EQ("91 CC(C9H10O2)CC, 9 CC(C8H18)CC (mol %)", label(OCTANE, 9));
  const auto compo = [](int o) { return str(run().at(17836, P::CTE, LIQUID, o).getComposition()); };
  EXPECT_EQ(FromP56::compositionOfLabel("11 CC(C9H10O2)CC, 89 CC(C8H18)CC (mol %)"), compo(1));
  EXPECT_NE(std::string::npos, compo(0).find("MW = 114.2")) << compo(0);
  for (int o = 1; o < COMPOSITIONS; ++o) {
    const std::string text = o == COMPOSITIONS - 1 ? compo(o) : FromP56::compositionOfLabel(label(OCTANE, o));
    expectStudyComposition(run(), 17836, o, label(OCTANE, o), text, atm(), true);
  }
}

// Pure n-octane: density and expansion from 255 K to 348.16 K, viscosity
// from 278 K to 373.16 K, of the chemical database, noted by the pressure
// alone; its bulk modulus the 2012 study's over the study's range,
// extrapolated.
TEST(OrganicHydrocarbonMixesP59_EthylBenzoateOctane, PureOctane) {
  const std::string cameo = str(ReferencesGovernment::CAMEO_DATABASE_NOAA);
  const std::string expansion = atm() + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  expectPureHydrocarbon(run(), 17836, "CC(C8H18)CC",
                        {{P::DENSITY, 255, 348.16, cameo, atm()},
                         {P::DL_L, 255, 348.16, cameo, expansion},
                         {P::CTE, 255, 348.16, cameo, expansion},
                         {P::MTE, 255, 348.16, cameo, expansion},
                         {P::BULK_MODULUS, T0, T1, str(References::JSC_2012),
                          str(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C) + ", " + atm()},
                         {P::VISCOSITY, 278, 373.16, cameo, atm(), 9}});
}

// Every composition's dL/L, CTE and MTE are those its density gives:
// within 1e-7 and 0.01 % over the study's range, pure n-octane within 3e-5
// and 0.1 % over its own (dL/L from about -0.015 to 0.023).
TEST(OrganicHydrocarbonMixesP59_EthylBenzoateOctane, ExpansionOfEachDensity) {
  for (int o = 1; o < COMPOSITIONS; ++o) expectExpansionOfDensity(run(), 17836, o, T0, T1, 1e-7, 1e-4);
  expectExpansionOfDensity(run(), 17836, 0, 255, 348.16, 3e-5, 1e-3);
  const auto at = [](double T) { return valueAt(run().at(17836, P::DL_L, LIQUID, 0), P::DL_L, T); };
  EXPECT_NEAR(-0.015, at(255), 1e-3);
  EXPECT_NEAR(0.023, at(348.16), 1e-3);
}

// The study's 11 mol % mixture at 293 K; going to more ethyl benzoate the
// liquid grows denser, stiffer and more viscous.
TEST(OrganicHydrocarbonMixesP59_EthylBenzoateOctane, ValuesAcrossTheCompositions) {
  const auto at = [](int p, int o, double T) { return valueAt(run().at(17836, p, LIQUID, o), p, T); };
  EXPECT_NEAR(0.7355, at(P::DENSITY, 1, 293), 1e-4);
  EXPECT_NEAR(1.0388, at(P::BULK_MODULUS, 1, 293), 1e-4);
  for (int o = 1; o < COMPOSITIONS; ++o)
    for (double T : {293.0, 313.16})
      for (int p : {P::DENSITY, P::BULK_MODULUS, P::VISCOSITY})
        EXPECT_GT(at(p, o, T), at(p, o - 1, T)) << o << " " << T << " " << p;
}

// Pure ethyl benzoate has the curves of the cyclohexane series; its density
// names the pressure first, its other sets after the extrapolation.
TEST(OrganicHydrocarbonMixesP59_EthylBenzoateOctane, PureEthylBenzoateAsInTheOtherSeries) {
  const WeightedClassRun& first = classRun(57, 40, 3);
  for (int p : SIX) {
    const BlockOfData& here = run().at(17836, p, LIQUID, COMPOSITIONS - 1);
    const BlockOfData& there = first.at(17833, p, LIQUID, COMPOSITIONS - 1);
    EXPECT_EQ(str(there.getEquation(0)), str(here.getEquation(0))) << p;
    EXPECT_EQ(str(there.getComposition()), str(here.getComposition())) << p;
  }
  EXPECT_EQ(0u, str(run().at(17836, P::DENSITY, LIQUID, 10).getNote()).find(atm()));
  EXPECT_EQ(0u, str(run().at(17836, P::VISCOSITY, LIQUID, 10).getNote())
                    .find(str(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C)));
}

}  // namespace
