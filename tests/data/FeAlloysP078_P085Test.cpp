// The 300-series stainless steels of zDefineFeAlloysP078 onwards: the records
// each class appends, the type 304 data the grades share from one place, the
// resistivity loops, converted test temperatures and creep and fatigue metadata.
#include <gtest/gtest.h>

#include "data/FeAlloysP078_P085Support.h"
#include "model/Orientation.h"
#include "notes/PhaseOrientationNames.h"

using namespace FeAlloysP078Test;

TEST(FeAlloysP078, AppendsItsRecordsInOrder) {
  const Steels& s = types304();
  expectRows(s, 78,
             {{T304LN, "304LN",
               {{0, "S30453"}, {1, "1.4311"}, {2, "X2CrNiN18-10"}, {3, "SUS 304LN"}, {8, "Z2CN18-10Az / Z3CN18-10Az"},
                {9, "00Cr18Ni10N"}},
               "4311 BS 304S61 SS 2371 18-8LN 721",
               "bal. Fe, (18-22) Cr, (8-12) Ni, (0.1-0.16) N, 0.03 C max, 2 Mn max, 0.045 P max, 0.03 S max, 1 Si max (wt %)",
               38, 2, 1673.15, 1693.15},
              {T304H, "304H",
               {{0, "S30409"}, {1, "1.4948 / 1.4301"}, {2, "X5CrNi18-10"}, {3, "SUS 304"}, {8, "Z6CN18-09"},
                {9, "1Cr18Ni9"}},
               "4948 BS 304S51 SS 2333 18-8", "bal. Fe, 18.3 Cr, 8.7 Ni, 0.5 Si, 0.05 C (wt %)", 39, 2, 1673.15, 1693.15}});
  EXPECT_EQ(20, propertyCount(s.byId(T304LN)));
  EXPECT_EQ(19, propertyCount(s.byId(T304H)));
  s.expectVersionCounts(81, {{"976", 14}, {"948 976", 4}, {"948 990", 2}, {"994", 2}});
}

// 304H repeats the type 304 curves of 304LN from the shared blocks, under its own notes.
TEST(FeAlloysP078, SharedType304DataIsIdentical) {
  const Steels& s = types304();
  const struct {
    int property, phase, orientation;
  } shared[] = {{0, 0, -1},  {16, 0, -1}, {8, 0, -1}, {1, 0, -1}, {1, 1, -1},  {25, 0, -1}, {25, 1, -1},
                {9, 0, -1},  {9, 1, -1},  {28, 0, 0}, {28, 1, -1}, {26, 1, -1}, {18, 0, -1}, {3, 0, -1},
                {11, 0, -1}, {19, 0, -1}, {27, 0, -1}, {20, 0, 0}, {20, 0, 1},  {20, 0, 2}};
  for (const auto& c : shared) {
    SCOPED_TRACE(testing::Message() << c.property << "|" << c.phase << "|" << c.orientation);
    const BlockOfData& ln = s.at(T304LN, c.property, c.phase, c.orientation);
    const BlockOfData& h = s.at(T304H, c.property, c.phase, c.orientation);
    EXPECT_TRUE(sameCurve(ln, h));
  }
  // the dL/L reference differs: 304H leaves out the high-temperature article
  EXPECT_NE(str(s.at(T304LN, 0, 0).getReference()), str(s.at(T304H, 0, 0).getReference()));
  EXPECT_EQ(str(s.at(T304LN, 8, 0).getReference()), str(s.at(T304H, 8, 0).getReference()));
  // the two solid densities: the same curve written with fewer digits
  const BlockOfData& rhoLN = s.at(T304LN, 24, 0);
  const BlockOfData& rhoH = s.at(T304H, 24, 0);
  EXPECT_NE(str(rhoLN.getEquation(0)), str(rhoH.getEquation(0)));
  for (double T : {4.0, 93.0, 293.15, 900.0, 1700.0}) EXPECT_NEAR(valueAt(rhoLN, 24, T), valueAt(rhoH, 24, T), 1e-6) << T;
  // the phase labels of both records are the shared constants
  EXPECT_EQ(str(PhaseOrientationNames::ENTIRE_RANGE_VP), s.phaseLabel(T304H, 18, 0));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), s.phaseLabel(T304LN, 26, 1));
}

TEST(FeAlloysP078, ResistivityLoopAndExpansion) {
  const Steels& s = types304();
  for (const auto& c : {std::make_pair(T304LN, 7.3e-7), std::make_pair(T304H, 7.1e-7)}) {
    SCOPED_TRACE(c.first);
    expectTwin(s.at(c.first, 2, 0), s.at(c.first, 10, 0), "");
    EXPECT_TRUE(s.at(c.first, 2, 0).isSinglePointData());
    EXPECT_DOUBLE_EQ(c.second, valueAt(s.at(c.first, 2, 0), 2, 293.15));
    EXPECT_NEAR(1 / c.second, valueAt(s.at(c.first, 10, 0), 10, 293.15), 1e-3);
    // the solid dL/L: a plateau that meets the second segment at 23 K, zero at 293 K
    const BlockOfData& dll = s.at(c.first, 0, 0);
    EXPECT_NEAR(valueAt(dll, 0, 23 + 1e-9), valueAt(dll, 0, 23 - 1e-9), 1e-12);
    // the third segment is zero at 293 K within 1e-13; the second ends there at -3.3e-13
    EXPECT_NEAR(0.0, valueAt(dll, 0, 293 + 1e-9), 1e-13);
    EXPECT_NEAR(0.0, valueAt(dll, 0, 293), 1e-12);
    EXPECT_EQ(293.0, dll.getRefTemperatureK());
  }
  // the 304H melt: dL/L and MTE from 1700 K, the CTE the slope of the dL/L
  const BlockOfData& dll = s.at(T304H, 0, 1);
  EXPECT_EQ(1700.0, dll.getRefTemperatureK());
  EXPECT_EQ(1700.0, s.at(T304H, 8, 1).getRefTemperatureK());
  EXPECT_EQ(0.0, s.at(T304H, 16, 1).getRefTemperatureK());
  for (double T : {1900.0, 2500.0}) {
    const double slope = (valueAt(dll, 0, T + 0.5) - valueAt(dll, 0, T - 0.5));
    EXPECT_NEAR(slope, valueAt(s.at(T304H, 16, 1), 16, T), 1e-11) << T;
    const double e0 = valueAt(dll, 0, 1700);
    EXPECT_NEAR((valueAt(dll, 0, T) - e0) / ((1 + e0) * (T - 1700)), valueAt(s.at(T304H, 8, 1), 8, T), 1e-12) << T;
  }
  // breakpoints written in kelvin are stored as written
  EXPECT_EQ(1173.16, s.at(T304LN, 3, 0).getTemperature(3));
  EXPECT_EQ(923.16, s.at(T304LN, 20, 0, 1).getTemperature(1));
  EXPECT_EQ(1273.16, s.at(T304LN, 25, 0).getTemperature(5));
}

// Tension and compression of 304LN: rates, converted test temperatures, segments.
TEST(FeAlloysP078, StressStrainCurves) {
  const Steels& s = types304();
  const double tensionT[] = {293.15, 558.15};
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& d = s.at(T304LN, 4, 0, o);
    EXPECT_DOUBLE_EQ(tensionT[o], d.getRefTemperatureK());
    EXPECT_EQ(0.001, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ("bal. Fe, 18.73 Cr, 8.17 Ni, 0.03 C, 0.65 Si, 0.26 Mo, 0.29 Cu, 0.08 N, 0.02 S, 0.034 P (wt %)",
              str(d.getComposition()));
    EXPECT_NEAR(valueAt(d, 4, d.getTemperature(1) - 1e-9), valueAt(d, 4, d.getTemperature(1) + 1e-9), 0.01);
  }
  EXPECT_EQ("pipe", s.phaseLabel(T304LN, 4, 0));
  const double rates[] = {0.01, 0.1, 1};
  const char* rateLabels[] = {"0.01/s", "0.1/s", "1/s"};
  const double temperatures[] = {1173.15, 1273.15, 1373.15};
  const int segments[3][3] = {{2, 1, 2}, {2, 2, 1}, {2, 2, 1}};
  for (int p = 0; p < 3; ++p) {
    EXPECT_EQ(rateLabels[p], s.phaseLabel(T304LN, 12, p));
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(testing::Message() << p << "|" << o);
      const BlockOfData& d = s.at(T304LN, 12, p, o);
      EXPECT_EQ(rates[p], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_DOUBLE_EQ(temperatures[o], d.getRefTemperatureK());
      EXPECT_EQ(segments[p][o], d.getNumOfEqu());
      EXPECT_EQ(0.0, d.getTemperature(0));
      EXPECT_EQ("", str(d.getComposition()));
    }
  }
  // a faster rate and a lower temperature need a higher flow stress
  EXPECT_GT(valueAt(s.at(T304LN, 12, 2, 0), 12, 0.3), valueAt(s.at(T304LN, 12, 0, 0), 12, 0.3));
  EXPECT_GT(valueAt(s.at(T304LN, 12, 1, 0), 12, 0.3), valueAt(s.at(T304LN, 12, 1, 2), 12, 0.3));
  EXPECT_EQ(0.64, s.at(T304LN, 12, 2, 2).getTemperature(1));
}

TEST(FeAlloysP078, FatigueMetadata) {
  const Steels& s = types304();
  const struct {
    int phase, orientation;
    double refT, rate, first, last;
    int fit;
  } cases[] = {{0, 0, 293.15, 0.001, 100, 10000, 3},  {0, 1, 558.15, 0.001, 100, 10000, 3},
               {1, 0, 773.15, 0.003, 250, 8000, 7},   {1, 1, 823.15, 0.003, 150, 5000, 7},
               {1, 2, 873.15, 0.003, 130, 2320, 7},   {1, 3, 923.15, 0.003, 170, 1910, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.phase << "|" << c.orientation);
    const BlockOfData& d = s.at(T304LN, 14, c.phase, c.orientation);
    EXPECT_DOUBLE_EQ(c.refT, d.getRefTemperatureK());
    expectExtras(d, -1, c.rate, 1);
    EXPECT_EQ(c.first, d.getTemperature(0));
    EXPECT_EQ(c.last, d.getTemperature(1));
    EXPECT_EQ(c.fit, d.getEquationType());
  }
  // strain amplitudes fall with life at every temperature
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = s.at(T304LN, 14, 1, o);
    EXPECT_GT(valueAt(d, 14, d.getTemperature(0)), valueAt(d, 14, d.getTemperature(1))) << o;
  }
  EXPECT_EQ("mill annealed", s.phaseLabel(T304LN, 14, 1));
}

// 304H creep and rupture: isothermal lines through the data-sheet values and their master curves.
TEST(FeAlloysP078, CreepAndRuptureLines) {
  const Steels& s = types304();
  const double rupture[6][2] = {{250, 192}, {191, 140}, {132, 89}, {87, 52}, {55, 28}, {34, 15}};
  const double creep[6][2] = {{147, 114}, {121, 96}, {94, 74}, {61, 43}, {35, 22}, {24, 11}};
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& r = s.at(T304H, 22, 0, o);
    const BlockOfData& c = s.at(T304H, 30, 0, o);
    EXPECT_DOUBLE_EQ(773.15 + 50 * o, r.getRefTemperatureK());
    EXPECT_DOUBLE_EQ(773.15 + 50 * o, c.getRefTemperatureK());
    EXPECT_NEAR(rupture[o][0], valueAt(r, 22, 1e4), 0.5);
    EXPECT_NEAR(rupture[o][1], valueAt(r, 22, 1e5), 0.5);
    EXPECT_NEAR(creep[o][0], valueAt(c, 30, 1e4), 0.5);
    EXPECT_NEAR(creep[o][1], valueAt(c, 30, 1e5), 0.5);
    EXPECT_EQ(1.0, c.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
  EXPECT_EQ("hot-rolled plate", s.phaseLabel(T304H, 22, 0));
  const BlockOfData* master = s.find(T304H, 22, 0, 6);
  expectMasterCurve(master, s.orientation(T304H, 22, 0, 6), {12, 773, 1024, 5}, 12.37, 17.394);
  ASSERT_TRUE(master);
  EXPECT_NEAR(251, valueAt(*master, 22, 12.37), 1.5);
  EXPECT_NEAR(14.9, valueAt(*master, 22, 17.394), 0.3);
  const BlockOfData* creepMaster = s.find(T304H, 30, 0, 6);
  expectMasterCurve(creepMaster, s.orientation(T304H, 30, 0, 6), {18, 773, 1024, 11}, 17.009, 23.532);
  ASSERT_TRUE(creepMaster);
  EXPECT_EQ(1.0, creepMaster->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}
