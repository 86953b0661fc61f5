// zDefineThermoelectricsP16: the Bi2Te3 - Bi2Se3 alloys' expansion, n-type
// Bi2Te3-xSx with iodine-doped variants, and Bi2Te3 pure and with copper.
// What could slip: the two separators, the alloy whose c-axis reaches
// further than its other curves, the expansion's relations, the iodine
// pairs' own labels and missing samples, the pure sample that must be the
// twelfth class's, the heat per atom of the S series, and the carriers.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ThermoelectricsTest;

// The twelfth to seventeenth classes: this class's 11 records are the last.
const Thermoelectrics& run() {
  static const Thermoelectrics r(11, 16, 25, 41);
  return r;
}

const Material& record(int i) { return run().record(30 + i); }
const Material& sulfur025() { return record(5); }
const Material& copper() { return record(10); }

constexpr int DLL = DefinePropNames::DL_L;

TEST(ThermoelectricsP16, ThreeGroupsBetweenTwoSeparators) {
  const long ids[] = {2485, 2486, 2487, 2488, -1, 15418, 15419, 14623, 2479, -1, 15506};
  const int sets[] = {10, 10, 10, 10, 0, 17, 5, 5, 5, 0, 16};
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(ids[i], record(i).getUniqueID()) << i;
    EXPECT_EQ(sets[i], DataTest::countDataSets(record(i))) << i;
    if (ids[i] != -1) {
      EXPECT_EQ(i > 4 ? "thermoelectric" : "", str(record(i).getOtherNames())) << i;
    }
  }
  for (int i : {4, 9}) EXPECT_EQ("", str(record(i).getElementFamily()));
  EXPECT_EQ(run().start() + 41, run().end());
}

// Each alloy's curves fit together; the 60 mol % alloy's c-axis alone
// reaches 875 K, its other curves 620 K.
TEST(ThermoelectricsP16, TheAlloysExpansionFitsTogether) {
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    expectExpansionFitsTogether(record(i), 5e-5);
  }
  EXPECT_EQ(875, set(record(0), DLL, 0, 2).getTemperature(1));
  EXPECT_EQ(620, set(record(0), DLL, 0, 1).getTemperature(1));
  EXPECT_EQ(620, set(record(0), DefinePropNames::DENSITY, 0).getTemperature(1));
}

TEST(ThermoelectricsP16, PairsNameTheReciprocalOnTheResistivity) {
  int pairs = 0;
  for (int i = 5; i < 11; ++i)
    pairs += expectResistivityPairs(record(i), [](int, const BlockOfData&) { return false; });
  EXPECT_EQ(11, pairs);
}

// The iodine-doped pairs carry no sample and, for 0.005 mol, a label of their
// own; the Seebeck and conductivity sets carry the sample.
TEST(ThermoelectricsP16, IodinePairsTakeTheirOwnLabels) {
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ("", str(set(sulfur025(), RES, 1, o).getComposition())) << o;
    EXPECT_NE("", str(set(sulfur025(), SEEBECK, 1, o).getComposition())) << o;
    EXPECT_EQ(str(set(sulfur025(), SEEBECK, 1, o).getComposition()), str(set(sulfur025(), K, 1, o).getComposition()));
  }
  EXPECT_EQ(0u, str(DataTest::orientationLabel(sulfur025(), RES, 1, 0)).find("0.005 iodine, "));
  EXPECT_EQ(0u, str(DataTest::orientationLabel(sulfur025(), SEEBECK, 1, 0)).find("0.005 mol iodine, "));
  EXPECT_EQ(str(DataTest::orientationLabel(sulfur025(), SEEBECK, 1, 1)),
            str(DataTest::orientationLabel(sulfur025(), RES, 1, 1)));
}

// The pure sample is the decoration study's undoped sample of the twelfth
// class's Bi2Te3: the same texts at phase level here.
TEST(ThermoelectricsP16, PureSampleIsTheTwelfthClasssSample) {
  const Material& p11 = run().record(1);
  const struct { int property, orientation; } shared[] = {{SEEBECK, 4}, {K, 5}, {RES, 4}, {COND, 4}};
  for (const auto& s : shared) {
    const BlockOfData &mine = set(copper(), s.property, 0), &theirs = set(p11, s.property, 0, s.orientation);
    EXPECT_EQ(str(theirs.getEquation(0)), str(mine.getEquation(0))) << s.property;
    EXPECT_EQ(str(theirs.getNote()), str(mine.getNote())) << s.property;
    EXPECT_EQ(str(theirs.getComposition()), str(mine.getComposition())) << s.property;
    EXPECT_EQ(theirs.getTemperature(1), mine.getTemperature(1)) << s.property;
  }
}

// The S series holds the same heat per atom: specific heat times molar mass.
TEST(ThermoelectricsP16, TheSulfurSeriesHoldsOneHeatPerAtom) {
  const double sulfur[] = {0.25, 0.5, 0.75, 1};
  const auto molar = [](double x) { return 2 * 208.9804 + (3 - x) * 127.603 + x * 32.065; };
  const double first = valueAt(set(record(5), CP, 0, 0), CP, 300) * molar(0.25);
  for (int i = 1; i < 4; ++i)
    EXPECT_NEAR(first, valueAt(set(record(5 + i), CP, 0, 0), CP, 300) * molar(sulfur[i]), 1e-6 * first) << i;
}

// Every sample is n-type; the resistivities are 1 / (n e mu) of the stated
// carriers, but for the quoted Bi2Te2S (its own, 35 % below).
TEST(ThermoelectricsP16, SignsAndResistivitiesFollowTheCarriers) {
  const int signs[] = {4, 1, 1, 1, 0, 4};
  int compared = 0;
  for (int i = 5; i < 11; ++i) {
    EXPECT_EQ(signs[i - 5], expectRecordCarrierSigns(record(i))) << i;
    if (i != 8) compared += expectStatedCarrierResistivities(record(i), 0.01);
  }
  EXPECT_EQ(7, compared);
}

}  // namespace
