// Types 201LN and 202 of zDefineFeAlloysP072: the records, the counts of
// their data sets, the sets 201LN shares with 201, the resistivity mended by
// a decade, the tested plate and its rupture points, and 202's expansion.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "data/FeAlloysP070_P0xxSupport.h"
#include "model/Orientation.h"

using namespace FeAlloysP070Test;

namespace {

const Steels& s() { return types201LN202(); }

}  // namespace

TEST(FeAlloysP072, AppendsItsRecordsInOrder) {
  expectRows(s(), 72,
             {{T201LN, "201LN", {{0, "S20153"}, {4, "A240"}, {1, "1.4371"}, {2, "X2CrMnNiN17-7-5"}}, "austenitic",
               "bal. Fe, (16-17.5) Cr, (6.5-7.5) Mn, (4-5) Ni, 0.75 Si max, (0.1-0.25) N, 0.045 P max, 0.015 S max, 1 Cu max, 0.03 C max (wt %)",
               22, 2, 0, 0},
              {T202,
               "202",
               {{0, "S20200"}, {2, "X18CrMnNiN18-9-5"}, {1, "1.4373"}, {3, "SUS 202"}, {5, "202"}, {4, "A314 / A412 / A429 / A473 / A666"}, {6, "J405"}},
               "", "bal. Fe, (17-19) Cr, (4-6) Ni, (7.5-10) Mn, 1 Si, 0.15 C, 0.06 P, 0.03 S (wt %)", 7, 0, 1673.15, 1723.15}});
  s().expectVersionCounts(31, {});
  expectPropertyCounts(s().byId(T201LN),
                       {{0, 1, 0}, {8, 1, 0}, {16, 1, 0}, {24, 1, 0}, {9, 1, 0}, {1, 1, 0}, {25, 1, 0}, {2, 0, 1}, {10, 0, 1}, {3, 1, 0},
                        {5, 1, 0}, {13, 1, 0}, {29, 1, 0}, {4, 5, 0}, {22, 6, 0}},
                       24);
  expectPropertyCounts(s().byId(T202), {{0, 1, 0}, {16, 1, 0}, {24, 1, 0}, {8, 1, 0}, {1, 1, 0}, {5, 1, 0}, {13, 1, 0}}, 7);
}

// The loader puts 201LN and 202 between 201L and 301.
TEST(FeAlloysP072, LoadsBetweenItsNeighbours) {
  FXArray<Material> m;
  EXPECT_EQ(14, DataTest::load(m, {"zDefineFeAlloysP071", "zDefineFeAlloysP072", "zDefineFeAlloysP073"}, 10, 20));
  const long order[] = {T201L, T201LN, T202, T301};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(order[i], m[10 + i].getUniqueID()) << i;
}

TEST(FeAlloysP072, Type201LN) {
  const Steels& t = s();
  // specific heat and modulus are 201's, from one place
  expectSameCurve(type201().at(T201, 9, 0), t.at(T201LN, 9, 0));
  expectSameCurve(type201().at(T201, 3, 0), t.at(T201LN, 3, 0));
  EXPECT_EQ("limited data, data for 201", str(t.at(T201LN, 3, 0).note));
  // the source's 7e-08 ohm-m is a decade low for this austenite: stored as 7e-07
  expectTwin(t.at(T201LN, 2, 0), t.at(T201LN, 10, 0), "");
  EXPECT_DOUBLE_EQ(7e-07, valueAt(t.at(T201LN, 2, 0), 2, 293.15));
  EXPECT_NEAR(1.4286e6, valueAt(t.at(T201LN, 10, 0), 10, 293.15), 0.0001e6);
  // the tested plate: one label, lot and citation for its eleven sets
  const std::string lot = "bal. Fe, 17.02 Cr, 6.87 Mn, 4.02 Ni, 0.16 N, 0.027 C, 0.4 Si, 0.03 P, 0.002 S, 0.02 Cu, 0.02 Mo (wt %)";
  const double stressStrainC[] = {20, 500, 600, 700, 800}, ruptureC[] = {600, 650, 700, 750, 800};
  for (int o = 0; o < 5; ++o) {
    EXPECT_DOUBLE_EQ(stressStrainC[o] + 273.15, t.at(T201LN, 4, 0, o).getRefTemperatureK());
    EXPECT_DOUBLE_EQ(ruptureC[o] + 273.15, t.at(T201LN, 22, 0, o).getRefTemperatureK());
    EXPECT_EQ(0.001, t.at(T201LN, 4, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    for (int p : {4, 22}) {
      EXPECT_EQ(lot, str(t.at(T201LN, p, 0, o).composition.getComposition()));
      EXPECT_EQ(str(t.at(T201LN, 4, 0, 0).getReference()), str(t.at(T201LN, p, 0, o).getReference()));
    }
  }
  EXPECT_EQ(t.phaseLabel(T201LN, 4, 0), t.phaseLabel(T201LN, 22, 0));
  EXPECT_NEAR(332.9, valueAt(t.at(T201LN, 22, 0, 0), 22, 6), 0.1);
  EXPECT_NEAR(225.7, valueAt(t.at(T201LN, 22, 0, 0), 22, 3000), 0.1);
  expectMasterCurve(t.find(T201LN, 22, 0, 5), t.orientation(T201LN, 22, 0, 5), {23.5, 873, 1074, 6}, 21.197, 28.328);
  EXPECT_NEAR(335.4, valueAt(t.at(T201LN, 22, 0, 5), 22, 21.197), 0.1);
  EXPECT_NEAR(45.4, valueAt(t.at(T201LN, 22, 0, 5), 22, 28.328), 0.1);
  // measured points: the source's at 600 C, taken on the curves at 650 C to 800 C
  const int counts[] = {5, 2, 8, 4, 6};
  for (int o = 0; o < 5; ++o) {
    const RawData raw = t.orientation(T201LN, 22, 0, o)->getRawData();
    ASSERT_EQ(counts[o], raw.numDataPoints) << o;
    const BlockOfData& d = t.at(T201LN, 22, 0, o);
    double lastTime = 0, lastStress = 1e9;
    for (const FXString& line : raw.lines) {
      double h = 0, mpa = 0;
      ASSERT_EQ(2, std::sscanf(line.text(), "%lf %lf", &h, &mpa));
      EXPECT_GT(h, lastTime);
      EXPECT_LT(mpa, lastStress);
      lastTime = h;
      lastStress = mpa;
      EXPECT_NEAR(valueAt(d, 22, h), mpa, 0.03 * mpa) << str(line);
      if (o) {  // the supplied points lie inside the breakpoints
        EXPECT_GE(h, d.getTemperature(0));
        EXPECT_LE(h, d.getTemperature(1));
      }
    }
  }
  EXPECT_EQ("5.966000 330.6", str(t.orientation(T201LN, 22, 0, 0)->getRawData().lines[0]));
  EXPECT_EQ(673.16, t.at(T201LN, 0, 0).getTemperature(1));
  EXPECT_EQ(1073.16, t.at(T201LN, 5, 0).getTemperature(3));
}

TEST(FeAlloysP072, Type202Expansion) {
  const Steels& t = s();
  const double rho293 = valueAt(t.at(T202, 24, 0), 24, 293);
  for (double T : {350.0, 600.0, 1000.0}) {
    const double dll = valueAt(t.at(T202, 0, 0), 0, T);
    EXPECT_NEAR(dll, valueAt(t.at(T202, 8, 0), 8, T) * (T - 293), 1e-9) << T;
    EXPECT_NEAR(valueAt(t.at(T202, 0, 0), 0, T + 0.5) - valueAt(t.at(T202, 0, 0), 0, T - 0.5), valueAt(t.at(T202, 16, 0), 16, T), 1e-10);
    EXPECT_NEAR(rho293 / std::pow(1 + dll, 3), valueAt(t.at(T202, 24, 0), 24, T), 1e-3) << T;
  }
  EXPECT_EQ("annealed", t.orientationLabel(T202, 1, 0, 0));
  EXPECT_EQ(nullptr, t.find(T202, 1, 0));
}
