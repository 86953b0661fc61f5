// The water and alcohol mixtures of zDefineOrganicHydrocarbonMixesP21,
// after its n-alkane mixtures: the water and methanol group and the first
// two water and ethanol mixtures, each group opened by a separator; their
// identity, the hot-wire conductivity at one atmosphere (measured or
// estimated from the neighbouring compositions, one measured on another
// composition), and the falling-cylinder viscosity isobars, each under its
// label, note, reference, range and version code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicHydrocarbonMixesP16_Support.h"
#include "model/CASNumbers.h"
#include "model/ECNumbers.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Mixes;
using IJTP = ReferencesInternationalJournalOfThermophysics;

const Mixtures& run() { return classRun(21, 40, 31); }
constexpr int FIRST = 20;  // the water and methanol group's separator

/// A water and alcohol record: its unique ID (-1: separator), water and
/// alcohol mol %, whether its conductivity is measured, its conductivity
/// range and its number of viscosity isobars.
struct Row {
  long uid;
  const char* water;
  const char* alcohol;
  bool measured;
  double low, high;
  int isobars;
};
const Row ROWS[] = {
    {-1, "", "", false, 0, 0, 0},
    {17097, "84", "16", true, 305, 328.16, 0},
    {17039, "75", "25", false, 305, 328.16, 8},
    {17040, "70", "30", false, 305, 328.16, 8},
    {17041, "65", "35", true, 304, 328.16, 8},
    {17042, "50", "50", false, 304, 326.16, 8},
    {17098, "37", "63", true, 304, 326.16, 0},
    {17043, "25", "75", false, 304, 326.16, 8},
    {-1, "", "", false, 0, 0, 0},
    {17099, "88.5", "11.5", true, 301, 332.16, 0},
    {17044, "80", "20", false, 302, 332.16, 7},
};

const char* const PRESSURES[] = {"0.1", "9.9", "19.7", "29.5", "39.3", "49.1", "58.9", "68.8"};

bool ethanol(long uid) { return uid == 17099 || uid == 17044; }

TEST(OrganicHydrocarbonMixesP21_WaterAlcoholMixtures, SeparatorsAndMixturesInOrder) {
  EXPECT_EQ(run().start() + FIRST + 11, run().end());
  for (int i = 0; i < 11; ++i) {
    const Row& r = ROWS[i];
    SCOPED_TRACE(r.uid);
    if (r.uid < 0) {
      expectSeparator(run(), FIRST + i);
      continue;
    }
    const bool eth = ethanol(r.uid);
    const std::string name = std::string(r.water) + " CC(H2O)CC - " + r.alcohol + (eth ? " CC(C2H6O)CC" : " CC(CH4O)CC") +
                             " (mol %) (water/" + (eth ? "ethanol" : "methanol") + ")";
    const Material& m = run().record(FIRST + i);
    expectMixIdentity(m, {r.uid, name.c_str(), CASNumbers::WATER_H2O + " / " + (eth ? CASNumbers::ETHANOL : CASNumbers::METHANOL),
                          ECNumbers::WATER_H2O + " / " + (eth ? ECNumbers::ETHANOL : ECNumbers::METHANOL),
                          m.getMolecularWeight(), eth ? "ethyl alcohol" : "methyl alcohol"});
    EXPECT_EQ(1 + r.isobars, DataTest::countDataSets(m));
    EXPECT_EQ(r.isobars, countSets(m, P::VISCOSITY).curves);
  }
  EXPECT_DOUBLE_EQ(21.52, run().byId(17039).getMolecularWeight());
}

// The conductivity: the measured form notes the method alone, the estimated
// one says so first; only the 65 mol % water mixture carries the
// composition it was measured on, 64/36.
TEST(OrganicHydrocarbonMixesP21_WaterAlcoholMixtures, ConductivityAtOneAtmosphere) {
  const std::string method = str(IJTP::IJTP_V10_P793_1989_BASE_NOTE);
  for (const Row& r : ROWS) {
    if (r.uid < 0) continue;
    SCOPED_TRACE(r.uid);
    const BlockOfData& d = run().at(r.uid, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE);
    EXPECT_EQ(r.measured ? method : str(ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS) + ", " + method,
              str(d.getNote()));
    EXPECT_EQ(str(IJTP::IJTP_V10_P793_1989), str(d.getReference()));
    EXPECT_EQ("980", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(0, (int)d.getEquationType());
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    ASSERT_EQ(1, d.getNumOfEqu());
    EXPECT_DOUBLE_EQ(r.low, d.getTemperature(0));
    EXPECT_DOUBLE_EQ(r.high, d.getTemperature(1));
    EXPECT_EQ(r.uid == 17041 ? str(CompoStr::getCompoStrForOrganicMixesAsCompounds(ElementTest::atomicWeights(),
                                                                                   "64 H2O - 36 CH4O (mol %)"))
                             : "",
              str(d.getComposition()));
    // Warmer water conducts more.
    EXPECT_GT(valueAt(d, P::THERMAL_CONDUCTIVITY, r.high), valueAt(d, P::THERMAL_CONDUCTIVITY, r.low));
  }
  const BlockOfData& k = run().at(17097, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE);
  EXPECT_NEAR(4.541e-3, valueAt(k, P::THERMAL_CONDUCTIVITY, 305), 1e-6);
  EXPECT_NEAR(4.830e-3, valueAt(k, P::THERMAL_CONDUCTIVITY, 328.16), 1e-6);
}

// The viscosity isobars of 0.1 MPa to 68.8 MPa (water and ethanol to
// 58.9 MPa, extrapolated from 25 C, from 293 K); the 0.1 MPa isobar and the
// 75 mol % water mixture's to 323.16 K, the others to 348.16 K; thinner
// with warmth, thicker with pressure.
TEST(OrganicHydrocarbonMixesP21_WaterAlcoholMixtures, ViscosityIsobars) {
  const std::string viscometer = ", " + str(IJTP::IJTP_V8_P147_1987_BASE_NOTE);
  const std::string extrapolated = ", " + str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C);
  for (const Row& r : ROWS) {
    if (r.isobars == 0) {
      if (r.uid > 0) { EXPECT_EQ(nullptr, run().byId(r.uid).getProperty(P::VISCOSITY)) << r.uid; }
      continue;
    }
    const bool eth = ethanol(r.uid);
    EXPECT_EQ(nullptr, run().find(r.uid, P::VISCOSITY, LIQUID_PHASE, r.isobars)) << r.uid;
    for (int o = 0; o < r.isobars; ++o) {
      SCOPED_TRACE(testing::Message() << r.uid << " at " << PRESSURES[o] << " MPa");
      const BlockOfData& d = run().at(r.uid, P::VISCOSITY, LIQUID_PHASE, o);
      const std::string label = o == 0 ? str(PhaseOrientationNames::AT_0p1_MPa_1_ATM())
                                       : str(UserLabels::getPressureMeasuredAtLabel((std::string(PRESSURES[o]) + " MPa").c_str()));
      EXPECT_EQ(label, run().orientationLabel(r.uid, P::VISCOSITY, LIQUID_PHASE, o));
      EXPECT_EQ(label + (eth ? extrapolated : "") + viscometer, str(d.getNote()));
      EXPECT_EQ(str(IJTP::IJTP_V8_P147_1987), str(d.getReference()));
      EXPECT_EQ("980", str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(9, (int)d.getEquationType());
      ASSERT_EQ(1, d.getNumOfEqu());
      const double low = eth ? 293 : 283, high = eth || o == 0 || r.uid == 17039 ? 323.16 : 348.16;
      EXPECT_DOUBLE_EQ(low, d.getTemperature(0));
      EXPECT_DOUBLE_EQ(high, d.getTemperature(1));
      EXPECT_EQ(!eth, str(d.getEquation(0)).find("x2") != std::string::npos);
      EXPECT_LT(valueAt(d, P::VISCOSITY, high), valueAt(d, P::VISCOSITY, low));
      if (o == 0) continue;
      const BlockOfData& before = run().at(r.uid, P::VISCOSITY, LIQUID_PHASE, o - 1);
      for (double T : {low, 310.0, 323.16}) EXPECT_GT(valueAt(d, P::VISCOSITY, T), valueAt(before, P::VISCOSITY, T)) << T;
    }
  }
  EXPECT_NEAR(2.562e-3, valueAt(run().at(17039, P::VISCOSITY, LIQUID_PHASE, 0), P::VISCOSITY, 283), 1e-6);
  EXPECT_NEAR(8.37e-4, valueAt(run().at(17039, P::VISCOSITY, LIQUID_PHASE, 0), P::VISCOSITY, 323.16), 1e-6);
  EXPECT_NEAR(2.781e-3, valueAt(run().at(17044, P::VISCOSITY, LIQUID_PHASE, 0), P::VISCOSITY, 293), 1e-6);
  EXPECT_NEAR(1.080e-3, valueAt(run().at(17044, P::VISCOSITY, LIQUID_PHASE, 0), P::VISCOSITY, 323.16), 1e-6);
  // The 25/75 mixture's 9.9 MPa curve bends the other way.
  EXPECT_EQ(0u, str(run().at(17043, P::VISCOSITY, LIQUID_PHASE, 1).getEquation(0)).find("-"));
}

}  // namespace
