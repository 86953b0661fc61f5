// Ethyl benzoate and cyclohexane (zDefineOrganicHydrocarbonMixesP57, after
// its separator): the record's identity, its eleven compositions from pure
// cyclohexane to pure ethyl benzoate under their labels and composition
// texts, each one's six curves with their notes, references, ranges and
// version code (pure cyclohexane's from the 1981 measurements, 283 K to
// 393 K, its bulk modulus the 2012 study's), and the expansion each
// density gives.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicHydrocarbonMixesP56_Support.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::EthylBenzoate;

const WeightedClassRun& run() { return classRun(57, 40, 3); }

const Series CYCLOHEXANE = {17833, "CC(C6H12)CC", "%.0lf CC(C9H10O2)CC, %.0lf CC(C6H12)CC (mol %%)",
                            {0.0779, 0.1586, 0.2454, 0.3327, 0.4305, 0.5312, 0.6374, 0.751, 0.868}, 84.159};

TEST(OrganicHydrocarbonMixesP57_EthylBenzoateCyclohexane, TheSeparatorAndTheRecord) {
  EXPECT_EQ(run().start() + 3, run().end());
  const Material& separator = run().record(0);
  EXPECT_EQ(-1, separator.getUniqueID());
  EXPECT_EQ(str(Material::BREAK_STRING), str(separator.getFullName()));
  EXPECT_EQ("C H", str(separator.getElementFamily()));
  EXPECT_EQ(0, FeAlloysTest::countSets(separator).curves);
  const Material& m = run().record(1);
  EXPECT_EQ(17833, m.getUniqueID());
  EXPECT_EQ("CC(C9H10O2)CC - CC(C6H12)CC mixtures (ethyl benzoate/cyclohexane)", str(m.getFullName()));
  EXPECT_EQ("93-89-0 / 110-82-7", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("202-284-3 / 203-806-2 / 601-849-5",
            str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("C H O", str(m.getElementFamily()));
  expectSeriesSets(m);
}

// The labels show whole mol % (7.79/92.21 as 8/92, 33.27/66.73 as 33/67),
// the mixtures' compositions are made from them; every composition of the
// study carries the study's notes, range and version.
TEST(OrganicHydrocarbonMixesP57_EthylBenzoateCyclohexane, LabelsCompositionTextsAndLayout) {
  EXPECT_EQ("8 CC(C9H10O2)CC, 92 CC(C6H12)CC (mol %)", label(CYCLOHEXANE, 1));
  EXPECT_EQ("33 CC(C9H10O2)CC, 67 CC(C6H12)CC (mol %)", label(CYCLOHEXANE, 4));
  EXPECT_EQ("87 CC(C9H10O2)CC, 13 CC(C6H12)CC (mol %)", label(CYCLOHEXANE, 9));
  const auto compo = [](int o) { return str(run().at(17833, P::DENSITY, LIQUID, o).getComposition()); };
  EXPECT_EQ("85.63 C, 14.37 H (wt %) or 33.33 C, 66.67 H (at %), MW = 84.16 g/mol", compo(0));
  EXPECT_EQ(FromP56::compositionOfLabel("8 CC(C9H10O2)CC, 92 CC(C6H12)CC (mol %)"), compo(1));
  for (int o = 1; o < COMPOSITIONS; ++o) {
    const std::string text = o == COMPOSITIONS - 1 ? compo(o) : FromP56::compositionOfLabel(label(CYCLOHEXANE, o));
    expectStudyComposition(run(), 17833, o, label(CYCLOHEXANE, o), text);
  }
  EXPECT_NE(std::string::npos, compo(COMPOSITIONS - 1).find("MW = 150.1")) << compo(COMPOSITIONS - 1);
}

// Pure cyclohexane: the saturated liquid of the 1981 measurements from
// 283 K to 393 K, its density and viscosity with no note, its expansion
// noted as calculated from the density; its bulk modulus the 2012 study's,
// over the study's range.
TEST(OrganicHydrocarbonMixesP57_EthylBenzoateCyclohexane, PureCyclohexane) {
  const std::string ijtp = str(ReferencesInternationalJournalOfThermophysics::IJTP_V_1981);
  const std::string extrapolated = str(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C);
  const std::string expansion = extrapolated + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  expectPureHydrocarbon(run(), 17833, "CC(C6H12)CC",
                        {{P::DENSITY, 283, 393, ijtp, ""},
                         {P::DL_L, 283, 393, ijtp, expansion},
                         {P::CTE, 283, 393, ijtp, expansion},
                         {P::MTE, 283, 393, ijtp, expansion},
                         {P::BULK_MODULUS, T0, T1, str(References::JSC_2012), extrapolated},
                         {P::VISCOSITY, 283, 393, ijtp, "", 9}});
  for (int p : SIX)
    EXPECT_EQ(std::string::npos, str(run().at(17833, p, LIQUID, 0).getNote()).find("saturated")) << p;
}

// Every composition's dL/L, CTE and MTE are those its density gives:
// within 1.2e-7 and 0.01 % over the study's range, pure cyclohexane within
// 3e-6 and 0.06 % over its own.
TEST(OrganicHydrocarbonMixesP57_EthylBenzoateCyclohexane, ExpansionOfEachDensity) {
  expectExpansionOfDensity(run(), 17833, 0, 283, 393, 3e-6, 6e-4);
  for (int o = 1; o < COMPOSITIONS; ++o) expectExpansionOfDensity(run(), 17833, o, T0, T1, 1.2e-7, 1e-4);
}

// The study's 8 mol % mixture at 293 K; going to more ethyl benzoate the
// liquid grows denser and stiffer and, past the first mixtures, more
// viscous.
TEST(OrganicHydrocarbonMixesP57_EthylBenzoateCyclohexane, ValuesAcrossTheCompositions) {
  const auto at = [](int p, int o, double T) { return valueAt(run().at(17833, p, LIQUID, o), p, T); };
  EXPECT_NEAR(0.8014, at(P::DENSITY, 1, 293), 1e-4);
  EXPECT_NEAR(1.2948, at(P::BULK_MODULUS, 1, 293), 1e-4);
  EXPECT_NEAR(9.69e-4, at(P::VISCOSITY, 1, 293), 1e-6);
  EXPECT_NEAR(3.2440e-4, at(P::MTE, 1, 293), 1e-8);
  EXPECT_NEAR(3.2439e-4, at(P::CTE, 1, 293), 1e-8);
  for (int o = 1; o < COMPOSITIONS; ++o) {
    for (double T : {293.0, 313.16}) {
      EXPECT_GT(at(P::DENSITY, o, T), at(P::DENSITY, o - 1, T)) << o << " " << T;
      EXPECT_GT(at(P::BULK_MODULUS, o, T), at(P::BULK_MODULUS, o - 1, T)) << o << " " << T;
      if (o > 2) {
        EXPECT_GT(at(P::VISCOSITY, o, T), at(P::VISCOSITY, o - 1, T)) << o << " " << T;
      }
    }
  }
}

}  // namespace
