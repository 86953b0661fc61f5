// zDefineFeAlloysP134: Incoloy 800H & 800HT, Incoloy 801 and Incoloy 802.
// The records and their sets, the resistivity and conductivity pairs, the
// expansion, diffusivity and elastic relations, the two producers'
// conductivities and their average, rupture on the quoted master curve, the
// strain-life curves and the creep rate of the tested plate.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/FeAlloysP078_P085Support.h"
#include "data/FeAlloysP116_Support.h"
#include "data/HandbookCheckSupport.h"

using namespace FeAlloysP116Test;

namespace {

const Steels& s() { return incoloy800HTo802(); }

const BlockOfData& set(long uid, int p, int q, int o = -1) { return s().at(uid, p, q, o); }

double at(long uid, int p, int q, int o, double x) { return valueAt(set(uid, p, q, o), p, x); }

constexpr int RUPTURE = 22;

}  // namespace

TEST(FeAlloysP134, AppendsItsRecords) {
  expectRows(s(), 134,
             {{INCOLOY800H,
               "Incoloy 800H & 800HT",
               {{0, "N08810 / N08811"},
                {1, "1.4958 / 1.4959"},
                {2, "X5NiCrAlTi31-20 / X8NiCrAlTi32-21 / X10NiCrAlTi32-20 / FeNi32Cr21AlTi4 / NW8810 / NW8811"},
                {3, "NCF 800H"},
                {4, "B163 / B407 / B408 / B409 / B564"}},
               "austenitic Incoloy 800HT",
               "bal. Fe, 21 Cr, 31 Ni, 0.6 Mn, 0.5 Ti, 0.5 Al, 0.6 Si (wt %)",
               33,
               0,
               1628.15,
               1658.15,
               "Fe Ni"},
              {INCOLOY801,
               "Incoloy 801",
               {{0, "N08801"}, {2, "FeNi32Cr20Ti / FeNi32Cr21Ti / NW8801"}},
               "",
               "bal. Fe, 32 Ni, 20.5 Cr, 1.1 Ti, 0.8 Mn, 0.5 Si, 0.05 C (wt %)",
               11,
               0,
               1628.15,
               1658.15,
               "Fe Ni"},
              {INCOLOY802,
               "Incoloy 802",
               {{0, "N08802"}},
               "",
               "bal. Fe, 32.5 Ni, 21.5 Cr, 0.8 Mn, 0.4 Si, 0.4 C (wt %)",
               13,
               0,
               1618.15,
               1643.15,
               "Fe Ni"}});
  EXPECT_EQ("Curie temperature = $$-115C$$", str(s().record(0).getMaterialNote()));
  for (int i = 1; i < 3; ++i) EXPECT_EQ("", str(s().record(i).getMaterialNote())) << i;
  s().expectVersionCounts(57, {{"994", 1}});
  EXPECT_EQ("994", str(set(INCOLOY800H, 51, 0, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ(57u, identifiers(s()).size());
}

// Resistivity and conductivity share one curve; dL/L gives the mean
// coefficient, slope and density of each record; the diffusivity follows
// from the conductivity of its label, the specific heat and the density.
TEST(FeAlloysP134, PhysicalRelations) {
  expectTwin(set(INCOLOY800H, 2, 0, 0), set(INCOLOY800H, 10, 0, 0), "annealed");
  expectTwin(set(INCOLOY802, 2, 0), set(INCOLOY802, 10, 0), "Special Metals Corporation");
  expectExpansionRelations(s(), INCOLOY800H, 7.94, {320, 600, 1073}, 1e-5);
  expectExpansionRelations(s(), INCOLOY801, 7.94, {320, 589, 900, 1255}, 1e-5);
  expectExpansionRelations(s(), INCOLOY802, 7.95, {320, 589, 900, 1144}, 1e-5);
  // the two segments of the 801 and 802 mean coefficients are one curve
  for (long uid : {INCOLOY801, INCOLOY802}) {
    const BlockOfData& mte = set(uid, 8, 0);
    ASSERT_EQ(2, mte.getNumOfEqu());
    EXPECT_EQ(589, mte.getTemperature(1));
    EXPECT_EQ(str(mte.getEquation(0)), str(mte.getEquation(1)));
  }
  const struct {
    long uid;
    int conductivity, heat, diffusivity;
    double hi;
  } diffusivities[] = {{INCOLOY800H, 2, -1, 0, 1073}, {INCOLOY801, 0, 0, 0, 1255}, {INCOLOY802, 0, 0, 0, 1144}};
  for (const auto& d : diffusivities)
    for (double t : {300.0, 600.0, 900.0, d.hi}) {
      const double expected =
          at(d.uid, 1, 0, d.conductivity, t) / (4.184 * at(d.uid, 9, 0, d.heat, t) * at(d.uid, 24, 0, -1, t));
      EXPECT_NEAR(expected, at(d.uid, 25, 0, d.diffusivity, t), 0.005 * expected) << d.uid << " at " << t;
    }
}

// 800H's conductivity: the Special Metals and Sandvik curves and their
// average, which lies between them.
TEST(FeAlloysP134, ConductivityOfTwoProducers) {
  const double ends[] = {1273.16, 1373.16, 1273.16};
  for (int o = 0; o < 3; ++o) EXPECT_EQ(ends[o], set(INCOLOY800H, 1, 0, o).getTemperature(1)) << o;
  for (double t : {293.0, 600.0, 1000.0, 1273.0}) {
    const double sm = at(INCOLOY800H, 1, 0, 0, t), sv = at(INCOLOY800H, 1, 0, 1, t);
    EXPECT_NEAR((sm + sv) / 2, at(INCOLOY800H, 1, 0, 2, t), 0.002 * sm) << t;
  }
  EXPECT_EQ(s().orientationLabel(INCOLOY800H, 1, 0, 2), s().orientationLabel(INCOLOY800H, 25, 0, 0));
}

// 800H's elastic constants from 83 K: Poisson's ratio and the bulk modulus
// follow from E and G.
TEST(FeAlloysP134, ElasticConstants) {
  for (double t : {83.0, 293.0, 700.0, 1073.0}) {
    SCOPED_TRACE(t);
    const double e = at(INCOLOY800H, 3, 0, -1, t), g = at(INCOLOY800H, 11, 0, -1, t);
    EXPECT_NEAR(e / (2 * g) - 1, at(INCOLOY800H, 19, 0, -1, t), 0.003);
    const double b = e * g / (3 * (3 * g - e));
    EXPECT_NEAR(b, at(INCOLOY800H, 27, 0, -1, t), 0.01 * b);
  }
  for (int p : {3, 11, 19, 27}) EXPECT_EQ(83, set(INCOLOY800H, p, 0).getTemperature(0)) << p;
}

// Tensile curves meet at their inner breakpoints; the quoted elongation ends
// on its constant; yield stays under the tensile strength.
TEST(FeAlloysP134, TensileCurves) {
  for (long uid : {INCOLOY800H, INCOLOY801, INCOLOY802})
    for (int p : {5, 13, 29}) {
      const BlockOfData& d = set(uid, p, 0);
      for (int k = 1; k < d.getNumOfEqu(); ++k) {
        const double x = d.getTemperature(k);
        EXPECT_NEAR(valueAt(d, p, x - 1e-9), valueAt(d, p, x + 1e-9), 0.02) << uid << "|" << p << " at " << x;
      }
    }
  EXPECT_EQ("1.183615961E+02", str(set(INCOLOY800H, 29, 0).getEquation(2)));
  EXPECT_NEAR(118.36, at(INCOLOY800H, 29, 0, -1, 1200), 0.01);
  EXPECT_EQ(980, set(INCOLOY800H, 13, 0).getTemperature(1));
}

// Rupture: nine lines on the quoted master curve, at the converted test
// temperatures.
TEST(FeAlloysP134, RuptureOnTheMasterCurve) {
  expectMasterCurve(s().find(INCOLOY800H, RUPTURE, 0, 9), s().orientation(INCOLOY800H, RUPTURE, 0, 9),
                    {21, 923, 1369, 99999}, 20.85, 35.58);
  FeAlloysP078Test::expectLinesFollowMaster(s(), INCOLOY800H, RUPTURE, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 9, 21, 1e-6);
  const double firsts[] = {40, 40, 20, 20, 30, 40, 40, 20, 20};
  for (int o = 0; o < 9; ++o) {
    s().expectReferenceTemperature({INCOLOY800H, RUPTURE, 0, o, fahrenheit(1200 + 100 * o)});
    EXPECT_EQ(firsts[o], set(INCOLOY800H, RUPTURE, 0, o).getTemperature(0)) << o;
    EXPECT_EQ(1e5, set(INCOLOY800H, RUPTURE, 0, o).getTemperature(1)) << o;
  }
  s().expectReferenceTemperature({INCOLOY800H, RUPTURE, 0, 2, 1033.15});
}

// Strain-life curves at R = -1 fall with the number of cycles; the creep
// rate of the tested plate carries its batch and rises with the stress.
TEST(FeAlloysP134, FatigueAndCreepRate) {
  const double temps[] = {293.15, fahrenheit(1000), fahrenheit(1200), fahrenheit(1400)};
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    s().expectExtras({INCOLOY800H, 14, 0, o, -1, 1e10, 1});
    s().expectReferenceTemperature({INCOLOY800H, 14, 0, o, temps[o]});
    HandbookCheck::Family::expectMonotone(s().record(0), 14, 0, o, set(INCOLOY800H, 14, 0, o), true);
  }
  EXPECT_EQ(std::string::npos, s().orientationLabel(INCOLOY800H, 14, 0, 0).find("axial"));
  const BlockOfData& rate = set(INCOLOY800H, 51, 0, 0);
  EXPECT_EQ("bal. Fe, 31.85 Ni, 0.08 C, 19.46 Cr, 0.9 Mn, 0.24 Si, 0.54 Cu, 0.42 Ti, 0.43 Al (wt %)",
            str(rate.getComposition()));
  s().expectReferenceTemperature({INCOLOY800H, 51, 0, 0, fahrenheit(1200)});
  EXPECT_LT(valueAt(rate, 51, 3.3e-11), valueAt(rate, 51, 3.2e-7));
}
