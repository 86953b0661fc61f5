// zDefineThermoelectricsP01: the LAST-m series, AgSbTe2 with its dopants and
// AgTlTe, each after a separator.  What could slip: a pair's note built by
// the wrong builder, the per-property phase and orientation indices of the
// AgSbTe2 batches, a resistivity off the carriers its note states, the
// ln-fit resistivity of AgTlTe, and a curve with the wrong sign for p-type
// carriers.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p01() {
  static const Thermoelectrics run(1, 1, 25, 6);
  return run;
}

// Positions 1, 3 and 5 of the class.
const Material& last() { return p01().record(1); }
const Material& agSbTe2() { return p01().record(3); }
const Material& agTlTe() { return p01().record(5); }

TEST(ThermoelectricsP01, RecordsAndSeparators) {
  for (int i : {0, 2, 4}) {
    EXPECT_EQ(-1, p01().record(i).getUniqueID()) << i;
    EXPECT_EQ(0, FeAlloysTest::countSets(p01().record(i)).curves) << i;
  }
  EXPECT_EQ(14649, last().getUniqueID());
  EXPECT_EQ(1371, agSbTe2().getUniqueID());
  EXPECT_EQ(15654, agTlTe().getUniqueID());
  EXPECT_EQ(24, FeAlloysTest::countSets(last()).curves);
  EXPECT_EQ(45, FeAlloysTest::countSets(agSbTe2()).curves);
  EXPECT_EQ(8, FeAlloysTest::countSets(agTlTe()).curves);
}

// The values the quoted curves give: the x = 0 batch at 293 K, the Seebeck
// segments' common value at 580 K, AgTlTe's resistivity from its ln fit and the
// conductivity its reciprocal.
TEST(ThermoelectricsP01, QuotedCurvesGiveTheirValues) {
  const struct {
    const BlockOfData& d;
    int property;
    double T, value;
  } rows[] = {
      {set(last(), SEEBECK, 0, 0), SEEBECK, 293, 242.03},    {set(last(), SEEBECK, 0, 0), SEEBECK, 580, 238.77},
      {set(last(), SEEBECK, 0, 0), SEEBECK, 800.16, 197.49}, {set(last(), K, 0, 0), K, 293, 9.9409e-3},
      {set(last(), RES, 0, 0), RES, 293, 2.9401e-4},         {set(last(), COND, 0, 0), COND, 293, 3401.3},
      {set(agTlTe(), RES, 0), RES, 293, 0.025796},           {set(agTlTe(), COND, 0), COND, 293, 38.765},
  };
  for (const auto& r : rows) EXPECT_NEAR(r.value, valueAt(r.d, r.property, r.T), 5e-5 * r.value) << r.property;
}

// Kind R pairs (the LAST-m and Ravik batches) say the resistivity is the
// reciprocal of the conductivity; kind C pairs (Tamsel's batches and
// AgTlTe) the other way round.
TEST(ThermoelectricsP01, PairNotesNameTheMeasuredProperty) {
  const std::string r = str(set(last(), RES, 0, 0).getNote()), c = str(set(last(), COND, 0, 0).getNote());
  EXPECT_EQ(c + ", calculated as the reciprocal of the conductivity", r);
  const std::string r2 = str(set(agTlTe(), RES, 1).getNote()), c2 = str(set(agTlTe(), COND, 1).getNote());
  EXPECT_EQ(r2 + ", calculated as the reciprocal of the resistivity", c2);
  EXPECT_NE(std::string::npos, r2.find("extrapolated from $$50C$$ to $$20C$$"));
}

// Indices count per property: the Ce-doped batches are phase 7 of the
// Seebeck and resistivity sets but phase 1 of the thermal conductivity, and
// the first Ravik batch is orientation 1 of the Seebeck set, 0 of the
// conductivity.
TEST(ThermoelectricsP01, IndicesCountPerProperty) {
  const Material& m = agSbTe2();
  for (int p : {SEEBECK, RES, COND}) EXPECT_EQ("Ce doped", str(DataTest::phaseLabel(m, p, 7))) << p;
  EXPECT_EQ("Ce doped", str(DataTest::phaseLabel(m, K, 1)));
  EXPECT_EQ("Ravik et al., CC(AgSbTe2)CC", str(DataTest::orientationLabel(m, SEEBECK, 0, 1)));
  EXPECT_EQ("Ravik et al., CC(AgSbTe2)CC", str(DataTest::orientationLabel(m, K, 0, 0)));
  EXPECT_EQ("Tamsel et al., CC(AgSbTe2)CC", str(DataTest::orientationLabel(m, SEEBECK, 0, 0)));
  EXPECT_EQ("CC(AgSbTe2)CC", str(DataTest::orientationLabel(m, RES, 0, 0)));
  EXPECT_NEAR(484.8,
              valueAt(set(m, DefinePropNames::HEAT_CAPACITY, 0, 0), DefinePropNames::HEAT_CAPACITY, 293) /
                  valueAt(set(m, DefinePropNames::SPECIFIC_HEAT, 0, 0), DefinePropNames::SPECIFIC_HEAT, 293),
              0.5);
}

// The diffusivity of AgSbTe2 is k / (rho cp) of the averaged conductivity,
// the specific heat and the constant density 6.852 g/cm^3.
TEST(ThermoelectricsP01, DiffusivityFollowsTheAverageConductivity) {
  const Material& m = agSbTe2();
  const BlockOfData &d = set(m, DefinePropNames::THERMAL_DIFFUSIVITY, 0, 0), &k = set(m, K, 0, 2);
  const BlockOfData& cp = set(m, DefinePropNames::SPECIFIC_HEAT, 0, 0);
  EXPECT_EQ("Ravik et al., average", str(DataTest::orientationLabel(m, K, 0, 2)));
  for (double T : {293.0, 360.0, 430.0}) {
    const double expected = valueAt(k, K, T) / (4.184 * 6.852 * valueAt(cp, DefinePropNames::SPECIFIC_HEAT, T));
    EXPECT_NEAR(expected, valueAt(d, DefinePropNames::THERMAL_DIFFUSIVITY, T), 0.002 * expected) << T;
  }
}

// Every Seebeck curve of these p-type compounds is positive over its range,
// and where a note states the carriers, the supplied AgSbTe2 resistivities
// give 1 / (n e mu) of them at room temperature.
TEST(ThermoelectricsP01, SignsAndResistivitiesFollowTheCarriers) {
  int signs = 0;
  for (const Material* m : {&last(), &agSbTe2(), &agTlTe()}) signs += expectRecordCarrierSigns(*m);
  EXPECT_EQ(20, signs);
  EXPECT_EQ(6, expectStatedCarrierResistivities(agSbTe2(), 0.03));
}

}  // namespace
