// zDefineFeAlloysP135: Incoloy 803, 832, 840, 864 and 865.  The records and
// their sets, the five resistivity and conductivity pairs, the expansion,
// diffusivity and elastic relations, the tensile curves, the true
// stress-strain curves, rupture on the master curves, the strain-life curves
// and the two mended single values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/FeAlloysP078_P085Support.h"
#include "data/FeAlloysP116_Support.h"
#include "data/HandbookCheckSupport.h"
#include "notes/ConstantsForSinglePointData.h"

using namespace FeAlloysP116Test;

namespace {

const Steels& s() { return incoloy803To865(); }

const BlockOfData& set(long uid, int p, int q, int o = -1) { return s().at(uid, p, q, o); }

double at(long uid, int p, int q, int o, double x) { return valueAt(set(uid, p, q, o), p, x); }

double single(long uid, int p, int q, int o = -1) { return at(uid, p, q, o, 293.15); }

constexpr int RUPTURE = 22;

}  // namespace

TEST(FeAlloysP135, AppendsItsRecords) {
  expectRows(
      s(), 135,
      {{INCOLOY803,
        "Incoloy 803",
        {{0, "S35045"}},
        "",
        "bal. Fe, (32-37) Ni, (25-29) Cr, 1.5 Mn max, 1 Si max, 0.75 Cu max, (0.06-0.1) C, (0.15-0.6) Al (wt %)",
        27,
        5,
        1638.15,
        1673.15,
        "Fe Ni"},
       {INCOLOY832,
        "Incoloy 832",
        {},
        "",
        "bal. Fe, (8.75-15.5) Ni, (19.5-21) Cr, 0.4 Mo, 0.15 Al, 0.4 Mn 0.4 Ti, 0.75 Cu max, 0.7 Si, 0.05 C max, "
        "0.005 S max (wt %)",
        9,
        3,
        0,
        0},
       {INCOLOY840,
        "Incoloy 840",
        {},
        "austenitic ATI 840",
        "bal. Fe, (18-22) Ni, (18-22) Cr, 1 Si max, 0.75 Cu max, 0.6 Al max, 0.6 Ti max, 0.03 P max, 0.015 S max, "
        "0.08 C max (wt %)",
        11,
        0,
        0,
        0},
       {INCOLOY864,
        "Incoloy 864",
        {{0, "S35135"}, {4, "A240 / A480"}},
        "",
        "(32-40) Fe, (30-38) Ni, (20-25) Cr, (4-4.8) Mo, 1 Mn max, (0.6-1) Si, (0.4-1) Ti, 0.08 C max, 0.015 S max "
        "(wt %)",
        16,
        2,
        1626.15,
        1666.15,
        "Fe Ni"},
       {INCOLOY865,
        "Incoloy 865",
        {{0, "S35115"}, {4, "A240 / A480"}},
        "",
        "bal. Fe, (10-22) Ni, (23-25) Cr, (1.5-2.5) Mo, 1 Mn max, (0.2-0.3) N, 0.02 C max, 0.045 P max, 0.015 S max "
        "(wt %)",
        1,
        7,
        0,
        1635.15,
        "Fe Ni"}});
  s().expectVersionCounts(81, {{"886 950", 4}});
  EXPECT_EQ(81u, identifiers(s()).size());
  EXPECT_EQ("", str(set(INCOLOY865, 24, 0, 0).getReference()));
  EXPECT_EQ("cubic", s().orientationLabel(INCOLOY865, 24, 0, 0));
}

// Resistivity and conductivity: one curve or value for both in all five
// records; Incoloy 865's handbook figure, 9.2e-05, is stored as the
// 9.2e-07 ohm-m it stands for.
TEST(FeAlloysP135, ResistivityAndConductivityPairs) {
  expectTwin(set(INCOLOY803, 2, 0), set(INCOLOY803, 10, 0), "annealed");
  expectTwin(set(INCOLOY832, 2, 0), set(INCOLOY832, 10, 0), "LL(0.1 inch)LL thick cold-rolled plate");
  expectTwin(set(INCOLOY840, 2, 0, 0), set(INCOLOY840, 10, 0, 0),
             "mill-finished ATI 840, extrapolated between $$20C$$ and $$405K$$");
  expectTwin(set(INCOLOY864, 2, 0), set(INCOLOY864, 10, 0), "");
  expectTwin(set(INCOLOY865, 2, 0), set(INCOLOY865, 10, 0), "");
  EXPECT_NEAR(1.04e-6, single(INCOLOY864, 2, 0), 1e-15);
  EXPECT_NEAR(9.2e-7, single(INCOLOY865, 2, 0), 1e-15);
}

// dL/L of each record gives its mean coefficient, slope and density;
// Incoloy 832's diffusivity follows from its conductivity and specific heat
// with the density.
TEST(FeAlloysP135, ExpansionAndDiffusivity) {
  expectExpansionRelations(s(), INCOLOY803, 7.86, {320, 700, 1373}, 1e-5);
  expectExpansionRelations(s(), INCOLOY832, 7.90, {320, 600, 873}, 1e-5);
  expectExpansionRelations(s(), INCOLOY840, 7.95, {320, 600, 973}, 1e-5);
  expectExpansionRelations(s(), INCOLOY864, 7.98, {320, 800, 1366}, 1e-5);
  for (double t : {300.0, 600.0, 870.0}) {
    const double expected =
        at(INCOLOY832, 1, 0, 0, t) / (4.184 * at(INCOLOY832, 9, 0, 0, t) * at(INCOLOY832, 24, 0, -1, t));
    EXPECT_NEAR(expected, at(INCOLOY832, 25, 0, 0, t), 0.005 * expected) << t;
  }
}

// Incoloy 803's single values: the specific heat converted from J/(g-K);
// the diffusivity, given as 0.29657, stored as the 0.029657 cm^2/s its
// conductivity, specific heat and density give; E at room temperature is
// 2 G (1 + v) and 3 B (1 - 2 v) of the single values.
TEST(FeAlloysP135, SingleValuesOfIncoloy803) {
  const double cp = single(INCOLOY803, 9, 0);
  EXPECT_NEAR(0.479 * ConstantsForSinglePointData::JOULES_TO_CALS, cp, 1e-9);
  const double dif = single(INCOLOY803, 25, 0);
  EXPECT_NEAR(0.029657, dif, 1e-9);
  const double expected = at(INCOLOY803, 1, 0, 0, 293) / (4.184 * cp * at(INCOLOY803, 24, 0, -1, 293));
  EXPECT_NEAR(expected, dif, 0.01 * expected);
  const double nu = single(INCOLOY803, 19, 0), g = single(INCOLOY803, 11, 0), b = single(INCOLOY803, 27, 0);
  EXPECT_NEAR(2 * g * (1 + nu), 3 * b * (1 - 2 * nu), 1e-5);
  EXPECT_NEAR(2 * g * (1 + nu), at(INCOLOY803, 3, 0, -1, 293), 0.002 * 196);
}

// Tensile curves meet at their inner breakpoints, plate and sheet each
// with yield under tensile strength; the true stress-strain curves start at
// the stated yield and rise with the strain, under the tensile strength
// times exp(strain).
TEST(FeAlloysP135, TensileAndStressStrainCurves) {
  const struct {
    long uid;
    int p, q, o;
  } curves[] = {{INCOLOY803, 5, 0, 0},   {INCOLOY803, 5, 0, 1},  {INCOLOY803, 13, 0, 0},  {INCOLOY803, 13, 0, 1},
                {INCOLOY803, 29, 0, 0},  {INCOLOY803, 29, 0, 1}, {INCOLOY840, 5, 0, -1},  {INCOLOY840, 13, 0, -1},
                {INCOLOY840, 29, 0, -1}, {INCOLOY864, 5, 0, -1}, {INCOLOY864, 13, 0, -1}, {INCOLOY864, 29, 0, -1}};
  for (const auto& c : curves) {
    const BlockOfData& d = set(c.uid, c.p, c.q, c.o);
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k);
      EXPECT_NEAR(valueAt(d, c.p, x - 1e-9), valueAt(d, c.p, x + 1e-9), 0.02) << c.uid << "|" << c.p << " at " << x;
    }
  }
  const struct {
    long uid;
    double ys, uts;
  } sheets[] = {{INCOLOY803, 324, 614}, {INCOLOY840, 197, 552}, {INCOLOY864, 259, 658}};
  for (const auto& sh : sheets) {
    SCOPED_TRACE(sh.uid);
    const BlockOfData& ss = set(sh.uid, 4, 0, 0);
    s().expectReferenceTemperature({sh.uid, 4, 0, 0, 293.15});
    s().expectExtras({sh.uid, 4, 0, 0, 1e10, 1e10, 1});
    EXPECT_NEAR(sh.ys, valueAt(ss, 4, 0), 0.015 * sh.ys);
    HandbookCheck::Family::expectMonotone(s().record(0), 4, 0, 0, ss, false, 1e-4);
    EXPECT_LT(valueAt(ss, 4, 0.22), sh.uts * std::exp(0.22));
    EXPECT_GT(valueAt(ss, 4, 0.22), sh.uts);
  }
  EXPECT_EQ("mill-finished", s().phaseLabel(INCOLOY840, 5, 0));
  EXPECT_EQ("annealed", s().phaseLabel(INCOLOY840, 4, 0));
  EXPECT_EQ("solid", s().phaseLabel(INCOLOY840, 1, 0));
}

// Rupture: Incoloy 803's eleven lines on its quoted master curve; Incoloy
// 864's 1400 F and 1600 F lines on its master curve and the 1800 F line
// below the 1600 F line.
TEST(FeAlloysP135, RuptureOnTheMasterCurves) {
  expectMasterCurve(s().find(INCOLOY803, RUPTURE, 0, 11), s().orientation(INCOLOY803, RUPTURE, 0, 11),
                    {18, 866, 1422, 16}, 16.74, 31.56);
  FeAlloysP078Test::expectLinesFollowMaster(s(), INCOLOY803, RUPTURE, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 11, 18,
                                            1e-6);
  for (int o = 0; o < 11; ++o) s().expectReferenceTemperature({INCOLOY803, RUPTURE, 0, o, fahrenheit(1100 + 100 * o)});
  EXPECT_EQ(20, set(INCOLOY803, RUPTURE, 0, 0).getTemperature(0));
  EXPECT_EQ(3, set(INCOLOY803, RUPTURE, 0, 10).getTemperature(0));
  expectMasterCurve(s().find(INCOLOY864, RUPTURE, 0, 3), s().orientation(INCOLOY864, RUPTURE, 0, 3),
                    {16, 1033, 1145, 3}, 17.368, 21.61);
  FeAlloysP078Test::expectLinesFollowMaster(s(), INCOLOY864, RUPTURE, 0, {0, 1}, 3, 16, 0.01);
  for (double t : {6.0, 100.0, 480.0})
    EXPECT_LT(at(INCOLOY864, RUPTURE, 0, 2, t), at(INCOLOY864, RUPTURE, 0, 1, t)) << t;
  for (int o = 0; o < 4; ++o)
    EXPECT_EQ("886 950", str(set(INCOLOY864, RUPTURE, 0, o).getAddEditHistoryVersionStr())) << o;
}

// Strain-life curves at R = -1 fall with the number of cycles; Incoloy
// 865's quoted curve meets itself at 8500 and 205000 cycles.
TEST(FeAlloysP135, StrainLifeCurves) {
  const struct {
    long uid;
    int o;
    double kelvin;
  } curves[] = {{INCOLOY864, 0, 293.15}, {INCOLOY864, 1, fahrenheit(1000)}, {INCOLOY865, 0, fahrenheit(1000)}};
  for (const auto& c : curves) {
    SCOPED_TRACE(c.uid);
    s().expectExtras({c.uid, 14, 0, c.o, -1, 1e10, 1});
    s().expectReferenceTemperature({c.uid, 14, 0, c.o, c.kelvin});
    HandbookCheck::Family::expectMonotone(s().record(0), 14, 0, c.o, set(c.uid, 14, 0, c.o), true);
  }
  const BlockOfData& q = set(INCOLOY865, 14, 0, 0);
  for (double n : {8500.0, 205000.0})
    EXPECT_NEAR(valueAt(q, 14, n * (1 - 1e-9)), valueAt(q, 14, n * (1 + 1e-9)), 2e-5) << n;
}
