// The vapour conductivity of R-32/R-125 (40/60 wt %) and R-125/R-134a
// (85/15 wt %), and the ideal-gas specific heat of R-125/R-134a (60/40
// mol %), in zDefineOrganicHydrocarbonMixesP60: the isobars at their
// orientations of the vapour under their labels and notes, the
// saturated-vapour and ideal-gas curves at their own phases, references,
// ranges and version codes, the identifiers, and how the isobars part with
// the pressure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicHydrocarbonMixesP60_Support.h"
#include "notes/References.h"

namespace {

using namespace OrganicHydrocarbonMixesTest::LowGwpBlends;

constexpr long R32_R125 = 18580, R125_R134A = 18581, R125_R134A_60 = 18579;
constexpr int K = P::THERMAL_CONDUCTIVITY;
constexpr int VAPOR = 2;

const std::vector<std::string> R32_R125_MPA = {"0.2", "0.4", "0.6", "0.8", "1", "1.2", "1.4", "1.6", "1.8"};
const std::vector<std::string> R125_R134A_MPA = {"0.2", "0.4", "0.6", "0.8", "1", "1.2", "1.4", "1.6"};

// The two papers' references: the 2020 one from the catalogue, the 2019 one
// written out, the same on every set of its record.
std::string reference(long uid) {
  if (uid == R32_R125) return str(References::JOPCS_012173_2020);
  return str(run().at(R125_R134A, K, VAPOR, 0).getReference());
}

void expectIsobars(long uid, const std::vector<std::string>& mpa, double hi) {
  EXPECT_EQ(str(PhaseOrientationNames::VAPOR_PHASE), run().phaseLabel(uid, K, VAPOR));
  EXPECT_EQ(nullptr, run().find(uid, K, VAPOR, (int)mpa.size()));
  EXPECT_EQ(nullptr, run().find(uid, K, VAPOR));
  for (int o = 0; o < (int)mpa.size(); ++o) {
    SCOPED_TRACE(testing::Message() << uid << " at " << mpa[o] << " MPa");
    const BlockOfData& d = run().at(uid, K, VAPOR, o);
    EXPECT_EQ(isobarLabel(mpa[o]), run().orientationLabel(uid, K, VAPOR, o));
    EXPECT_EQ(isobarLabel(mpa[o]) + ", measured with a stationary coaxial cylinders method", str(d.getNote()));
    EXPECT_EQ(reference(uid), str(d.getReference()));
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    EXPECT_EQ(0, (int)d.getEquationType());
    // From 1.2 MPa up the isobars start at 323 K.
    expectBreakpoints(d, {uid == R32_R125 && o >= 5 ? 323.0 : 306.0, hi});
    EXPECT_EQ(3u, coefficients(str(d.getEquation(0))).size());
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ("", str(d.composition.getComposition()));
  }
}

TEST(OrganicHydrocarbonMixesP60_VapourConductivity, R32R125IsobarsAndIdealGas) {
  expectIsobars(R32_R125, R32_R125_MPA, 426);
  const BlockOfData& ideal = run().at(R32_R125, K, 3);
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(R32_R125, K, 3));
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), str(ideal.getNote()));
  EXPECT_EQ(reference(R32_R125), str(ideal.getReference()));
  expectBreakpoints(ideal, {306, 426});
  EXPECT_EQ("992", str(ideal.getAddEditHistoryVersionStr()));
  EXPECT_EQ(nullptr, run().find(R32_R125, K, 3, 0));
  EXPECT_EQ(10, countSets(run().byId(R32_R125), K).curves);
  EXPECT_EQ("18580|1|2|8", str(run().at(R32_R125, K, VAPOR, 8).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("18580|1|3|-1", str(ideal.getDatasetUniqueIdentifierStr()));
  // The 0.2 MPa isobar as the paper gives it: 1.40120e-4 W/(cm-K) at 306 K.
  EXPECT_NEAR(1.40120e-4, valueAt(run().at(R32_R125, K, VAPOR, 0), K, 306), 5e-10);
}

TEST(OrganicHydrocarbonMixesP60_VapourConductivity, R125R134aIsobarsSaturatedVapourAndIdealGas) {
  expectIsobars(R125_R134A, R125_R134A_MPA, 411);
  EXPECT_NE(std::string::npos, reference(R125_R134A).find("1382, 012185 (2019)"));
  const BlockOfData& saturated = run().at(R125_R134A, K, 3);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), run().phaseLabel(R125_R134A, K, 3));
  EXPECT_EQ("pressures ranged from SS(1.24 MPa)SS to SS(3.27 MPa)SS", str(saturated.getNote()));
  expectBreakpoints(saturated, {300, 340});
  EXPECT_EQ(2u, coefficients(str(saturated.getEquation(0))).size());
  const BlockOfData& ideal = run().at(R125_R134A, K, 4);
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(R125_R134A, K, 4));
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), str(ideal.getNote()));
  expectBreakpoints(ideal, {300, 420});
  for (const BlockOfData* d : {&saturated, &ideal}) {
    EXPECT_EQ(reference(R125_R134A), str(d->getReference()));
    EXPECT_EQ("992", str(d->getAddEditHistoryVersionStr()));
  }
  EXPECT_EQ(nullptr, run().find(R125_R134A, K, 3, 0));
  EXPECT_EQ(nullptr, run().find(R125_R134A, K, 4, 0));
  EXPECT_EQ(10, countSets(run().byId(R125_R134A), K).curves);
  EXPECT_EQ("18581|1|3|-1", str(saturated.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("18581|1|4|-1", str(ideal.getDatasetUniqueIdentifierStr()));
}

// The denser vapour conducts better: each isobar above the one below it
// and above the ideal gas over the shared range; the saturated vapour, at
// 1.24 MPa and more, above the 0.2 MPa isobar.
TEST(OrganicHydrocarbonMixesP60_VapourConductivity, ConductivityRisesWithThePressure) {
  for (double T : {330.0, 370.0, 411.0}) {
    for (int o = 1; o < (int)R32_R125_MPA.size(); ++o)
      EXPECT_GT(valueAt(run().at(R32_R125, K, VAPOR, o), K, T), valueAt(run().at(R32_R125, K, VAPOR, o - 1), K, T))
          << T << " " << o;
    for (int o = 1; o < (int)R125_R134A_MPA.size(); ++o)
      EXPECT_GT(valueAt(run().at(R125_R134A, K, VAPOR, o), K, T),
                valueAt(run().at(R125_R134A, K, VAPOR, o - 1), K, T))
          << T << " " << o;
    EXPECT_GT(valueAt(run().at(R125_R134A, K, VAPOR, 0), K, T), valueAt(run().at(R125_R134A, K, 4), K, T)) << T;
  }
  for (double T : {306.0, 320.0, 340.0})
    EXPECT_GT(valueAt(run().at(R125_R134A, K, 3), K, T), valueAt(run().at(R125_R134A, K, VAPOR, 0), K, T)) << T;
}

TEST(OrganicHydrocarbonMixesP60_VapourConductivity, IdealGasSpecificHeatOfTheSixtyFortyMixture) {
  const Material& m = run().byId(R125_R134A_60);
  EXPECT_EQ(1, countSets(m).curves);
  const BlockOfData& d = run().at(R125_R134A_60, P::SPECIFIC_HEAT, 1);
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(R125_R134A_60, P::SPECIFIC_HEAT, 1));
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), str(d.getNote()));
  EXPECT_NE(std::string::npos, str(d.getReference()).find("1677, 012166 (2020)"));
  EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
  expectBreakpoints(d, {303, 393.15});
  EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
  EXPECT_EQ("18579|9|1|-1", str(d.getDatasetUniqueIdentifierStr()));
  EXPECT_NEAR(0.189462, valueAt(d, P::SPECIFIC_HEAT, 303), 5e-7);
}

}  // namespace
