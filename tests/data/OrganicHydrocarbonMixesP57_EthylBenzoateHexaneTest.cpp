// Ethyl benzoate and n-hexane (zDefineOrganicHydrocarbonMixesP57, its last
// record): the record's identity, its eleven compositions from pure
// n-hexane to pure ethyl benzoate under their labels and composition
// texts, each one's six curves with their notes, references, ranges and
// version codes (pure n-hexane on three ranges, its viscosity in two
// segments meeting at 418 K), the expansion each density gives and pure
// ethyl benzoate as in the cyclohexane series.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicHydrocarbonMixesP56_Support.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::EthylBenzoate;

const WeightedClassRun& run() { return classRun(57, 40, 3); }

const Series HEXANE = {17834, "CC(C6H14)CC", "%.0lf CC(C9H10O2)CC, %.0lf CC(C6H14)CC (mol %%)",
                       {0.0927, 0.1853, 0.2811, 0.3781, 0.4761, 0.5765, 0.6794, 0.7852, 0.8902}, 86.175};

TEST(OrganicHydrocarbonMixesP57_EthylBenzoateHexane, TheRecord) {
  const Material& m = run().record(2);
  EXPECT_EQ(17834, m.getUniqueID());
  EXPECT_EQ("CC(C9H10O2)CC - CC(C6H14)CC mixtures (ethyl benzoate/n-hexane)", str(m.getFullName()));
  EXPECT_EQ("93-89-0 / 110-54-3", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("202-284-3 / 203-777-6", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("C H O", str(m.getElementFamily()));
  expectSeriesSets(m);
}

// The labels show whole mol % (9.27/90.73 as 9/91, 57.65/42.35 as 58/42,
// 78.52/21.48 as 79/21); every composition of the study carries the
// study's notes, range and version.
TEST(OrganicHydrocarbonMixesP57_EthylBenzoateHexane, LabelsCompositionTextsAndLayout) {
  EXPECT_EQ("9 CC(C9H10O2)CC, 91 CC(C6H14)CC (mol %)", label(HEXANE, 1));
  EXPECT_EQ("19 CC(C9H10O2)CC, 81 CC(C6H14)CC (mol %)", label(HEXANE, 2));
  EXPECT_EQ("58 CC(C9H10O2)CC, 42 CC(C6H14)CC (mol %)", label(HEXANE, 6));
  EXPECT_EQ("79 CC(C9H10O2)CC, 21 CC(C6H14)CC (mol %)", label(HEXANE, 8));
  const auto compo = [](int o) { return str(run().at(17834, P::VISCOSITY, LIQUID, o).getComposition()); };
  EXPECT_EQ("83.63 C, 16.37 H (wt %) or 30 C, 70 H (at %), MW = 86.18 g/mol", compo(0));
  for (int o = 1; o < COMPOSITIONS; ++o) {
    const std::string text = o == COMPOSITIONS - 1 ? compo(o) : FromP56::compositionOfLabel(label(HEXANE, o));
    expectStudyComposition(run(), 17834, o, label(HEXANE, o), text);
  }
}

// Pure n-hexane: density and expansion at one atmosphere from 273 K to
// 336 K of the chemical database (the density noted as the saturated
// liquid, the expansion as calculated from it, with no extrapolation), the
// viscosity the 2013 correlation's in two segments, 208 K to 418 K and on
// to 505 K, in ln form and its own version code, the bulk modulus the 2012
// study's.
TEST(OrganicHydrocarbonMixesP57_EthylBenzoateHexane, PureHexane) {
  const std::string cameo = str(ReferencesGovernment::CAMEO_DATABASE_NOAA);
  const std::string saturated = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  const std::string calculated = str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  expectPureHydrocarbon(
      run(), 17834, "CC(C6H14)CC",
      {{P::DENSITY, 273, 336, cameo, saturated},
       {P::DL_L, 273, 336, cameo, calculated},
       {P::CTE, 273, 336, cameo, calculated},
       {P::MTE, 273, 336, cameo, calculated},
       {P::BULK_MODULUS, T0, T1, str(References::JSC_2012), str(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C)},
       {P::VISCOSITY, 208, 505, str(ReferencesThermo::PHYS_CHEM_REF_DATA_n_HEXANE_VISCO_2013), saturated, 8,
        "908 952 990"}});
  const BlockOfData& visco = run().at(17834, P::VISCOSITY, LIQUID, 0);
  ASSERT_EQ(2, visco.getNumOfEqu());
  EXPECT_DOUBLE_EQ(418, visco.getTemperature(1));
  EXPECT_NEAR(valueAt(visco, P::VISCOSITY, 417.999), valueAt(visco, P::VISCOSITY, 418.001),
              1e-3 * valueAt(visco, P::VISCOSITY, 418));
  // The one two-segment set of the record.
  DataTest::forEachDataSet(run().record(2), [](int p, int, int o, const BlockOfData& d) {
    if (p != P::VISCOSITY || o != 0) {
      EXPECT_EQ(1, d.getNumOfEqu()) << p << " " << o;
    }
  });
}

// Every composition's dL/L, CTE and MTE are those its density gives:
// within 1.2e-7 and 0.01 % over the study's range, pure n-hexane within
// 7e-5 and 0.7 % over its own.
TEST(OrganicHydrocarbonMixesP57_EthylBenzoateHexane, ExpansionOfEachDensity) {
  expectExpansionOfDensity(run(), 17834, 0, 273, 336, 7e-5, 7e-3);
  for (int o = 1; o < COMPOSITIONS; ++o) expectExpansionOfDensity(run(), 17834, o, T0, T1, 1.2e-7, 1e-4);
}

// The study's 9 mol % mixture at 293 K; going to more ethyl benzoate the
// liquid grows denser, stiffer and more viscous.
TEST(OrganicHydrocarbonMixesP57_EthylBenzoateHexane, ValuesAcrossTheCompositions) {
  const auto at = [](int p, int o, double T) { return valueAt(run().at(17834, p, LIQUID, o), p, T); };
  EXPECT_NEAR(0.6979, at(P::DENSITY, 1, 293), 1e-4);
  EXPECT_NEAR(0.8538, at(P::BULK_MODULUS, 1, 293), 1e-4);
  EXPECT_NEAR(3.72e-4, at(P::VISCOSITY, 1, 293), 1e-6);
  EXPECT_NEAR(3.7252e-4, at(P::MTE, 1, 293), 1e-8);
  EXPECT_NEAR(3.7250e-4, at(P::CTE, 1, 293), 1e-8);
  for (int o = 1; o < COMPOSITIONS; ++o)
    for (double T : {293.0, 313.16})
      for (int p : {P::DENSITY, P::BULK_MODULUS, P::VISCOSITY})
        EXPECT_GT(at(p, o, T), at(p, o - 1, T)) << o << " " << T << " " << p;
}

// Pure ethyl benzoate closes both series with the same curves.
TEST(OrganicHydrocarbonMixesP57_EthylBenzoateHexane, PureEthylBenzoateAsInTheCyclohexaneSeries) {
  expectEthylBenzoateAsInTheFirstSeries(run(), 17834, run());
}

}  // namespace
