// zDefineFeAlloysP079: Super 304H, 305 and 308 -- their records, the type 304
// data Super 304H shares with 304LN, the resistivity loops, cold-work values
// and the creep, rupture and fatigue families with their master curves.
#include <gtest/gtest.h>

#include "data/FeAlloysP078_P085Support.h"
#include "model/Orientation.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

using namespace FeAlloysP078Test;

TEST(FeAlloysP079, AppendsItsRecordsInOrder) {
  const Steels& s = types305();
  expectRows(s, 79,
             {{SUPER304H, "Super 304H (304HCu)",
               {{0, "S30432"}, {1, "1.4907"}, {2, "X10CrNiCuNb189"}, {4, "A213"}},
               "SA213 KA-SUS304J1HTB CC2328",
               "bal. Fe, (17-19) Cr, (7.5-10.5) Ni, (2.5-3.5) Cu, (0.5-0.6) Nb, (0.07-0.13) C, 1 Mn max, 0.3 Si max, "
               "(0.05-0.12) N (wt %)",
               35, 0, 0, 0},
              {T305, "305",
               {{0, "S30500"}, {1, "1.4303"}, {2, "X4CrNi18-12"}, {3, "SUS 305J1"}, {4, "A167 / A193 / A240 / A249 / A314 / A320 / A473 / A580"},
                {5, "305"}, {6, "J405"}, {7, "5514 / 5685"}, {8, "Z1CN 18-12"}, {9, "1Cr18Ni12"}},
               "austenitic 4303 BS 305S19 18-12 735", "bal. Fe, (17-19) Cr, (11-13) Ni, 1 Si max, 0.06 C max (wt %)", 29, 22,
               1673.15, 1723.15},
              {T308, "308", {{0, "S30800"}, {1, "1.4303"}, {5, "308"}, {8, "Z1CN 18-12"}, {9, "1Cr18Ni12"}},
               "austenitic 4303 BS 305S19 18-12 735", "bal. Fe, (19-21) Cr, (10-12) Ni, 1 Si max, 0.08 C max (wt %)", 15, 0,
               1673.15, 1693.15}});
  s.expectVersionCounts(101, {{"976", 10}, {"948 976", 2}, {"948 990", 1}, {"994", 1}});
}

// Super 304H takes the type 304 curves of the shared blocks: the same as 304LN's
// (304H's for the melt expansion), under the same notes.
TEST(FeAlloysP079, SharedType304DataIsIdentical) {
  const Steels& s = types304And305();
  const struct {
    long other;
    int property, phase, orientation;
  } shared[] = {{T304LN, 0, 0, -1},  {T304LN, 16, 0, -1}, {T304LN, 8, 0, -1},  {T304LN, 24, 0, -1},
                {T304H, 0, 1, -1},   {T304H, 16, 1, -1},  {T304H, 8, 1, -1},   {T304H, 24, 1, -1},
                {T304LN, 1, 0, -1},  {T304LN, 1, 1, -1},  {T304LN, 25, 0, -1}, {T304LN, 25, 1, -1},
                {T304LN, 9, 0, -1},  {T304LN, 9, 1, -1},  {T304LN, 26, 1, -1}, {T304LN, 18, 0, -1},
                {T304LN, 3, 0, -1},  {T304LN, 11, 0, -1}, {T304LN, 19, 0, -1}, {T304LN, 27, 0, -1},
                {T304LN, 20, 0, 0},  {T304LN, 20, 0, 1},  {T304LN, 20, 0, 2}};
  for (const auto& c : shared) {
    SCOPED_TRACE(testing::Message() << c.property << "|" << c.phase << "|" << c.orientation);
    const BlockOfData& mine = s.at(SUPER304H, c.property, c.phase, c.orientation);
    const BlockOfData& theirs = s.at(c.other, c.property, c.phase, c.orientation);
    EXPECT_TRUE(sameCurve(mine, theirs));
    EXPECT_EQ(str(theirs.getReference()), str(mine.getReference()));
    if (c.property != 25 || c.phase != 0) { EXPECT_EQ(str(theirs.note), str(mine.note)); }
  }
  // 308 shares the 18-9 melt emissivity; Super 304H's melt is another lot with its own line
  expectSameCurve(s.at(T304LN, 28, 1), s.at(T308, 28, 1));
  EXPECT_EQ(str(s.at(T304LN, 28, 1).getComposition()), str(s.at(T308, 28, 1).getComposition()));
  EXPECT_FALSE(sameCurve(s.at(T308, 28, 1), s.at(SUPER304H, 28, 1)));
  EXPECT_NE(str(s.at(T308, 28, 1).getComposition()), str(s.at(SUPER304H, 28, 1).getComposition()));
  EXPECT_EQ(str(s.at(T308, 28, 1).note), str(s.at(SUPER304H, 28, 1).note));
  // 308's polished solid emissivity is its own quoted text, not 304LN's
  EXPECT_FALSE(sameCurve(s.at(T304LN, 28, 0, 0), s.at(T308, 28, 0, 0)));
  EXPECT_EQ(nullptr, s.find(SUPER304H, 28, 0, 0));
}

TEST(FeAlloysP079, ResistivityLoops) {
  const Steels& s = types305();
  expectTwin(s.at(T305, 2, 0), s.at(T305, 10, 0), "");
  expectTwin(s.at(T308, 2, 0), s.at(T308, 10, 0), "limited data");
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY), str(s.at(T305, 10, 0).note));
  EXPECT_EQ(1173.16, s.at(T305, 2, 0).getTemperature(1));
  EXPECT_EQ(923.16, s.at(T308, 10, 0).getTemperature(1));
  for (long uid : {T305, T308}) {
    const BlockOfData& rho = s.at(uid, 2, 0);
    EXPECT_NEAR(7.2e-7, valueAt(rho, 2, 293), 0.3e-7) << uid;
    EXPECT_NEAR(1 / valueAt(rho, 2, 600), valueAt(s.at(uid, 10, 0), 10, 600), 1) << uid;
  }
  // the one stated diffusivity of 305 is a single value beside its curves
  const BlockOfData& dif = s.at(T305, 25, 0);
  EXPECT_TRUE(dif.isSinglePointData());
  EXPECT_DOUBLE_EQ(0.039795072, valueAt(dif, 25, 293.15));
}

TEST(FeAlloysP079, ExpansionIsReferredTo293K) {
  const Steels& s = types305();
  for (long uid : {T305, T308}) {
    SCOPED_TRACE(uid);
    const BlockOfData& dll = s.at(uid, 0, 0);
    EXPECT_EQ(293.0, dll.getRefTemperatureK());
    EXPECT_EQ(293.0, s.at(uid, 8, 0).getRefTemperatureK());
    EXPECT_NEAR(0.0, valueAt(dll, 0, 293), 1e-9);
    // 308's curves start below the reference temperature
    EXPECT_EQ(uid == T308 ? 273.0 : 293.0, dll.getTemperature(0));
  }
}

// Cold work of 305 at room temperature: phase 1, orientation k for k times 10 %.
TEST(FeAlloysP079, ColdWorkValues) {
  const Steels& s = types305();
  for (int k = 0; k <= 6; ++k) {
    SCOPED_TRACE(k);
    const std::string label = std::to_string(10 * k) + "% cold worked";
    for (int p : {5, 13, 29}) {
      const BlockOfData& d = s.at(T305, p, 1, k);
      EXPECT_TRUE(d.isSinglePointData());
      EXPECT_EQ(label, str(DataTest::orientationLabel(s.byId(T305), p, 1, k)));
    }
    EXPECT_GT(valueAt(s.at(T305, 5, 1, k), 5, 293.15), valueAt(s.at(T305, 13, 1, k), 13, 293.15));
    if (k > 0) {
      // strength rises and elongation falls with every step
      EXPECT_GT(valueAt(s.at(T305, 5, 1, k), 5, 293.15), valueAt(s.at(T305, 5, 1, k - 1), 5, 293.15));
      EXPECT_GT(valueAt(s.at(T305, 13, 1, k), 13, 293.15), valueAt(s.at(T305, 13, 1, k - 1), 13, 293.15));
      EXPECT_LT(valueAt(s.at(T305, 29, 1, k), 29, 293.15), valueAt(s.at(T305, 29, 1, k - 1), 29, 293.15));
    }
  }
  EXPECT_DOUBLE_EQ(556, valueAt(s.at(T305, 5, 1, 0), 5, 293.15));
  EXPECT_DOUBLE_EQ(2.4, valueAt(s.at(T305, 29, 1, 6), 29, 293.15));
  EXPECT_EQ("annealed", s.phaseLabel(T305, 5, 0));
  EXPECT_EQ(3.3e-05, s.at(T305, 13, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  // the annealed curve meets the 0 % value at room temperature
  EXPECT_NEAR(556, valueAt(s.at(T305, 5, 0), 5, 293.15), 0.03 * 556);
  EXPECT_NEAR(207, valueAt(s.at(T305, 13, 0), 13, 293.15), 0.03 * 207);
}

TEST(FeAlloysP079, RuptureAndCreepFamilies) {
  const Steels& s = types305();
  // Super 304H: five solution-treated lines 600C to 800C, the master curve, the tube
  for (int o = 0; o < 5; ++o) EXPECT_DOUBLE_EQ(873.15 + 50 * o, s.at(SUPER304H, 22, 0, o).getRefTemperatureK()) << o;
  expectMasterCurve(s.find(SUPER304H, 22, 0, 5), s.orientation(SUPER304H, 22, 0, 5), {20, 873, 1074, 5}, 18.43, 26.05);
  expectLinesFollowMaster(s, SUPER304H, 22, 0, {0, 1, 2, 3, 4}, 5, 20, 0.02);
  const BlockOfData& tube = s.at(SUPER304H, 22, 1, 0);
  EXPECT_EQ(973.1, tube.getRefTemperatureK());
  EXPECT_EQ(0.0004, tube.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ("tube", s.phaseLabel(SUPER304H, 22, 1));
  // 305: nine rupture lines 900F to 1970F and their master curve
  const double fahrenheit[] = {900, 1000, 1100, 1200, 1300, 1400, 1500, 1700, 1970};
  for (int o = 0; o < 9; ++o)
    EXPECT_DOUBLE_EQ((fahrenheit[o] - 32) * 5 / 9 + 273.15, s.at(T305, 22, 0, o).getRefTemperatureK()) << o;
  expectMasterCurve(s.find(T305, 22, 0, 9), s.orientation(T305, 22, 0, 9), {15.5, 753, 1350, 15}, 13.97, 22.76);
  expectLinesFollowMaster(s, T305, 22, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 9, 15.5, 0.002);
  EXPECT_EQ(str(s.at(T305, 22, 0, 0).note), str(s.at(T305, 22, 0, 8).note));
  EXPECT_NE(str(s.at(T305, 22, 0, 0).getReference()), str(s.at(T305, 22, 0, 6).getReference()));
  // 305 creep strength: orientations 1 to 7, none at 0
  EXPECT_EQ(nullptr, s.find(T305, 30, 0, 0));
  for (int o = 1; o <= 6; ++o) {
    const BlockOfData& d = s.at(T305, 30, 0, o);
    EXPECT_DOUBLE_EQ((900 + 100 * o - 32) * 5.0 / 9 + 273.15, d.getRefTemperatureK()) << o;
    EXPECT_EQ(1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
  }
  expectMasterCurve(s.find(T305, 30, 0, 7), s.orientation(T305, 30, 0, 7), {7.2, 810, 1089, 10}, 9.08, 13.29);
  EXPECT_EQ(1.0, s.at(T305, 30, 0, 7).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  expectLinesFollowMaster(s, T305, 30, 0, {1, 2, 3, 4, 5, 6}, 7, 7.2, 0.01, true);
  // between their ends the straight lines in ln t lie above the master curve, within 9 %
  expectLinesFollowMaster(s, T305, 30, 0, {1, 2, 3, 4, 5, 6}, 7, 7.2, 0.09);
  // 308 weld metal: the average line lies between the tangential and radial ones
  for (double t : {60.0, 500.0, 1100.0}) {
    const double a = valueAt(s.at(T308, 22, 0, 0), 22, t), b = valueAt(s.at(T308, 22, 0, 1), 22, t);
    EXPECT_NEAR(std::sqrt(a * b), valueAt(s.at(T308, 22, 0, 2), 22, t), 1e-3 * a) << t;
  }
  EXPECT_DOUBLE_EQ(866.4833333333333, s.at(T308, 22, 0, 1).getRefTemperatureK());
}

TEST(FeAlloysP079, FatigueCurves) {
  const Steels& s = types305();
  const struct {
    int phase, orientation;
    double refT, first, last;
  } cases[] = {{0, 0, 873.15, 275, 400000}, {1, 0, 773.15, 360, 12000}, {1, 1, 873.15, 260, 14000},
               {1, 2, 973.15, 120, 14000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.phase << "|" << c.orientation);
    const BlockOfData& d = s.at(SUPER304H, 14, c.phase, c.orientation);
    EXPECT_DOUBLE_EQ(c.refT, d.getRefTemperatureK());
    expectExtras(d, -1, 0.005, 1);
    EXPECT_EQ(c.first, d.getTemperature(0));
    EXPECT_EQ(c.last, d.getTemperature(1));
    EXPECT_EQ(3, d.getEquationType());
    EXPECT_GT(valueAt(d, 14, c.first), valueAt(d, 14, c.last));
  }
  // only the welded joint at 600C names the strain rate in its note
  EXPECT_NE(str(s.at(SUPER304H, 14, 1, 0).note), str(s.at(SUPER304H, 14, 1, 1).note));
  EXPECT_EQ(str(s.at(SUPER304H, 14, 1, 0).note), str(s.at(SUPER304H, 14, 1, 2).note));
  // at 600C the welded joint lasts shorter than the tube material
  EXPECT_LT(valueAt(s.at(SUPER304H, 14, 1, 1), 14, 1000), valueAt(s.at(SUPER304H, 14, 0, 0), 14, 1000));
}
