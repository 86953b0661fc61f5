// zDefineThermoelectricsP08: p-type Bi0.4Sb1.6Te3 extruded and sintered,
// with Sn and ZnO, and with MoS2 composites.  What could slip: phase indices
// that mean other samples under other properties, the few phase-level sets,
// the built labels (sintering temperature only, mobilities above 99.99
// without decimals), each source's pair notes, the sample both records share,
// and the specific heats converted from joules.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p08() {
  static const Thermoelectrics run(8, 8, 25, 4);
  return run;
}

const Material& bst() { return p08().record(1); }
const Material& doped() { return p08().record(2); }
const Material& composites() { return p08().record(3); }

constexpr int E = DefinePropNames::ELASTIC_MODULUS;

TEST(ThermoelectricsP08, RecordsAndTheirSets) {
  const long ids[] = {-1, 15642, 15459, 15641};
  const int sets[] = {0, 42, 39, 28};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(ids[i], p08().record(i).getUniqueID()) << i;
    EXPECT_EQ(sets[i], DataTest::countDataSets(p08().record(i))) << i;
  }
  EXPECT_EQ(str(bst().getComposition()), str(composites().getComposition()));
}

// Phase 1 is the plasma activated sintered sample under the thermal
// conductivity and the spark plasma sintered one under the Seebeck
// coefficient; only three sets are phase-level.
TEST(ThermoelectricsP08, PhasesCountPerProperty) {
  EXPECT_EQ("plasma activated sintered", str(DataTest::phaseLabel(bst(), K, 1)));
  EXPECT_EQ("spark plasma sintered", str(DataTest::phaseLabel(bst(), SEEBECK, 1)));
  EXPECT_EQ("plasma activated sintered", str(DataTest::phaseLabel(bst(), RES, 2)));
  EXPECT_EQ("ZnO doped", str(DataTest::phaseLabel(doped(), K, 1)));
  EXPECT_EQ("Sn doped", str(DataTest::phaseLabel(doped(), SEEBECK, 1)));
  int phaseLevel = 0;
  for (int i = 1; i < 4; ++i)
    DataTest::forEachDataSet(p08().record(i), [&](int, int, int o, const BlockOfData&) { phaseLevel += o < 0; });
  EXPECT_EQ(3, phaseLevel);
  EXPECT_NE(nullptr, DataTest::dataSet(doped(), RES, 0, 6));
  EXPECT_EQ(nullptr, DataTest::dataSet(doped(), SEEBECK, 0, 2));
}

// The nanostructured samples' labels carry the sintering temperature only,
// their notes the duration and pressures too; the note of the 300 C sample
// alone sets its direction off with a comma.
TEST(ThermoelectricsP08, SinteringLabelsAndNotes) {
  EXPECT_EQ("spark plasma sintered at $$300C$$, mobility = 155 cm^2/(V-s)",
            str(DataTest::orientationLabel(doped(), RES, 0, 1)));
  const std::string n300 = str(set(doped(), COND, 0, 1).getNote()), n350 = str(set(doped(), COND, 0, 2).getNote());
  EXPECT_NE(std::string::npos, n300.find("spark plasma sintered at $$300C$$ for 5 minutes and SS(30 MPa)SS to SS(70 "
                                         "MPa)SS, mobility = 155 cm^2/(V-s), measured perpendicular"));
  EXPECT_NE(std::string::npos,
            n350.find("mobility = 1128 cm^2/(V-s) measured perpendicular to the pressing direction"));
  EXPECT_EQ(n350 + ", calculated as the reciprocal of the conductivity", str(set(doped(), RES, 0, 2).getNote()));
  // the films give resistivities
  EXPECT_EQ(str(set(doped(), RES, 1, 0).getNote()) + ", calculated as the reciprocal of the resistivity",
            str(set(doped(), COND, 1, 0).getNote()));
  // a double mobility above 99.99 is printed without decimals
  EXPECT_EQ(
      "0.5 wt% ZnO, plasma activated sintered, carrier concentration = EE(2.64^19)EE/cm^3, mobility = 147 cm^2/(V-s)",
      str(DataTest::orientationLabel(doped(), SEEBECK, 2, 2)));
}

// One sample, two records: the undoped plasma activated sintered sample's
// texts; the undoped modulus in three places.
TEST(ThermoelectricsP08, SharedSamplesHaveOneText) {
  EXPECT_EQ(str(set(bst(), SEEBECK, 2, 0).getEquation(0)), str(set(doped(), SEEBECK, 0, 1).getEquation(0)));
  EXPECT_EQ(str(set(bst(), K, 1, 0).getEquation(0)), str(set(doped(), K, 0, 0).getEquation(0)));
  EXPECT_EQ(str(set(bst(), COND, 2, 0).getEquation(0)), str(set(doped(), COND, 0, 6).getEquation(0)));
  EXPECT_EQ(str(set(bst(), E, 0).getEquation(0)), str(set(doped(), E, 0).getEquation(0)));
  EXPECT_EQ(str(set(bst(), E, 0).getEquation(0)), str(set(composites(), E, 0, 0).getEquation(0)));
  EXPECT_EQ("", str(set(composites(), E, 0, 3).getComposition()));
  EXPECT_NE("", str(set(composites(), RES, 1, 4).getComposition()));
}

TEST(ThermoelectricsP08, SpecificHeatsConvertedFromJoules) {
  EXPECT_NEAR(0.174 / 4.184, valueAt(set(bst(), CP, 0, 0), CP, 293.15), 1e-6);
  EXPECT_NEAR(0.1712 / 4.184, valueAt(set(bst(), CP, 0, 5), CP, 293.15), 1e-6);
}

// Every sample is p-type; where the notes or labels state both carriers the
// resistivity is 1 / (n e mu) at room temperature, but for the quoted
// undoped film's, 3.4 % above it (the source's own).
TEST(ThermoelectricsP08, SignsAndResistivitiesFollowTheCarriers) {
  int signs = 0;
  for (int i = 1; i < 4; ++i) signs += expectRecordCarrierSigns(p08().record(i));
  EXPECT_EQ(21, signs);
  EXPECT_EQ(1, expectStatedCarrierResistivities(bst(), 0.02));
  EXPECT_EQ(7, expectStatedCarrierResistivities(doped(), 0.03, [](int q, int o) { return q == 0 && o == 0; }));
}

}  // namespace
