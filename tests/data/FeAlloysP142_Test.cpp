// zDefineFeAlloysP142: UNS S30415, S30600, S30601 and S30615.  The records
// and their sets, the resistivity and conductivity pairs, S30415's rupture
// and creep strengths on their master curves, and the tensile curves meeting
// at their breakpoints.
#include <gtest/gtest.h>

#include <string>

#include "data/FeAlloysP116_Support.h"
#include "support/DataTestSupport.h"

using namespace FeAlloysP116Test;

namespace {

// The three helpers narrow step by step: s() gives the group under test, set() picks one data set
// by record, property, phase and orientation, and at() evaluates that set at x. An orientation of
// -1 addresses a set stored without one. The meaning of x follows the property: a temperature in K
// for most, a time in hours for the rupture and creep curves (22 and 30).
const Steels& s() { return siliconAusteniticSteels(); }

const BlockOfData& set(long uid, int p, int q, int o = -1) { return s().at(uid, p, q, o); }

double at(long uid, int p, int q, int o, double x) { return valueAt(set(uid, p, q, o), p, x); }

}  // namespace

TEST(FeAlloysP142, AppendsItsRecords) {
  expectRows(
      s(), 142,
      {{S30415,
        "UNS S30415",
        {{0, "S30415"}, {1, "1.4818"}, {2, "X6CrNiSiNCe19-10"}},
        "153 MA SS 2372",
        "bal. Fe, (18-20) Cr, (9-11) Ni, (1-2) Si, (0.04-0.08) C, 1 Mn max, (0.12-0.2) N, (0.03-0.08) Ce (wt %)",
        32,
        0,
        0,
        0},
       {S30600,
        "UNS S30600",
        {{0, "S30600"}, {1, "1.4361"}, {2, "X1CrNiS18-15-4"}},
        "austenitic ATI 610 UR S1",
        "bal. Fe, (17-18.5) Cr, (14-15.5) Ni, (3.7-4.3) Si, 2 Mn max, 0.5 Cu max, 0.2 Mo max, 0.018 C max (wt %)",
        14,
        2,
        0,
        0},
       {S30601,
        "UNS S30601",
        {{0, "S30601"}},
        "austenitic ATI 611",
        "bal. Fe, (17-18) Cr, (17-18) Ni, (5-5.6) Si, (0.5-0.8) Mn, 0.35 Cu max, 0.2 Mo max, 0.015 C max (wt %)",
        3,
        1,
        0,
        0},
       {S30615,
        "UNS S30615",
        {{0, "S30615"}},
        "",
        "bal. Fe, (17-19.5) Cr, (13.5-16) Ni, (3.2-4) Si, (0.8-1.5) Al max, (0.16-0.24) C, 2 Mn max (wt %)",
        7,
        0,
        0,
        0}});
  // The total is the sum of the two counts in each row above: 32 + 14 + 2 + 3 + 1 + 7 = 59. Adding
  // a data set to a record means changing its row and this total together.
  s().expectVersionCounts(59, {});
  EXPECT_EQ("", str(set(S30601, 24, 0).getReference()));
  EXPECT_EQ("", str(set(S30615, 1, 0).note));
  EXPECT_EQ("", str(set(S30615, 3, 0).note));
}

// One resistivity equation (S30415) or value (S30600) under both
// properties; the expansion curves are zero at 293 K.
TEST(FeAlloysP142, ResistivityConductivityAndExpansion) {
  expectTwin(set(S30415, 2, 0), set(S30415, 10, 0), "Avesta Sheffield 153 MA");
  expectTwin(set(S30600, 2, 0), set(S30600, 10, 0), "");
  // Both properties read the same equation, and property 10 returns its reciprocal: 1 / 8.5037e-7
  // is about 1.17596e6.
  EXPECT_NEAR(8.5037e-7, at(S30415, 2, 0, -1, 293), 1e-11);
  EXPECT_NEAR(1.17596e6, at(S30415, 10, 0, -1, 293), 10);
  // This compares the stored equation as text, so writing the same number in another format fails
  // here.
  EXPECT_EQ("7.50000000E-07", str(set(S30600, 2, 0).getEquation(0)));
  EXPECT_NEAR(1.0 / 7.5e-7, at(S30600, 10, 0, -1, 293.15), 1);
  EXPECT_NEAR(0, at(S30415, 0, 0, -1, 293), 3e-12);
  EXPECT_NEAR(0, at(S30600, 0, 0, 0, 293), 3e-12);
  EXPECT_NEAR(0, at(S30615, 0, 0, -1, 293), 3e-12);
  EXPECT_EQ("annealed and water quenched from $$1150C$$", str(DataTest::orientationLabel(s().record(1), 1, 0, 0)));
}

// S30415's rupture and 1 % creep strengths: ten test temperatures, each
// weaker than the one before, all close to their master curves, which close
// the phase at orientation 10.
TEST(FeAlloysP142, RuptureAndCreepOfS30415) {
  EXPECT_NEAR(250, at(S30415, 22, 0, 0, 1e4), 0.01);
  EXPECT_NEAR(160, at(S30415, 22, 0, 0, 1e5), 0.01);
  const BlockOfData& rupture = set(S30415, 22, 0, 10);
  // The argument is T (C + log10 t) / 1000 with C = 11. The coolest curve at 1e4 h gives 823.15 x
  // 15 / 1000 = 12.347, where the master curve's 245.6 stands against the 250 checked above. The
  // hottest at 1e5 h gives 1273.15 x 16 / 1000 = 20.37.
  EXPECT_NEAR(245.6, valueAt(rupture, 22, 12.347), 0.1);
  EXPECT_NEAR(1.78, valueAt(rupture, 22, 20.37), 0.01);
  const struct {
    int p;
    double c, tolerance;
  } families[] = {{22, 11, 0.15}, {30, 19, 0.15}};
  for (const auto& f : families) {
    const BlockOfData& master = set(S30415, f.p, 0, 10);
    EXPECT_EQ(f.c, master.getLMP_Constant());
    // These limits enclose the test temperatures checked below, 823.15 K to 1273.15 K.
    EXPECT_EQ(823, master.getLMP_MinT());
    EXPECT_EQ(1274, master.getLMP_MaxT());
    for (int o = 0; o < 10; ++o) {
      SCOPED_TRACE(testing::Message() << f.p << "|" << o);
      const BlockOfData& d = set(S30415, f.p, 0, o);
      EXPECT_NEAR(823.15 + 50 * o, d.getRefTemperatureK(), 1e-9);
      expectOnMasterCurve(d, f.p, master, d.getRefTemperatureK(), f.tolerance);
      if (o > 0) {
        // Curves are compared at one common time, 30,000 h, and the first has no cooler neighbour
        // to compare with.
        EXPECT_LT(valueAt(d, f.p, 3e4), at(S30415, f.p, 0, o - 1, 3e4));
      }
      if (f.p == 30) {
        EXPECT_EQ(1, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      }
    }
  }
}

// Multi-segment tensile curves meet at their inner breakpoints.
TEST(FeAlloysP142, TensileCurvesMeet) {
  EXPECT_NEAR(407.87, at(S30600, 5, 0, -1, 922 - 1e-9), 0.01);
  EXPECT_NEAR(407.87, at(S30600, 5, 0, -1, 922 + 1e-9), 0.01);
  EXPECT_NEAR(233.40, at(S30600, 13, 0, -1, 589 + 1e-9), 0.01);
  EXPECT_NEAR(158.40, at(S30600, 13, 0, -1, 1033 - 1e-9), 0.01);
  s().forEachSet([](const Material& m, int p, int, int, const BlockOfData& d) {
    if (p != 5 && p != 13 && p != 29) return;
    // Index 0 is the lower end of the first segment, so counting from 1 to one less than the
    // number of equations visits only the joints. A set with a single equation has none and passes
    // untested.
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k);
      EXPECT_NEAR(valueAt(d, p, x - 1e-9), valueAt(d, p, x + 1e-9), 0.005 * valueAt(d, p, x))
          << m.getUniqueID() << "|" << p << " at " << x;
    }
  });
}
