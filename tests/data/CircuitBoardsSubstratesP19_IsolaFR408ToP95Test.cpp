// The Isola FR408 and FR408HR and, behind a separator, the P25N and
// P95/P25 polyimide grades of zDefineCircuitBoardsSubstratesP22: their
// records, the electrical values by test condition, the values by
// direction, the thermal conductivity, the expansion in X, Y and Z and
// the dielectric curves against frequency.
#include <gtest/gtest.h>

#include <string>

#include "data/CircuitBoardsSubstratesP19_Support.h"

namespace {

using namespace cb19;

// Checks four Isola laminate records against values typed in by hand. The uids here key the
// lookups, and each test passes the shared run and its expected rows to the support helpers, which
// do the comparing. Direct reads through find, at and value then pin what the tables cannot show,
// such as absent properties, equation texts and single curve points. The tests only read from the
// run, so they need no order among themselves.
constexpr long FR408 = 10460, FR408HR = 10461, P25N = 10462, P95 = 10463;
// Leaves out the separator, whose uid is -1, so loops over the uids meet laminates only.
const long ALL[] = {FR408, FR408HR, P25N, P95};

// The 5 equals the number of rows in RECORDS, separator included.
const Run& run() { return classRun(22, 5); }

// Row order matters: the separator is third here and is read by position as record(2) below.
const Record RECORDS[] = {
    {FR408, "Isola FR408", 453.15, 0, 0, 10, 15},
    {FR408HR, "Isola FR408HR", 463.15, 0, 0, 10, 15},
    {-1, "-----", 0, 0, 0, 0, 0},
    {P25N, "Isola P25N", 523.15, 0, 0, 11, 11},
    {P95, "Isola P95/P25", 533.15, 0, 0, 11, 15},
};

TEST(CircuitBoardsSubstratesP19_IsolaFR408ToP95, AppendsFourLaminatesAndASeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("C", str(run().record(2).getElementFamily()));
  int sets = 0;
  for (long uid : ALL) sets += expectIsolaSources(run(), uid);
  // Only the total over the four laminates is pinned, so a changed count in one grade shows up
  // here without naming the grade.
  EXPECT_EQ(98, sets);
}

TEST(CircuitBoardsSubstratesP19_IsolaFR408ToP95, ResistivitiesByTestCondition) {
  const char *moisture = "after moisture exposure", *heat = "after elevated temperature";
  expectConditions(run(), FR408, {{moisture, 2.81e12, 4.6e11}, {heat, 2.64e14, 2.8e12}});
  expectConditions(run(), FR408HR, {{moisture, 2.6e12, 4.4e11}, {heat, 2.1e14, 9.4e11}});
  // Both polyimides are expected to carry the same two pairs.
  for (long uid : {P25N, P95}) expectConditions(run(), uid, {{moisture, 3e12, 3e12}, {heat, 2e14, 7e12}});
}

// P25N has no modulus and no Poisson's ratio.
TEST(CircuitBoardsSubstratesP19_IsolaFR408ToP95, ValuesByDirection) {
  const char *l = "length direction", *c = "cross direction";
  const struct {
    long uid;
    // Index 0 of each pair is the length direction and index 1 the cross direction, matching the
    // orientation o in the loop.
    double fs[2], uts[2], e[2], nu[2];
  } grades[] = {{FR408, {81.4, 64.1}, {59.3, 42.0}, {3685.0, 3044.0}, {0.162, 0.138}},
                {FR408HR, {72.5, 58.0}, {54.5, 38.7}, {3695.0, 3315.0}, {0.137, 0.133}},
                {P25N, {83.6, 55.5}, {55.0, 35.4}, {0, 0}, {0, 0}},
                {P95, {58.7, 66.2}, {54.5, 36.1}, {3892.0, 3490.0}, {0.187, 0.164}}};
  for (const auto& g : grades) {
    for (int o = 0; o < 2; ++o) {
      expectDirectionValue(run(), g.uid, flexural(o, g.fs[o]));
      expectDirectionValue(run(), g.uid, tensile(o, g.uts[o]));
      // P25N's zeros for e and nu are fillers. Skipping here keeps them from being compared, while
      // its flexural and tensile values above are still checked.
      if (g.uid == P25N) continue;
      expectDirectionValue(run(), g.uid, modulus(o, o == 0 ? l : c, g.e[o]));
      expectDirectionValue(run(), g.uid, poisson(o, o == 0 ? l : c, g.nu[o]));
    }
  }
  for (int p : {P::ELASTIC_MODULUS, P::POISSONS_RATIO}) EXPECT_EQ(nullptr, run().find(P25N, p, 0, 0)) << p;
  // 81.4 x 6.895 = 561.253 MPa and 3685 x 0.006895 = 25.408075 GPa.
  EXPECT_EQ("5.612530E+02", str(run().at(FR408, P::FLEXURAL_STRENGTH, 0, 0).getEquation(0)));
  // The text keeps six decimals in the mantissa, so 25.408075 is expected as 2.540808E+01.
  EXPECT_EQ("2.540808E+01", str(run().at(FR408, P::ELASTIC_MODULUS, 0, 0).getEquation(0)));
  for (long uid : ALL) {
    EXPECT_EQ("ASTM(E1952)ASTM", str(run().at(uid, P::THERMAL_CONDUCTIVITY, 0).note)) << uid;
    // Orientation -1 goes with a value held at phase level, as in the at() call above, which names
    // no orientation.
    EXPECT_EQ(0.004, run().value(uid, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15)) << uid;
  }
}

// The FR-4 grades' Z split at Tg with the warning; the polyimides below
// Tg in every direction, Z a triplet too, without the warning.
TEST(CircuitBoardsSubstratesP19_IsolaFR408ToP95, ExpansionByDirection) {
  // The argument must equal the direction index that opens the same row, or the expected note
  // names another direction.
  const auto limited = [](int o) { return "limited data, " + boardDirection(o); };
  // Upper limits follow from Tg in RECORDS plus a 0.01 K margin. For FR408, 453.15 - 10 + 0.01
  // gives 443.16 in X and Y, and 453.15 + 30 + 0.01 gives 483.16 in Z. A split temperature of 0
  // means the row has no split.
  const struct {
    long uid;
    Direction d;
  } directions[] = {
      {FR408, {0, 273, 0, 443.16, 1.3e-5, limited(0), false}},
      {FR408, {1, 273, 0, 443.16, 1.3e-5, limited(1), false}},
      {FR408, {2, 273, 453, 483.16, 6.0e-5, limited(2), true}},
      {FR408HR, {0, 273, 0, 453.16, 1.6e-5, limited(0), false}},
      {FR408HR, {1, 273, 0, 453.16, 1.6e-5, limited(1), false}},
      {FR408HR, {2, 273, 463, 493.16, 5.5e-5, limited(2), true}},
      {P25N, {0, 273, 0, 513.16, 1.3e-5, limited(0), false}},
      {P25N, {1, 273, 0, 513.16, 1.4e-5, limited(1), false}},
      {P25N, {2, 273, 0, 513.16, 5.5e-5, limited(2), false}},
      {P95, {0, 273, 0, 523.16, 1.3e-5, limited(0), false}},
      {P95, {1, 273, 0, 523.16, 1.4e-5, limited(1), false}},
      {P95, {2, 273, 0, 523.16, 5.5e-5, limited(2), false}},
  };
  for (const auto& x : directions) expectDirection(run(), x.uid, x.d);
  // Expansion at the split, counted from 293 K: 6.0e-5 x (453 - 293) = 0.0096, and for FR408HR
  // 5.5e-5 x (463 - 293) = 0.00935.
  EXPECT_NEAR(0.0096, run().value(FR408, P::DL_L, 0, 2, 453), 1e-12);
  EXPECT_NEAR(0.00935, run().value(FR408HR, P::DL_L, 0, 2, 463), 1e-12);
}

// P25N is tested to IPC-TM-650 2.5.5.9 and noted as the others.
TEST(CircuitBoardsSubstratesP19_IsolaFR408ToP95, DielectricCurvesAgainstFrequency) {
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  const char *x = "IPC-650 2.5.5.x", *m = "IPC650(2.5.5.x)IPC650", *five = "100 MHz, 1 GHz, 2 GHz, 5 GHz, and 10 GHz",
             *four = "100 MHz, 500 MHz, 1 GHz, and 2 GHz", *six = "100 MHz, 500 MHz, 1 GHz, 2 GHz, 5 GHz, and 10 GHz";
  // The frequencies in braces are in Hz and run from the lowest to the highest one named in the
  // row's text. Inner ones need not be named there: 9.32e8 for FR408HR is not.
  const struct {
    long uid;
    FrequencyCurve f;
  } curves[] = {
      {FR408, {DK, x, {1e8, 1e10}, five, m}},
      {FR408, {DF, x, {1e8, 1e9, 5e9, 1e10}, five, m}},
      {FR408HR, {DK, x, {1e8, 5e9, 1e10}, five, m}},
      {FR408HR, {DF, x, {1e8, 9.32e8, 1e10}, five, m}},
      {P25N, {DK, "IPC-650 2.5.5.9", {1e8, 2e9}, four, m}},
      {P25N, {DF, "IPC-650 2.5.5.9", {1e8, 2e9}, four, m}},
      {P95, {DK, x, {1e8, 1e9, 1e10}, six, m}},
      {P95, {DF, x, {1e8, 1e9, 5e9, 1e10}, six, m}},
  };
  for (const auto& c : curves) expectFrequencyCurve(run(), c.uid, c.f);
  // 1e9 is an inner frequency of FR408's dissipation row, and 1e10 below is its upper end.
  EXPECT_NEAR(0.0117, run().value(FR408, DF, 0, 0, 1e9), 1e-7);
  EXPECT_NEAR(0.0125, run().value(FR408, DF, 0, 0, 1e10), 1e-9);
  // The tolerance of 5e-4 accepts anything that rounds to the three decimals given.
  EXPECT_NEAR(3.689, run().value(FR408, DK, 0, 0, 1e8), 5e-4);
  EXPECT_NEAR(3.649, run().value(FR408, DK, 0, 0, 1e10), 5e-4);
}

}  // namespace
