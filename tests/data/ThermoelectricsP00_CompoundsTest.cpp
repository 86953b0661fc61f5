// zDefineThermoelectricsP00: Al2Fe3Si3 and its Co- and Mn-substituted
// variants, the silver chalcogenides and their melts, and the gold
// chalcogenides.  What could slip: a Seebeck curve with the wrong sign for
// its carriers, a resistivity that does not match the carriers its note
// states, a specific-heat text without (or with the wrong) molecular weight,
// and the balance composition of the Ag-Te melt.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p00() {
  static const Thermoelectrics run(0, 0, 25, 17);
  return run;
}

const Material& byId(long uid) {
  for (int i = 0; i < p00().count(); ++i)
    if (p00().record(i).getUniqueID() == uid) return p00().record(i);
  ADD_FAILURE() << "no record " << uid;
  return p00().record(0);
}

const BlockOfData& set(long uid, int property, int q = 0) {
  const BlockOfData* d = DataTest::dataSet(byId(uid), property, q);
  if (!d) ADD_FAILURE() << uid << " has no set " << property << " in phase " << q;
  return *d;
}

// Every sample's Seebeck coefficient has the sign of its carriers at both
// ends of its range; the Co0.1 sample, of both types, changes sign.
TEST(ThermoelectricsP00, SeebeckSignsFollowTheCarriers) {
  int checked = 0;
  for (int i = 0; i < p00().count(); ++i) checked += expectRecordCarrierSigns(p00().record(i));
  EXPECT_EQ(9, checked);
  const BlockOfData& mixed = set(14598, SEEBECK);
  EXPECT_LT(valueAt(mixed, SEEBECK, 293) * valueAt(mixed, SEEBECK, mixed.getTemperature(2)), 0);
}

// Where a note states the carriers, the room-temperature resistivity is
// 1 / (n e mu) of them: the supplied curves were built through it; the
// study's own curve of the undoped alloy lies 6 % under its stated carriers.
TEST(ThermoelectricsP00, ResistivitiesMatchTheStatedCarriers) {
  const struct {
    long uid;
    double tolerance;
  } rows[] = {{14597, 0.07}, {14600, 0.01}, {14601, 0.01}, {14602, 0.01}, {14604, 0.01}, {14605, 0.01}, {14606, 0.01}};
  for (const auto& r : rows) {
    const BlockOfData& d = set(r.uid, RES);
    double expected = 0;
    ASSERT_TRUE(statedCarrierResistivity(str(d.getNote()), expected)) << r.uid;
    EXPECT_NEAR(expected, valueAt(d, RES, 293), r.tolerance * expected) << r.uid;
  }
}

// The thermal-conductivity note of the Co0.2 sample says 25 C, its other
// notes 35 C, and only its Seebeck note names the carriers.
TEST(ThermoelectricsP00, TheCo02SampleKeepsItsOwnNotes) {
  const std::string k = str(set(14599, DefinePropNames::THERMAL_CONDUCTIVITY).getNote());
  const std::string r = str(set(14599, RES).getNote()), s = str(set(14599, SEEBECK).getNote());
  EXPECT_NE(std::string::npos, k.find("$$25C$$"));
  EXPECT_NE(std::string::npos, r.find("$$35C$$"));
  EXPECT_EQ(std::string::npos, r.find("n-type"));
  EXPECT_EQ(r + ", n-type", s);
}

// The gold chalcogenides' specific heat is their heat-capacity text with the
// record's own molecular weight; the silver chalcogenides store the specific
// heat as the heat capacity over their formula weight.
TEST(ThermoelectricsP00, SpecificHeatsCarryTheMolecularWeight) {
  for (long uid : {15825L, 15826L}) {
    const Material& m = byId(uid);
    EXPECT_EQ(str(set(uid, CPM).getEquation(0)) + str(m.getMolecularWeightStr()), str(set(uid, CP).getEquation(0)))
        << uid;
  }
  for (long uid : {3593L, 3558L}) {
    const double mw = byId(uid).getMolecularWeight();
    for (double T : {300.0, 500.0, 750.0})
      EXPECT_NEAR(valueAt(set(uid, CPM), CPM, T) / mw, valueAt(set(uid, CP), CP, T),
                  0.002 * valueAt(set(uid, CP), CP, T))
          << uid << " at " << T << " K";
  }
}

// The Ag-Te melt is built with silver as the balance: its composition holds
// 57.7 at % Ag and, being a mixture, no molecular weight.
TEST(ThermoelectricsP00, TheSilverTelluriumMeltIsABalanceComposition) {
  const Material& m = byId(16553);
  EXPECT_EQ(0.0, m.getMolecularWeight());
  EXPECT_NE(std::string::npos, str(m.getComposition()).find("57.7 Ag, 42.3 Te (at %)"));
  EXPECT_EQ(std::string::npos, str(m.getComposition()).find("MW ="));
}

}  // namespace
