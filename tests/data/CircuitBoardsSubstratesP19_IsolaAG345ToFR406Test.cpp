// The Isola IS680 AG345 and AG348 and, behind a separator, the FR402 and
// FR406 laminates of zDefineCircuitBoardsSubstratesP21: their records,
// the electrical values by test condition, the values by direction, the
// thermal conductivity, the expansion in X, Y and Z and the dielectric
// curves against frequency.
#include <gtest/gtest.h>

#include <string>

#include "data/CircuitBoardsSubstratesP19_Support.h"

namespace {

using namespace cb19;

constexpr long AG345 = 10471, AG348 = 11904, FR402 = 10458, FR406 = 10459;
const long ALL[] = {AG345, AG348, FR402, FR406};

const Run& run() { return classRun(21, 5); }

const Record RECORDS[] = {
    {AG345, "Isola IS680 AG345", 473.15, 0, 0, 10, 10},
    {AG348, "Isola IS680 AG348", 473.15, 0, 0, 8, 14},
    {-1, "-----", 0, 0, 0, 0, 0},
    {FR402, "Isola FR402", 413.15, 0, 0, 10, 13},
    {FR406, "Isola FR406", 443.15, 0, 0, 10, 17},
};

TEST(CircuitBoardsSubstratesP19_IsolaAG345ToFR406, AppendsFourLaminatesAndASeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("breakdown strength = DS(45 kV/mm)DS, " + str(UserLabels::DC_DF_single_value("10 GHz", "3.48", "0.0029")),
            str(run().byId(AG348).getMaterialNote()));
  EXPECT_EQ("C", str(run().record(2).getElementFamily()));
  int sets = 0;
  DataTest::forEachDataSet(run().record(2), [&](int, int, int, const BlockOfData&) { ++sets; });
  EXPECT_EQ(0, sets);
}

TEST(CircuitBoardsSubstratesP19_IsolaAG345ToFR406, EverySetCitesTheIsolaSheet) {
  int sets = 0;
  for (long uid : ALL) sets += expectIsolaSources(run(), uid);
  EXPECT_EQ(92, sets);
}

// The AG grades give C-96/35/90 alone; FR402 and FR406 also the values
// after elevated temperature.
TEST(CircuitBoardsSubstratesP19_IsolaAG345ToFR406, ResistivitiesByTestCondition) {
  const char *c = "C-96/35/90", *heat = "after elevated temperature";
  expectConditions(run(), AG345, {{c, 1.33e11, 1.33e11}});
  expectConditions(run(), AG348, {{c, 1.33e11, 1.33e11}});
  expectConditions(run(), FR402, {{c, 1e12, 4e12}, {heat, 6e12, 7e11}});
  expectConditions(run(), FR406, {{c, 3e14, 9e11}, {heat, 8e14, 3e11}});
}

// The AG grades by grain and fill, FR402 and FR406 along and across; the
// AG345 has no tensile strength and FR402 no Poisson's ratio.
TEST(CircuitBoardsSubstratesP19_IsolaAG345ToFR406, ValuesByDirection) {
  const char *g = "grain direction", *f = "fill direction", *l = "length direction", *c = "cross direction";
  for (const DirectionValue& v : {flexural(0, 43.633), flexural(1, 35.567), modulus(0, g, 2559.0),
                                  modulus(1, f, 2366.0), poisson(0, g, 0.122), poisson(1, f, 0.12)})
    expectDirectionValue(run(), AG345, v);
  for (const DirectionValue& v : {flexural(0, 37.5), flexural(1, 28.5), tensile(0, 28.5), tensile(1, 26.0),
                                  modulus(0, g, 2559.0), modulus(1, f, 2366.0), poisson(0, g, 0.122),
                                  poisson(1, f, 0.12)})
    expectDirectionValue(run(), AG348, v);
  for (const DirectionValue& v : {flexural(0, 92.0), flexural(1, 62.3), tensile(0, 60.0), tensile(1, 43.2),
                                  modulus(0, l, 3500.0), modulus(1, c, 3000.0)})
    expectDirectionValue(run(), FR402, v);
  for (const DirectionValue& v : {flexural(0, 93.7), flexural(1, 78.2), tensile(0, 63.0), tensile(1, 47.7),
                                  modulus(0, l, 3684.0), modulus(1, c, 3116.0), poisson(0, l, 0.191),
                                  poisson(1, c, 0.154)})
    expectDirectionValue(run(), FR406, v);
  EXPECT_EQ(nullptr, run().find(AG345, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  EXPECT_EQ(nullptr, run().find(FR402, P::POISSONS_RATIO, 0, 0));
  EXPECT_EQ("6.343400E+02", str(run().at(FR402, P::FLEXURAL_STRENGTH, 0, 0).getEquation(0)));
}

// AG345 to ASTM F433 and FR402 without a note at phase level; AG348 and
// FR406 by the limits of a range and its average.
TEST(CircuitBoardsSubstratesP19_IsolaAG345ToFR406, ThermalConductivity) {
  const int K = P::THERMAL_CONDUCTIVITY;
  EXPECT_EQ("ASTM(F433)ASTM", str(run().at(AG345, K, 0).note));
  EXPECT_EQ(0.0032, run().value(AG345, K, 0, -1, 293.15));
  EXPECT_EQ("", str(run().at(FR402, K, 0).note));
  EXPECT_EQ(0.0036, run().value(FR402, K, 0, -1, 293.15));
  const char* labels[] = {"lower limit", "upper limit", "average"};
  const struct {
    long uid;
    double k[3];
  } ranges[] = {{AG348, {0.0038, 0.0053, 0.00455}}, {FR406, {0.003, 0.004, 0.0035}}};
  for (const auto& r : ranges) {
    EXPECT_EQ(nullptr, run().find(r.uid, K, 0)) << r.uid;
    for (int o = 0; o < 3; ++o) {
      EXPECT_EQ(labels[o], run().orientationLabel(r.uid, K, 0, o));
      EXPECT_EQ(std::string(labels[o]) + ", ASTM(E1952)ASTM", str(run().at(r.uid, K, 0, o).note));
      EXPECT_EQ(r.k[o], run().value(r.uid, K, 0, o, 293.15));
    }
    EXPECT_NEAR((r.k[0] + r.k[1]) / 2, r.k[2], 1e-15);
  }
}

// X and Y to Tg - 10 C, Z split at Tg up to Tg + 30 C; the AG grades name
// the method, FR402 and FR406 the spread of Z.
TEST(CircuitBoardsSubstratesP19_IsolaAG345ToFR406, ExpansionByDirection) {
  const std::string method = "IPC650(2.4.41)IPC650, ", spread = ", +/- 10% spread in the data";
  const auto limited = [](int o) { return "limited data, " + boardDirection(o); };
  const struct {
    long uid;
    Direction d;
  } directions[] = {
      {AG345, {0, 273, 0, 463.16, 1.9e-5, method + limited(0), false}},
      {AG345, {1, 273, 0, 463.16, 2.0e-5, method + limited(1), false}},
      {AG345, {2, 273, 473, 503.16, 4.47e-5, method + limited(2), true}},
      {AG348, {0, 273, 0, 463.16, 1.2e-5, method + limited(0), false}},
      {AG348, {1, 273, 0, 463.16, 1.2e-5, method + limited(1), false}},
      {AG348, {2, 273, 473, 503.16, 4.47e-5, method + limited(2), true}},
      {FR402, {0, 273, 0, 403.16, 1.5e-5, limited(0), false}},
      {FR402, {1, 273, 0, 403.16, 1.5e-5, limited(1), false}},
      {FR402, {2, 273, 413, 443.16, 5.0e-5, limited(2) + spread, true}},
      {FR406, {0, 273, 0, 433.16, 1.3e-5, limited(0), false}},
      {FR406, {1, 273, 0, 433.16, 1.3e-5, limited(1), false}},
      {FR406, {2, 273, 443, 473.16, 6.0e-5, limited(2) + spread, true}},
  };
  for (const auto& x : directions) expectDirection(run(), x.uid, x.d);
  // The AG348's nine-decimal Z texts give the AG345's mean coefficients to
  // six significant digits.
  for (double t : {300.0, 473.0, 503.16})
    EXPECT_NEAR(run().value(AG345, P::MTE, 0, 2, t), run().value(AG348, P::MTE, 0, 2, t),
                1e-6 * run().value(AG345, P::MTE, 0, 2, t))
        << t;
}

TEST(CircuitBoardsSubstratesP19_IsolaAG345ToFR406, DielectricCurvesAgainstFrequency) {
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  const char *x = "IPC-650 2.5.5.x", *xm = "IPC650(2.5.5.x)IPC650", *five = "100 MHz, 1 GHz, 2 GHz, 5 GHz, and 10 GHz",
             *three = "100 MHz, 500 MHz, and 1 GHz";
  const struct {
    long uid;
    FrequencyCurve f;
  } curves[] = {
      {AG345, {DK, "IPC-650 2.5.5.5", {2e9, 1e10}, "2 GHz, 5 GHz, and 10 GHz", "IPC650(2.5.5.5)IPC650"}},
      {AG345, {DF, "IPC-650 2.5.5.5", {2e9, 1e10}, "2 GHz, 5 GHz, and 10 GHz", "IPC650(2.5.5.5)IPC650"}},
      {FR402, {DK, x, {1e8, 5e8, 1e9}, three, xm}},
      {FR402, {DF, x, {1e8, 5e8, 1e9}, three, xm}},
      {FR406, {DK, x, {1e8, 2e9, 5e9, 1e10}, five, xm}},
      {FR406, {DF, x, {1e8, 1e9, 4e9, 1e10}, five, xm}},
  };
  for (const auto& c : curves) expectFrequencyCurve(run(), c.uid, c.f);
  for (int p : {DK, DF}) EXPECT_EQ(nullptr, run().find(AG348, p, 0, 0)) << p;
  EXPECT_NEAR(0.0172, run().value(FR406, DF, 0, 0, 4e9), 1e-9);
}

}  // namespace
