// The Isola G200, Astra MT77 and A11 of zDefineCircuitBoardsSubstratesP25:
// their records, the electrical values by test condition, the values by
// direction, the thermal conductivity, the expansion and the dielectric
// curves against frequency (G200's dissipation factor in ln of the
// frequency).
#include <gtest/gtest.h>

#include <string>

#include "data/CircuitBoardsSubstratesP19_Support.h"

namespace {

using namespace cb19;

constexpr long G200 = 10455, MT77 = 10456, A11 = 10457;
const long ALL[] = {G200, MT77, A11};

const Run& run() { return classRun(25, 3); }

const Record RECORDS[] = {
    {G200, "Isola G200", 453.15, 0, 0, 10, 15},
    {MT77, "Isola Astra MT77", 473.15, 0, 0, 10, 10},
    {A11, "Isola A11", 373.15, 0, 0, 9, 1},
};

// The A11's note is its dielectric values at 1 GHz alone.
TEST(CircuitBoardsSubstratesP19_IsolaG200ToA11, AppendsThreeLaminatesWithoutSeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(str(UserLabels::DC_DF_single_value("1 GHz", "4.5", "0.033")), str(run().byId(A11).getMaterialNote()));
  EXPECT_EQ(0.0, run().byId(A11).getMolecularWeight());
  int sets = 0;
  for (long uid : ALL) sets += expectIsolaSources(run(), uid);
  EXPECT_EQ(26 + 29, sets);
}

TEST(CircuitBoardsSubstratesP19_IsolaG200ToA11, ResistivitiesByTestCondition) {
  expectConditions(run(), G200,
                   {{"after moisture exposure", 2.21e12, 8.9e12}, {"after elevated temperature", 4.4e14, 6.5e12}});
  expectConditions(run(), MT77, {{"C-96/35/90", 1.33e11, 1.33e11}});
  expectConditions(run(), A11, {});
}

// Astra MT77 has no modulus, A11 only its thermal conductivity.
TEST(CircuitBoardsSubstratesP19_IsolaG200ToA11, ValuesByDirection) {
  const char *l = "length direction", *c = "cross direction";
  for (const DirectionValue& v : {flexural(0, 86.9), flexural(1, 73.6), tensile(0, 51.6), tensile(1, 42.4),
                                  modulus(0, l, 3489.0), modulus(1, c, 3200.0), poisson(0, l, 0.182),
                                  poisson(1, c, 0.16)})
    expectDirectionValue(run(), G200, v);
  for (const DirectionValue& v : {flexural(0, 49.0), flexural(1, 39.0), tensile(0, 31.0), tensile(1, 24.0),
                                  poisson(0, l, 0.183), poisson(1, c, 0.182)})
    expectDirectionValue(run(), MT77, v);
  EXPECT_EQ(nullptr, run().find(MT77, P::ELASTIC_MODULUS, 0, 0));
  for (int p : {P::FLEXURAL_STRENGTH, P::ULTIMATE_TENSILE_STRENGTH, P::ELASTIC_MODULUS, P::POISSONS_RATIO})
    EXPECT_EQ(nullptr, run().find(A11, p, 0, 0)) << p;
  EXPECT_EQ("5.991755E+02", str(run().at(G200, P::FLEXURAL_STRENGTH, 0, 0).getEquation(0)));
  const double k[] = {0.0035, 0.0045, 0.0025};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ("ASTM(E1952)ASTM", str(run().at(ALL[i], P::THERMAL_CONDUCTIVITY, 0).note)) << ALL[i];
    EXPECT_EQ(k[i], run().value(ALL[i], P::THERMAL_CONDUCTIVITY, 0, -1, 293.15)) << ALL[i];
  }
}

// G200's and Astra MT77's Z split at Tg (MT77 with its spread); A11 to
// Tg - 10 C in every direction, noted by its method.
TEST(CircuitBoardsSubstratesP19_IsolaG200ToA11, ExpansionByDirection) {
  const auto limited = [](int o) { return "limited data, " + boardDirection(o); };
  const std::string method = "IPC650(1.4.24C)IPC650, ";
  const struct {
    long uid;
    Direction d;
  } directions[] = {
      {G200, {0, 273, 0, 443.16, 1.3e-5, limited(0), false}},
      {G200, {1, 273, 0, 443.16, 1.4e-5, limited(1), false}},
      {G200, {2, 273, 453, 483.16, 5.5e-5, limited(2), true}},
      {MT77, {0, 273, 0, 453.16, 1.2e-5, limited(0), false}},
      {MT77, {1, 273, 0, 453.16, 1.2e-5, limited(1), false}},
      {MT77, {2, 273, 473, 503.16, 6.0e-5, limited(2) + ", +/- 20% spread in the data", true}},
      {A11, {0, 273, 0, 363.16, 1.8e-5, method + limited(0), false}},
      {A11, {1, 273, 0, 363.16, 1.6e-5, method + limited(1), false}},
      {A11, {2, 273, 0, 363.16, 8.0e-5, method + limited(2), false}},
  };
  for (const auto& x : directions) expectDirection(run(), x.uid, x.d);
  EXPECT_NEAR(0.0088, run().value(G200, P::DL_L, 0, 2, 453), 1e-12);
  EXPECT_NEAR(0.0108, run().value(MT77, P::DL_L, 0, 2, 473), 1e-12);
}

TEST(CircuitBoardsSubstratesP19_IsolaG200ToA11, DielectricCurvesAgainstFrequency) {
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  const char *x = "IPC-650 2.5.5.x", *xm = "IPC650(2.5.5.x)IPC650", *five = "100 MHz, 1 GHz, 2 GHz, 5 GHz, and 10 GHz";
  const struct {
    long uid;
    FrequencyCurve f;
  } curves[] = {
      {G200, {DK, x, {1e8, 4e9, 1e10}, five, xm}},
      {G200, {DF, x, {1e8, 1e10}, five, xm, 7}},
      {MT77, {DK, "IPC-650 2.5.5.5", {2e9, 1e10}, "2 GHz and 10 GHz", "IPC650(2.5.5.5)IPC650"}},
      {MT77, {DF, "IPC-650 2.5.5.5", {2e9, 1e10}, "2 GHz and 10 GHz", "IPC650(2.5.5.5)IPC650"}},
  };
  for (const auto& c : curves) expectFrequencyCurve(run(), c.uid, c.f);
  for (int p : {DK, DF}) EXPECT_EQ(nullptr, run().find(A11, p, 0, 0)) << p;
  EXPECT_NEAR(3.79, run().value(G200, DK, 0, 0, 1e8), 5e-4);
  EXPECT_NEAR(3.65, run().value(G200, DK, 0, 0, 4e9), 1e-6);
  // The dissipation factor in ln of the frequency (read in the frequency
  // itself, the text would give more than 1e12), lowest near 1 GHz.
  const struct {
    double x, df;
  } points[] = {{1e8, 0.01508}, {1e9, 0.01413}, {1e10, 0.01502}};
  for (const auto& p : points) EXPECT_NEAR(p.df, run().value(G200, DF, 0, 0, p.x), 1e-5) << p.x;
}

}  // namespace
