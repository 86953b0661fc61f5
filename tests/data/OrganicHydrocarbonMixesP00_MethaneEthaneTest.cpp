// The methane/ethane mixtures of zDefineOrganicHydrocarbonMixesP00: the
// class's records in order, the three mixtures' identity (the CAS and EC
// numbers of both gases, the composition in both percentages with the mean
// molecular weight, the critical point) and the one set each, the dilute
// gas's conductivity of the 1985 measurements, and the separator that opens
// the n-hexane/n-heptane group.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicHydrocarbonMixesP00_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Isobars;

const Mixtures& run() { return classRun(0, 40, 6); }

constexpr int GAS = 2;

struct GasMixture {
  long uid;
  const char* name;
  const char* composition;
  double mw;
  double Tc, Pc;  // K, MPa
  const char* note;
  double low, high;
};

const GasMixture MIXTURES[] = {
    {17025, "70 CC(CH4)CC - 30 CC(C2H6)CC (mol %) (methane/ethane)",
     "55.45 CC(CH4)CC, 44.55 CC(C2H6)CC (wt %) or 70 CC(CH4)CC, 30 CC(C2H6)CC (mol %), MW = 20.25 g/mol", 20.25, 239.8,
     6.7617, "critical point: $$239.8K$$ and SS(6.76 MPa)SS", 194, 324},
    {17026, "50 CC(CH4)CC - 50 CC(C2H6)CC (mol %) (methane/ethane)",
     "34.79 CC(CH4)CC, 65.21 CC(C2H6)CC (wt %) or 50 CC(CH4)CC, 50 CC(C2H6)CC (mol %), MW = 23.056 g/mol", 23.056,
     262.9, 6.7678, "critical point: $$262.9K$$ and SS(6.77 MPa)SS", 232, 330},
    {17027, "35 CC(CH4)CC - 65 CC(C2H6)CC (mol %) (methane/ethane)",
     "22.32 CC(CH4)CC, 77.68 CC(C2H6)CC (wt %) or 35 CC(CH4)CC, 65 CC(C2H6)CC (mol %), MW = 25.16 g/mol", 25.16, 278.9,
     6.3449, "critical point: $$278.9K$$ and SS(6.34 MPa)SS", 227, 325},
};

// Three gas mixtures, the separator, then the two liquid mixtures.
TEST(OrganicHydrocarbonMixesP00_MethaneEthane, RecordsInOrder) {
  EXPECT_EQ(run().start() + 6, run().end());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(MIXTURES[i].uid, run().record(i).getUniqueID()) << i;
  const Material& sep = run().record(3);
  EXPECT_EQ(str(Material::BREAK_STRING), str(sep.getFullName()));
  EXPECT_EQ("C H", str(sep.getElementFamily()));
  EXPECT_EQ(-1, sep.getUniqueID());
  EXPECT_EQ(0, countSets(sep).curves + countSets(sep).singles);
  EXPECT_EQ(17268, run().record(4).getUniqueID());
  EXPECT_EQ(17269, run().record(5).getUniqueID());
}

// The names, both gases' numbers, the composition the name gives with its
// molecular weight, and the critical point with the pressure rounded to
// two decimals.
TEST(OrganicHydrocarbonMixesP00_MethaneEthane, Identity) {
  for (int i = 0; i < 3; ++i) {
    const GasMixture& g = MIXTURES[i];
    SCOPED_TRACE(g.uid);
    const Material& m = run().record(i);
    EXPECT_EQ(g.name, str(m.getFullName()));
    EXPECT_EQ("74-82-8 / 74-84-0", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
    EXPECT_EQ("200-812-7 / 200-814-8", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
    EXPECT_EQ("C H", str(m.getElementFamily()));
    EXPECT_EQ("", str(m.getOtherNames()));
    EXPECT_EQ(g.composition, str(m.getComposition()));
    EXPECT_DOUBLE_EQ(g.mw, m.getMolecularWeight());
    EXPECT_EQ(g.note, str(m.getMaterialNote()));
    EXPECT_EQ(str(UserLabels::getOrganicLiquidCriticalValuesLabel(g.Tc, g.Pc)), str(m.getMaterialNote()));
  }
}

// One set each: the dilute gas's conductivity at phase 2, orientation 0, on
// its own range, all three citing the one 1985 text in version 980; the
// conductivity falls as ethane replaces methane and rises with warmth.
TEST(OrganicHydrocarbonMixesP00_MethaneEthane, TheDiluteGasConductivity) {
  const std::string reference = str(run().at(17025, P::THERMAL_CONDUCTIVITY, GAS, 0).getReference());
  EXPECT_NE(std::string::npos, reference.find("International Journal of Thermophysics, v6, No. 6, p607 (1985)"));
  for (const GasMixture& g : MIXTURES) {
    SCOPED_TRACE(g.uid);
    const Material& m = run().byId(g.uid);
    EXPECT_EQ(1, countSets(m).curves);
    EXPECT_EQ(1, countSets(m, P::THERMAL_CONDUCTIVITY).curves);
    EXPECT_EQ(nullptr, run().find(g.uid, P::THERMAL_CONDUCTIVITY, GAS));
    const BlockOfData& d = run().at(g.uid, P::THERMAL_CONDUCTIVITY, GAS, 0);
    EXPECT_EQ(str(PhaseOrientationNames::GAS_PHASE), run().phaseLabel(g.uid, P::THERMAL_CONDUCTIVITY, GAS));
    EXPECT_EQ(str(PhaseOrientationNames::DILUTE_GAS), run().orientationLabel(g.uid, P::THERMAL_CONDUCTIVITY, GAS, 0));
    EXPECT_EQ("transient hot-wire method, " + str(PhaseOrientationNames::DILUTE_GAS), str(d.getNote()));
    EXPECT_EQ(reference, str(d.getReference()));
    EXPECT_EQ("980", str(d.getAddEditHistoryVersionStr()));
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    EXPECT_EQ(0, (int)d.getEquationType());
    expectBreakpoints(d, {g.low, g.high});
    EXPECT_DOUBLE_EQ(1e10, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_DOUBLE_EQ(1.0, d.getKtForFatigue());
    EXPECT_EQ(std::to_string(g.uid) + "|1|2|0", str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_GT(valueAt(d, P::THERMAL_CONDUCTIVITY, g.high), valueAt(d, P::THERMAL_CONDUCTIVITY, g.low));
  }
  const BlockOfData& first = run().at(17025, P::THERMAL_CONDUCTIVITY, GAS, 0);
  EXPECT_NEAR(1.5709e-4, valueAt(first, P::THERMAL_CONDUCTIVITY, 194), 1e-8);
  EXPECT_NEAR(3.2518e-4, valueAt(first, P::THERMAL_CONDUCTIVITY, 324), 1e-8);
  double previous = 1;
  for (const GasMixture& g : MIXTURES) {
    const double k = valueAt(run().at(g.uid, P::THERMAL_CONDUCTIVITY, GAS, 0), P::THERMAL_CONDUCTIVITY, 300);
    EXPECT_LT(k, previous) << g.uid;
    previous = k;
  }
}

}  // namespace
