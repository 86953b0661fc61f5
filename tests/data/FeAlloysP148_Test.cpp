// zDefineFeAlloysP148: the separator, X46Cr13-16, 1.4418, 1.4460, 1.4520,
// 1.4589, 1.4872, 1.4877 and 1.7224.  The records and their sets, the
// resistivity and conductivity pairs, the expansion, density, diffusivity and
// elastic relations, X46Cr13-16's curves at their reference points, and the
// rupture and creep families with the master curves built from their ends.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/FeAlloysP116_Support.h"
#include "support/DataTestSupport.h"

using namespace FeAlloysP116Test;

namespace {

const Steels& s() { return europeanNumberedSteels(); }

const BlockOfData& set(long uid, int p, int q, int o = -1) { return s().at(uid, p, q, o); }

double at(long uid, int p, int q, int o, double x) { return valueAt(set(uid, p, q, o), p, x); }

}  // namespace

TEST(FeAlloysP148, AppendsItsRecords) {
  expectRows(
      s(), 148,
      {SEPARATOR,
       {X46CR13_16,
        "X46Cr13-16",
        {{1, "1.4304"}, {2, "X46Cr13-16"}},
        "",
        "bal. Fe, 0.44 C, 13 Cr, 0.38 Mn, 0.37 Si, 0.05 Mo (wt %)",
        10,
        0,
        0,
        0},
       {W14418,
        "1.4418",
        {{1, "1.4418"}, {2, "X4CrNiMo16-5-1"}, {4, "A276 / A493"}, {8, "Z6CND 16-05-01"}},
        "248 SV SS 2387",
        "bal. Fe, 16 Cr, 5 Ni, 1.2 Mo, 1.5 Mn max, 0.06 C max, 0.02 N, 0.04 P max, 0.03 S max (wt %)",
        8,
        2,
        0,
        0},
       {W14460,
        "1.4460",
        {{1, "1.4460"}, {2, "X3CrNiMoN27-5-2 / X4CrNiMo27-5-1 / XBCrNiMo27-5"}, {3, "SUS 329J1"}},
        "SS2324",
        "bal. Fe, 25.4 Cr, 5.75 Ni, 1.5 Mo, 0.025 C (wt %)",
        11,
        2,
        0,
        0},
       {W14520,
        "1.4520",
        {{1, "1.4520"}, {2, "X2CrTi17"}},
        "4520",
        "bal. Fe, (16-18) Cr, (0.3-0.6) Ti, 0.025 C max, 0.015 N max (wt %)",
        5,
        0,
        0,
        0},
       {W14589,
        "1.4589",
        {{0, "S42035"}, {1, "1.4589"}, {2, "X5CrNiMoTi15-2"}},
        "4589",
        "bal. Fe, (13.5-15.5) Cr, (0.2-1.2) Mo, (1-2.5) Ni, (0.3-0.5) Ti, 0.08 C max (wt %)",
        5,
        0,
        0,
        0},
       {W14872,
        "1.4872",
        {{1, "1.4872"}, {2, "X25CrMnNiN25-9-7"}},
        "",
        "bal. Fe, (0.2-0.3) C, (24-26) Cr, (8-10) Mn, (6-8) Ni, (0.2-0.4) N, 1 Si max (wt %)",
        13,
        4,
        0,
        0},
       {W14877,
        "1.4877",
        {{1, "1.4877"}, {2, "X6NiCrNbCe32-27"}},
        "",
        "bal. Fe, (0.04-0.08) C, (31-33) Ni, (26-28) Cr, (0.6-1) Nb, (0.05-0.1) Ce, 0.025 Al max, 1 Mn max, 0.3 Si "
        "max, (wt %)",
        11,
        4,
        0,
        0},
       {W17224, "1.7224", {{1, "1.7224"}}, "", "bal. Fe, 20 Cr, 25 Ni, 4.5 Mo, 1.5 Cu, 1.8 Mn (wt %)", 3, 1, 0, 0}});
  s().expectVersionCounts(79, {});
  EXPECT_EQ(0, DataTest::countDataSets(s().record(0)));
  EXPECT_EQ("", str(set(W17224, 24, 0).getReference()));
}

// One resistivity value or curve under both properties; 1.4872 and 1.4877 keep
// theirs under "annealed" only.
TEST(FeAlloysP148, ResistivityAndConductivity) {
  expectTwin(set(W14418, 2, 0), set(W14418, 10, 0), "");
  expectTwin(set(W14460, 2, 0), set(W14460, 10, 0), "");
  expectTwin(set(W14872, 2, 0, 0), set(W14872, 10, 0, 0), "annealed");
  expectTwin(set(W14877, 2, 0, 0), set(W14877, 10, 0, 0), "annealed");
  expectTwin(set(W17224, 2, 0), set(W17224, 10, 0), "DIN 17224, Sandvik 2RK66");
  EXPECT_NEAR(1.25e6, at(W14418, 10, 0, -1, 293.15), 1e-3);
  EXPECT_EQ(nullptr, s().find(W14872, 2, 0, -1));
  for (double t : {293.0, 450.0, 573.16}) {
    EXPECT_NEAR(1.0, at(W17224, 2, 0, -1, t) * at(W17224, 10, 0, -1, t), 1e-12) << t;
  }
}

// Expansion, slope, mean coefficient and density agree in every record; the
// diffusivities follow from conductivity, specific heat and density, the
// single ones with the room-temperature density; 1.4460's shear and bulk
// moduli follow from its E and quoted Poisson's ratio.
TEST(FeAlloysP148, PhysicalRelations) {
  const struct {
    long uid;
    double rho293, last, cteLast, expansionTolerance;  // dL/L against the mean coefficient times (T - 293 K)
  } records[] = {{X46CR13_16, 7.7, 673.16, 673.16, 1e-10}, {W14418, 7.7, 673.16, 673.16, 1e-10},
                 {W14460, 7.8, 573.16, 573.16, 1e-10},     {W14520, 7.7, 773.16, 773.16, 1.2e-5},
                 {W14589, 7.7, 773.16, 673.16, 1e-4},      {W14872, 7.8, 1273.16, 1273.16, 1e-10},
                 {W14877, 8.0, 1273.16, 1273.16, 1e-10}};
  for (const auto& r : records)
    for (double f : {0.2, 0.6, 0.98}) {
      const double t = 293 + f * (r.last - 293), e = at(r.uid, 0, 0, -1, t);
      SCOPED_TRACE(testing::Message() << r.uid << " at " << t);
      EXPECT_NEAR(0, at(r.uid, 0, 0, -1, 293), 1e-9);
      EXPECT_NEAR(e, (t - 293) * at(r.uid, 8, 0, -1, t), r.expansionTolerance);
      EXPECT_NEAR(r.rho293 / std::pow(1 + e, 3), at(r.uid, 24, 0, -1, t), 0.002 * r.rho293);
      const double tc = 293 + f * (r.cteLast - 293);
      EXPECT_NEAR(at(r.uid, 0, 0, -1, tc + 0.5) - at(r.uid, 0, 0, -1, tc - 0.5), at(r.uid, 16, 0, -1, tc), 1e-10);
    }
  expectDiffusivityRelation(s(), W14418, {293, 480, 673.16}, 0.002);
  expectDiffusivityRelation(s(), W14460, {293, 430, 573.16}, 0.002);
  EXPECT_NEAR(at(W14872, 1, 0, -1, 293) / (7.8 * 0.5), at(W14872, 25, 0, -1, 293.15), 1e-8);
  EXPECT_NEAR(at(W14877, 1, 0, -1, 293) / (8.0 * 0.45), at(W14877, 25, 0, -1, 293.15), 1e-8);
  EXPECT_NEAR(0.11950286806883365, at(W14872, 9, 0, -1, 293.15), 1e-7);
  for (double t : {293.0, 373.0, 473.0, 573.16}) {
    const double e = at(W14460, 3, 0, -1, t), nu = at(W14460, 19, 0, -1, t);
    EXPECT_NEAR(e / (2 * (1 + nu)), at(W14460, 11, 0, -1, t), 1e-4 * e) << t;
    EXPECT_NEAR(e / (3 * (1 - 2 * nu)), at(W14460, 27, 0, -1, t), 1e-4 * e) << t;
  }
  EXPECT_NEAR(200, at(W14460, 3, 0, -1, 293), 1e-3);
  EXPECT_NEAR(75, at(W14460, 11, 0, -1, 293), 0.01);
  expectFlatSegment(set(W14589, 8, 0), 8, 1);
  EXPECT_NEAR(1.2e-5, at(W14589, 8, 0, -1, 673 - 1e-9), 1e-12);
}

// X46Cr13-16: its mechanical sets carry the record's composition and its
// expansion the 1.4037 steel's; its curves at their stated points.
TEST(FeAlloysP148, X46Cr13Curves) {
  EXPECT_EQ("bal. Fe, (12.5-14.5) Cr, (0.58-0.7) C, 0.015 S max (wt %)", str(set(X46CR13_16, 0, 0).getComposition()));
  EXPECT_EQ(str(s().record(1).getComposition()), str(set(X46CR13_16, 5, 0, 0).getComposition()));
  EXPECT_NEAR(220, at(X46CR13_16, 3, 0, 0, 293), 1e-3);
  EXPECT_NEAR(782, at(X46CR13_16, 5, 0, 0, 293), 1e-3);
  EXPECT_NEAR(657, at(X46CR13_16, 13, 0, 0, 293), 1e-3);
  EXPECT_NEAR(777.53, at(X46CR13_16, 4, 0, 0, 0.00544 - 1e-12), 0.01);
  EXPECT_NEAR(777.53, at(X46CR13_16, 4, 0, 0, 0.00544 + 1e-12), 0.01);
  EXPECT_NEAR(673.15, set(X46CR13_16, 4, 0, 1).getRefTemperatureK(), 1e-9);
  EXPECT_LT(at(X46CR13_16, 4, 0, 1, 0.005), at(X46CR13_16, 4, 0, 0, 0.005));
  const BlockOfData& fatigue = set(X46CR13_16, 6, 0, 0);
  EXPECT_EQ(-1, fatigue.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_NEAR(325.2, valueAt(fatigue, 6, 802541.795 - 1e-3), 1e-4);
  expectFlatSegment(fatigue, 6, 1);
  for (double t : {400.0, 600.0, 870.0}) {
    EXPECT_LT(at(X46CR13_16, 13, 0, 0, t), at(X46CR13_16, 5, 0, 0, t)) << t;
  }
}

// Rupture and creep of 1.4872 and 1.4877: straight lines in ln t through their
// end values, weaker the hotter; each master curve is the least-squares
// quadratic of ln s over the family's end points, within its spread of them.
TEST(FeAlloysP148, RuptureAndCreepFamilies) {
  EXPECT_NEAR(80, at(W14872, 22, 0, 0, 1000), 1e-6);
  EXPECT_NEAR(45, at(W14872, 22, 0, 0, 10000), 1e-6);
  EXPECT_NEAR(83.0, at(W14872, 22, 0, 3, 14.597), 0.1);
  for (const MasterFamily& f : {MasterFamily{W14872, 22, 3, 12, 973, 1174, 700, 100, 0.115},
                                MasterFamily{W14872, 30, 3, 21.5, 973, 1174, 700, 100, 0.05},
                                MasterFamily{W14877, 22, 5, 18.2, 873, 1274, 600, 100, 0.12}}) {
    expectFamilyOnMaster(s(), f);
  }
}
