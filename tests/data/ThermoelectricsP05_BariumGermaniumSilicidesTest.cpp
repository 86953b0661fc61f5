// zDefineThermoelectricsP05: Ba-Ge melts and clathrates, tungsten bronzes,
// melt-spun Ba8Sb2Ga14Ge30 and La-doped BaSi2.  What could slip: the solid
// and liquid phases of one property, the tested batches of the liquid
// curves, the note builder of each pair, the built labels in the notes, the
// phase and orientation names of the melt-spun and doped samples, and the
// specific heat that must be the heat capacity per gram.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p05() {
  static const Thermoelectrics run(5, 5, 25, 16);
  return run;
}

constexpr int RHO = DefinePropNames::DENSITY;
constexpr int TENSION = DefinePropNames::SURFACE_TENSION;
constexpr int VISCOSITY = DefinePropNames::VISCOSITY;

int countDataSets(const Material& m) { return DataTest::countDataSets(m); }

TEST(ThermoelectricsP05, RecordsAndSeparators) {
  const long ids[] = {-1, 17392, 17393, 17394, 17395, 15645, 17396, 15646,
                      -1, 15547, 15482, 15548, -1,    15525, -1,    15676};
  const int sets[] = {0, 6, 6, 6, 4, 14, 4, 5, 0, 3, 4, 3, 0, 16, 0, 17};
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(ids[i], p05().record(i).getUniqueID()) << i;
    EXPECT_EQ(sets[i], countDataSets(p05().record(i))) << i;
  }
}

// Ba6Ge25: the crystal's density is a single value of phase 0 "solid", the
// melt's a curve of phase 1; its other solid sets are "cast and annealed".
TEST(ThermoelectricsP05, SolidAndLiquidPhasesOfBa6Ge25) {
  const Material& m = p05().record(5);
  const BlockOfData& crystal = set(m, RHO, 0);
  EXPECT_TRUE(crystal.isSinglePointData());
  EXPECT_EQ("solid", str(DataTest::phaseLabel(m, RHO, 0)));
  const BlockOfData& melt = set(m, RHO, 1);
  EXPECT_EQ("liquid", str(DataTest::phaseLabel(m, RHO, 1)));
  EXPECT_DOUBLE_EQ(1230, melt.getTemperature(0));
  EXPECT_DOUBLE_EQ(1600, melt.getTemperature(1));
  EXPECT_LT(valueAt(melt, RHO, 1230), 5.698);
  for (int p : {SEEBECK, K, CPM, CP, RES, COND, int(DefinePropNames::THERMAL_DIFFUSIVITY)})
    EXPECT_EQ("cast and annealed", str(DataTest::phaseLabel(m, p, 0))) << p;
  // The Ge - 17 Ba melt and BaGe2 have the density block alone; Ba4Ge25Na2
  // has no liquid data.
  EXPECT_EQ(nullptr, DataTest::dataSet(p05().record(4), TENSION, 1));
  EXPECT_EQ(nullptr, DataTest::dataSet(p05().record(7), RHO, 1));
}

// The surface tension of Ba8Ge43 was measured on a Ba 15 at % batch, its
// viscosity on the record's own composition; both liquid curves of Ba6Ge25
// on one Ba 19 at % batch.
TEST(ThermoelectricsP05, TestedBatchesOfTheMelts) {
  const Material &ba8 = p05().record(3), &ba6 = p05().record(5);
  EXPECT_NE(std::string::npos, str(set(ba8, TENSION, 1).getComposition()).find("15 Ba"));
  EXPECT_EQ("", str(set(ba8, VISCOSITY, 1).getComposition()));
  const std::string batch = str(set(ba6, TENSION, 1).getComposition());
  EXPECT_NE(std::string::npos, batch.find("19 Ba, 81 Ge (at %)"));
  EXPECT_EQ(batch, str(set(ba6, VISCOSITY, 1).getComposition()));
}

// Ba6Ge25 gives its electrical data as a resistivity, the bronzes as a
// conductivity; the built carrier label writes the mobility 1.3 as "1.3".
TEST(ThermoelectricsP05, PairNotesAndBuiltLabels) {
  const Material &ba6 = p05().record(5), &bronze = p05().record(9);
  const std::string b4 = str(set(ba6, RES, 0).getNote());
  EXPECT_EQ(b4 + ", calculated as the reciprocal of the resistivity", str(set(ba6, COND, 0).getNote()));
  EXPECT_EQ(str(set(bronze, COND, 0).getNote()) + ", calculated as the reciprocal of the conductivity",
            str(set(bronze, RES, 0).getNote()));
  EXPECT_EQ(
      "elemental powders were melted in argon, annealed 12 days at $$650C$$, n-type, carrier concentration = "
      "EE(1.55^22)EE/cm^3, mobility = 1.3 cm^2/(V-s)",
      str(set(ba6, SEEBECK, 0).getNote()));
  const Material &clathrate = p05().record(13), &silicide = p05().record(15);
  EXPECT_NE(std::string::npos, str(set(clathrate, SEEBECK, 0).getNote())
                                   .find(", crushed, spark plasma sintered at $$770C$$ for 15 minutes in vacuum, "));
  EXPECT_NE(std::string::npos, str(set(silicide, K, 0, 0).getNote())
                                   .find("spark plasma sintered at $$850C$$ and SS(10 MPa)SS for 60 minutes in argon"));
  // its density is passed no note of its own
  EXPECT_EQ("room temperature value", str(set(silicide, RHO, 0).getNote()));
}

// Ba8Sb2Ga14Ge30: the quenched sample at phase level, the melt-spun ones
// one orientation per roller speed; BaSi2 one orientation per sample, the
// doped ones' tested batches on their Seebeck and conductivity curves only.
TEST(ThermoelectricsP05, SamplesAsPhasesAndOrientations) {
  const Material &clathrate = p05().record(13), &silicide = p05().record(15);
  EXPECT_EQ("quenched and spark plasma sintered", str(DataTest::phaseLabel(clathrate, SEEBECK, 0)));
  EXPECT_EQ("quenched, melt spun, and spark plasma sintered", str(DataTest::phaseLabel(clathrate, SEEBECK, 1)));
  const char* speeds[] = {"melt spun at 10 m/s", "melt spun at 20 m/s", "melt spun at 40 m/s"};
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(speeds[o], str(DataTest::orientationLabel(clathrate, COND, 1, o))) << o;
    EXPECT_NE(std::string::npos, str(set(clathrate, K, 1, o).getNote()).find(std::string(speeds[o]).substr(13)));
  }
  EXPECT_EQ(2, set(clathrate, RES, 1, 1).getNumOfEqu());
  EXPECT_EQ("x = 0.04, CC(Ba0.96La0.04Si2)CC", str(DataTest::orientationLabel(silicide, SEEBECK, 1, 1)));
  EXPECT_NE("", str(set(silicide, SEEBECK, 1, 1).getComposition()));
  EXPECT_EQ("", str(set(silicide, RES, 1, 1).getComposition()));
  EXPECT_EQ(3, set(silicide, SEEBECK, 1, 2).getNumOfEqu());
}

// Ba4Ge25Na2's specific heat is its heat capacity over its molar mass.
TEST(ThermoelectricsP05, SpecificHeatIsTheHeatCapacityPerGram) {
  const Material& m = p05().record(7);
  ASSERT_GT(m.getMolecularWeight(), 2400);
  for (double T : {10.0, 40.0, 62.0, 120.0, 151.0, 298.15})
    EXPECT_NEAR(m.getMolecularWeight(), valueAt(set(m, CPM, 0), CPM, T) / valueAt(set(m, CP, 0), CP, T),
                2e-3 * m.getMolecularWeight())
        << T;
}

// Every sample is n-type; Ba4Ge25Na2's resistivity is 1 / (n e mu) of its
// stated carriers.  Ba6Ge25's quoted resistivity is the source's own: 1.7
// times what its stated carriers give (the audit records it).
TEST(ThermoelectricsP05, SignsAndResistivitiesFollowTheCarriers) {
  int signs = 0, resistivities = 0;
  for (int i = 0; i < p05().count(); ++i) {
    signs += expectRecordCarrierSigns(p05().record(i));
    if (p05().record(i).getUniqueID() != 15645)
      resistivities += expectStatedCarrierResistivities(p05().record(i), 0.02);
  }
  EXPECT_EQ(12, signs);
  EXPECT_EQ(1, resistivities);
}

}  // namespace
