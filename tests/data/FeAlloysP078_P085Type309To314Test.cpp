// zDefineFeAlloysP080 to P082: types 309, 310, 310S and 314 -- their records,
// resistivity loops, tensile joints, stress-strain and fatigue metadata and the
// rupture and creep families with their master curves.
#include <gtest/gtest.h>

#include "data/FeAlloysP078_P085Support.h"
#include "model/Orientation.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

using namespace FeAlloysP078Test;

namespace {

// Kelvin from degrees Fahrenheit. The parameter is a double, so 5 / 9 is never an integer
// division: 1800 gives 1768 * 5 / 9 + 273.15 = 1255.37.
double fahrenheit(double f) { return (f - 32) * 5 / 9 + 273.15; }

}  // namespace

TEST(FeAlloysP080_P082, AppendTheirRecordsInOrder) {
  const Steels& s = types309To314();
  // The rows stand in the order the records are appended, because the loop below pairs rows[i]
  // with s.record(i). A record inserted in between shifts each later pair.
  const Row rows[] = {
      {T309, "309",
       {{0, "S30900"}, {1, "1.4829 / 1.4833"}, {2, "X12CrNi22-12 / X15CrNiSi20-12 / X12CrNi24-12"}, {3, "SUH 309"},
        {5, "309"}, {4, "A167 / A249 / A276 / A312 / A314 / A479 / A580"}, {9, "0Cr23Ni13"}},
       "austenitic SINOXX 4828 Ravne PK15 Ravne PK349 SA479 QQ-Q-763",
       "bal. Fe, (22-24) Cr, (12-15) Ni, 0.2 C max, 2 Mn max, 0.045 P max, 0.03 S max, 1 Si max (wt %)", 38, 0, 1673.15,
       1723.15},
      {T310, "310",
       {{0, "S31000"}, {1, "1.4841 / 1.4845"}, {2, "X12CrNi25-20 / X12CrNi25-21"}, {3, "SUH 310"}, {5, "310"},
        {6, "303010"}, {4, "A167"}, {8, "Z12CN25.20"}, {9, "0Cr25Ni20 / 2Cr25Ni20"}},
       "austenitic", "bal. Fe, (24-26) Cr, (19-22) Ni, 0.25 C max, 2 Mn max, 1.5 Si max, 0.045 P max, 0.03 S max (wt %)",
       52, 0, 1673.15, 1723.15},
      {T310S, "310S",
       {{0, "S31008"}, {1, "1.4845 / 1.4842"}, {2, "X8CrNi25-21 / X12CrNi25-20"}, {3, "SUS 310 / SUS 310S"},
        {4, "A167 / A240 / A240M / A276 / A314"}, {5, "310S"}, {6, "J405 / 30310S"}, {7, "5521 / 5572 / 5577 / 5651"},
        {8, "Z8CN 25-20 / Z12CN25-20"}, {9, "0Cr25Ni20"}},
       "austenitic 4842 4845 Rolled Alloy RA310 Ravne 25CR20NI SINOXX BS 310S16 SS 2361 25-20 SA240 SA240M",
       "bal. Fe, (24-26) Cr, (19-22) Ni, 0.75 Si max, 0.08 C, 2 Mn max (wt %)", 28, 0, 1673.15, 1723.15},
      {T314, "314",
       {{0, "S31400"}, {1, "1.4841"}, {2, "X15CrNiSi25-21 / X15CrNiSi25-20"}, {5, "314"},
        {4, "A276 / A314 / A473 / A580"}, {6, "J405"}, {7, "5522 / 5652"}},
       "SINOXX 4841 Ravne PK19",
       "bal. Fe, (23-26) Cr, (19-22) Ni, 0.25 C max, 2 Mn max, (1.5-3) Si, 0.045 P max, 0.03 S max (wt %)", 35, 2,
       1643.15, 1698.15}};
  // ASSERT rather than EXPECT: with fewer than four records the test has to stop here, before the
  // loop asks for a record that does not exist.
  ASSERT_EQ(4, s.records());
  for (int i = 0; i < 4; ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(r.name);
    const Material& rec = s.record(i);
    expectIdentity(rec, r.uid, r.name, r.otherNames, r.composition);
    expectDesignations(rec, r.designations);
    EXPECT_EQ(r.solidus, rec.getTsol());
    EXPECT_EQ(r.liquidus, rec.getTliq());
  }
  expectAppends({80, 1, T309}, 40, 100);
  const struct {
    long uid;
    int curves, singles, properties;
  } counts[] = {{T309, 38, 0, 19}, {T310, 52, 0, 21}, {T310S, 28, 0, 19}, {T314, 35, 2, 16}};
  for (const auto& c : counts) {
    SCOPED_TRACE(c.uid);
    const SetCounts n = countSets(s.byId(c.uid));
    EXPECT_EQ(c.curves, n.curves);
    EXPECT_EQ(c.singles, n.singles);
    EXPECT_EQ(c.properties, propertyCount(s.byId(c.uid)));
  }
  // The total is the sum of the curves and singles in the table above: 38 + 52 + 28 + 35 curves
  // and 2 single values make 155. Adding a data set to one of the four steels changes both places.
  s.expectVersionCounts(155, {{"976", 2}, {"948 982", 3}});
}

TEST(FeAlloysP080_P082, ResistivityLoops) {
  const Steels& s = types309To314();
  // last is the upper end of the resistivity curve in kelvin. A rho293 of 0 means that no
  // room-temperature value is checked for that steel.
  const struct {
    long uid;
    double last, rho293;
  } loops[] = {{T309, 1255.41, 7.765e-7}, {T310, 1273.16, 0}, {T310S, 1144, 0}, {T314, 1273.16, 9.491e-7}};
  for (const auto& l : loops) {
    SCOPED_TRACE(l.uid);
    const BlockOfData& rho = s.at(l.uid, 2, 0);
    // Only 310S carries a note of its own on the resistivity. It is read from the curve itself, so
    // the conductivity is compared with whatever text the resistivity has; the other three expect
    // an empty one.
    const std::string note = l.uid == T310S ? str(rho.note) : "";
    expectTwin(rho, s.at(l.uid, 10, 0), note);
    // A curve of n segments has n + 1 bounds, numbered from 0, so index n is the end of the last
    // segment. For 310S, n is 3 and the bounds 10, 176, 300 and 1144 K put 1144 at index 3.
    EXPECT_EQ(l.last, rho.getTemperature(rho.getNumOfEqu()));
    // The tolerance is half a unit in the last digit given: 7.765e-7 is stated to 1e-10, hence
    // 5e-11.
    if (l.rho293 > 0) { EXPECT_NEAR(l.rho293, valueAt(rho, 2, 293), 5e-11); }
    EXPECT_NEAR(1 / valueAt(rho, 2, 500), valueAt(s.at(l.uid, 10, 0), 10, 500), 1);
  }
  // 310S: its note leads the reciprocal remark; three segments on 10, 176, 300, 1144 K
  EXPECT_NE("", str(s.at(T310S, 2, 0).note));
  EXPECT_EQ(3, s.at(T310S, 10, 0).getNumOfEqu());
  EXPECT_EQ(176.0, s.at(T310S, 10, 0).getTemperature(1));
  // Agrees with the resistivity checked in the loop: 1 / 9.491e-7 is about 1.0536e6.
  EXPECT_NEAR(1.0536e6, valueAt(s.at(T314, 10, 0), 10, 293), 200);
}

TEST(FeAlloysP080_P082, ExpansionAndSingleValues) {
  const Steels& s = types309To314();
  for (long uid : {T309, T310, T310S, T314}) {
    const BlockOfData& dll = s.at(uid, 0, 0);
    EXPECT_EQ(293.0, dll.getRefTemperatureK()) << uid;
    EXPECT_NEAR(0.0, valueAt(dll, 0, 293), 1e-11) << uid;
  }
  // 310: flat dL/L and density below 23 K; its conductivity starts at 1 K
  EXPECT_NEAR(valueAt(s.at(T310, 0, 0), 0, 23 - 1e-9), valueAt(s.at(T310, 0, 0), 0, 23 + 1e-9), 1e-12);
  // 10 K lies inside the flat part. The next check evaluates just above 23 K, on the following
  // segment, and expects the same density, so the two together show that the curve does not jump
  // there.
  EXPECT_DOUBLE_EQ(7.922158575, valueAt(s.at(T310, 24, 0), 24, 10));
  EXPECT_NEAR(7.922158575, valueAt(s.at(T310, 24, 0), 24, 23 + 1e-9), 1e-6);
  EXPECT_EQ(1.0, s.at(T310, 1, 0).getTemperature(0));
  EXPECT_EQ(1355.0, s.at(T310S, 8, 0).getTemperature(1));
  EXPECT_EQ(1366.51, s.at(T310S, 0, 0).getTemperature(1));
  EXPECT_EQ(5.0, s.at(T310, 3, 0).getTemperature(0));
  EXPECT_EQ(293.0, s.at(T310S, 3, 0).getTemperature(0));
  // 314: room-temperature specific heat and diffusivity only as single values
  EXPECT_TRUE(s.at(T314, 9, 0).isSinglePointData());
  // Specific heat is stored per calorie, and 4.184 J make one calorie: 0.5 J becomes 0.1195.
  EXPECT_NEAR(0.5 / 4.184, valueAt(s.at(T314, 9, 0), 9, 293.15), 1e-6);
  EXPECT_TRUE(s.at(T314, 25, 0).isSinglePointData());
  EXPECT_DOUBLE_EQ(0.04302463, valueAt(s.at(T314, 25, 0), 25, 293.15));
  // the stated diffusivity follows from the room-temperature conductivity, specific heat and density
  const double k = valueAt(s.at(T314, 1, 0), 1, 293.15), rho = valueAt(s.at(T314, 24, 0), 24, 293.15);
  // Diffusivity is conductivity over specific heat times density. The factor 4.184 turns the
  // stored calories back into joules, so the divisor is 0.5 times the density. The tolerance of
  // 0.0005 is a little over 1 % of the stated value.
  EXPECT_NEAR(0.04302463, k / (4.184 * valueAt(s.at(T314, 9, 0), 9, 293.15) * rho), 0.0005);
  // the 25-20 melt emissivity is one data set in both records
  expectSameCurve(s.at(T310, 28, 1), s.at(T310S, 28, 1));
  EXPECT_EQ(str(s.at(T310, 28, 1).getComposition()), str(s.at(T310S, 28, 1).getComposition()));
  EXPECT_EQ(1, countSets(s.byId(T310), 28).curves);
}

// Multi-segment tensile curves meet at their joints with the values the source gives.
TEST(FeAlloysP080_P082, TensileCurvesAreContinuous) {
  const Steels& s = types309To314();
  // joint is the index of an inner bound, where segment joint - 1 ends and segment joint begins.
  // The annealed and cold-worked 314 elongation is listed twice because it has two such joints.
  const struct {
    long uid;
    int property, phase, orientation, joint;
    double value;
  } joints[] = {{T309, 5, 0, -1, 1, 413.36},  {T309, 13, 0, -1, 1, 228.90}, {T309, 29, 0, -1, 1, 36.04},
                {T314, 29, 1, -1, 1, 56.85},  {T314, 29, 1, -1, 2, 98.85},  {T314, 4, 0, 0, 1, 622.47}};
  for (const auto& j : joints) {
    SCOPED_TRACE(testing::Message() << j.uid << "|" << j.property << "|" << j.phase << "|" << j.joint);
    const BlockOfData& d = s.at(j.uid, j.property, j.phase, j.orientation);
    const double x = d.getTemperature(j.joint);
    // Stepping 1e-9 to either side makes each neighbouring segment give its own value. Evaluating
    // at x itself would exercise just one of them and could miss a jump.
    EXPECT_NEAR(j.value, valueAt(d, j.property, x - 1e-9), 0.01);
    EXPECT_NEAR(j.value, valueAt(d, j.property, x + 1e-9), 0.01);
  }
  // every supplied multi-segment curve of these classes is continuous within 0.5 %
  for (long uid : {T309, T310, T310S, T314})
    DataTest::forEachDataSet(s.byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      // Runs over inner bounds only; a curve with a single segment has none and passes through
      // without a check.
      for (int k = 1; k < d.getNumOfEqu(); ++k) {
        const double x = d.getTemperature(k);
        // The step grows with x because the abscissa can be hours or cycles as well as kelvin.
        // Near 1e8 the spacing of doubles is already about 1.5e-8, so a fixed 1e-9 would be
        // rounded away and both calls would see the same point. Below 1 the step stays at 1e-9.
        const double a = valueAt(d, p, x - 1e-9 * std::fmax(1, x)), b = valueAt(d, p, x + 1e-9 * std::fmax(1, x));
        // The added 1e-9 keeps the tolerance above zero where the curve itself passes through
        // zero, as an expansion curve does at its reference temperature.
        EXPECT_NEAR(a, b, 0.005 * std::fabs(a) + 1e-9) << uid << "|" << p << "|" << q << "|" << r << " at " << x;
      }
    });
  // 314: two conditions for the tensile properties, the modulus only for the cold-worked bar
  for (int p : {5, 13, 29}) {
    EXPECT_EQ("annealed", s.phaseLabel(T314, p, 0));
    EXPECT_EQ("annealed and cold worked", s.phaseLabel(T314, p, 1));
  }
  EXPECT_EQ("annealed and cold worked", s.phaseLabel(T314, 3, 0));
  EXPECT_EQ(1, countSets(s.byId(T314), 3).curves);
}

TEST(FeAlloysP080_P082, StressStrainAndFatigueMetadata) {
  const Steels& s = types309To314();
  // 309: eight strain rates at 20C, then 800C and 900C of a second sheet
  const double rates[] = {0.000125, 0.00125, 0.0125, 0.125, 1.25, 10, 100, 400, 0.00125, 0.00125};
  for (int o = 0; o < 10; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = s.at(T309, 4, 0, o);
    EXPECT_EQ(rates[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_DOUBLE_EQ(o < 8 ? 293.15 : (o == 8 ? 1073.15 : 1173.15), d.getRefTemperatureK());
    // Compares two truth values: a composition text must be present for orientations 8 and 9, the
    // second sheet, and must be empty for the first eight.
    EXPECT_EQ(o >= 8, str(d.getComposition()) != "");
    // At a strain of 0.2 the stress rises with each faster rate. The comparison stops at
    // orientation 7, since 8 and 9 are hotter and go back to the rate 0.00125.
    if (o > 0 && o < 8) { EXPECT_GT(valueAt(d, 4, 0.2), valueAt(s.at(T309, 4, 0, o - 1), 4, 0.2)); }
  }
  // The label holds the rate in the data's own markup: 1.25^-4 between the EE marks is the
  // 0.000125 of rates[0].
  EXPECT_EQ("tested at $$20C$$, EE(1.25^-4)EE/s", str(DataTest::orientationLabel(s.byId(T309), 4, 0, 0)));
  // 310: fracture strains, necking strains and test temperatures
  const double refT[] = {4, 77, 168.15, 293.15}, last[] = {0.8, 1.18, 1.4, 1.57}, necking[] = {0.565, 0.523, 0.575, 0.346};
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = s.at(T310, 4, 0, o);
    EXPECT_DOUBLE_EQ(refT[o], d.getRefTemperatureK());
    // For stress-strain curves the bounds returned by getTemperature are strains, so index 1 of
    // these one-segment curves is the strain at which the curve ends.
    EXPECT_EQ(last[o], d.getTemperature(1));
    EXPECT_EQ(0.000167, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(necking[o], d.getTrueStrainAtOnsetOfNecking_eNStrainRate());
  }
  const double fatigueT[] = {4, 78, 293.15};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = s.at(T310, 14, 0, o);
    EXPECT_DOUBLE_EQ(fatigueT[o], d.getRefTemperatureK()) << o;
    // The same getter that gives the strain rate for stress-strain curves gives the stress ratio
    // for fatigue; -1 is fully reversed loading.
    EXPECT_EQ(-1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
    EXPECT_GT(valueAt(d, 14, d.getTemperature(0)), valueAt(d, 14, d.getTemperature(1))) << o;
  }
  // 314: nine temperatures at 0.008/s, two segments to 550C
  for (int o = 0; o < 9; ++o) {
    const BlockOfData& d = s.at(T314, 4, 0, o);
    EXPECT_EQ(o < 6 ? 2 : 1, d.getNumOfEqu()) << o;
    EXPECT_EQ(0.008, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
    // Orientation 0 is at 20C; from 1 on the temperatures run from 150C in steps of 100.
    // Orientation 5 gives 823.15 K, which is 550C and the last one with two segments.
    EXPECT_DOUBLE_EQ(o == 0 ? 293.15 : 323.15 + 100 * o, d.getRefTemperatureK()) << o;
  }
  EXPECT_NEAR(499.43, valueAt(s.at(T314, 4, 0, 0), 4, 0), 0.01);
}

TEST(FeAlloysP080_P082, RuptureAndCreepFamilies) {
  const Steels& s = types309To314();
  // 309: the source's strengths at 1000 h and 100000 h
  const struct {
    double f, at1000, at100000;
  } r309[] = {{1200, 141, 78}, {1300, 81, 26}, {1400, 42, 21}, {1500, 34, 10}, {1600, 22, 6}, {1800, 7, 3}};
  for (int o = 0; o < 6; ++o) {
    const BlockOfData& d = s.at(T309, 22, 0, o);
    EXPECT_DOUBLE_EQ(fahrenheit(r309[o].f), d.getRefTemperatureK()) << o;
    // The source's strengths are whole numbers, so a line may differ from them by up to the
    // rounding of 0.5.
    EXPECT_NEAR(r309[o].at1000, valueAt(d, 22, 1000), 0.5) << o;
    EXPECT_NEAR(r309[o].at100000, valueAt(d, 22, 100000), 0.5) << o;
  }
  expectMasterCurve(s.find(T309, 22, 0, 6), s.orientation(T309, 22, 0, 6), {16, 923, 1254, 20}, 17.53, 26.32);
  // The abscissa is the Larson-Miller parameter T * (16 + log10 t) / 1000. 1200F at 1000 h gives
  // 922.04 * 19 / 1000 = 17.52, and 1800F at 100000 h gives about 26.36, so the two values checked
  // here are the ends of the family.
  EXPECT_NEAR(150.2, valueAt(s.at(T309, 22, 0, 6), 22, 17.53), 0.1);
  EXPECT_NEAR(3.0, valueAt(s.at(T309, 22, 0, 6), 22, 26.32), 0.05);
  const double c309[4][2] = {{120, 80}, {50, 25}, {20, 10}, {8, 4}};
  for (int o = 0; o < 4; ++o) {
    EXPECT_NEAR(c309[o][0], valueAt(s.at(T309, 30, 0, o), 30, 1000), 0.01) << o;
    EXPECT_NEAR(c309[o][1], valueAt(s.at(T309, 30, 0, o), 30, 10000), 0.01) << o;
  }
  // The limits follow from the lines with the constant 12.2: 873.15 K at 1000 h gives 873.15 *
  // 15.2 / 1000 = 13.272, and 1173.15 K at 10000 h gives 1173.15 * 16.2 / 1000 = 19.005.
  expectMasterCurve(s.find(T309, 30, 0, 4), s.orientation(T309, 30, 0, 4), {12.2, 873, 1174, 10}, 13.272, 19.005);
  EXPECT_EQ(1.0, s.at(T309, 30, 0, 4).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  // 310: two heat treatments, each a family on its master curve
  expectMasterCurve(s.find(T310, 22, 0, 9), s.orientation(T310, 22, 0, 9), {10.5, 810, 1256, 15}, 10.94, 18.21);
  expectMasterCurve(s.find(T310, 22, 1, 8), s.orientation(T310, 22, 1, 8), {13, 810, 1256, 10}, 10.53, 20.09);
  // The master curve sits in the orientation right after its lines, here 8 after 0 to 7. The
  // constant 13 must be the one given for the master curve above, or the lines are compared at the
  // wrong parameter.
  expectLinesFollowMaster(s, T310, 22, 1, {0, 1, 2, 3, 4, 5, 6, 7}, 8, 13, 0.03);
  expectLinesFollowMaster(s, T310, 22, 0, {1, 2, 3, 4, 5, 6}, 9, 10.5, 0.025);
  EXPECT_DOUBLE_EQ(fahrenheit(1800), s.at(T310, 22, 1, 7).getRefTemperatureK());
  EXPECT_EQ(1000.0, s.at(T310, 22, 1, 0).getTemperature(1));
  EXPECT_EQ(100000.0, s.at(T310, 22, 0, 0).getTemperature(1));
  // 310S: plate lines from 1000 h cite two sources, those from 10000 h one
  for (int o = 0; o < 7; ++o) {
    const BlockOfData& d = s.at(T310S, 22, 0, o);
    EXPECT_EQ(o % 2 ? 10000.0 : 1000.0, d.getTemperature(0)) << o;
    // Orientation 1 serves as the pattern for the single-source reference: the even lines must
    // differ from it and the odd ones must match it.
    EXPECT_EQ(o % 2 == 0, str(d.getReference()) != str(s.at(T310S, 22, 0, 1).getReference())) << o;
    EXPECT_GT(valueAt(d, 22, d.getTemperature(0)), valueAt(d, 22, 100000)) << o;
  }
  EXPECT_DOUBLE_EQ(1173.15, s.at(T310S, 22, 0, 6).getRefTemperatureK());
  // 314: rupture values at 100 h and 1000 h, master curve and creep lines without one
  const double r314[7][2] = {{188.5, 109.0}, {114.8, 52.5}, {71.9, 29.7}, {47.5, 19.5},
                             {33.8, 14.1},   {25.7, 11.1}, {20.6, 9.3}};
  for (int o = 0; o < 7; ++o) {
    EXPECT_NEAR(r314[o][0], valueAt(s.at(T314, 22, 0, o), 22, 100), 0.1) << o;
    EXPECT_NEAR(r314[o][1], valueAt(s.at(T314, 22, 0, o), 22, 1000), 0.1) << o;
  }
  // With the constant 8, 1200F at 100 h gives 922.04 * 10 / 1000 = 9.22, and 1800F at 1000 h gives
  // 1255.37 * 11 / 1000 = 13.809.
  expectMasterCurve(s.find(T314, 22, 0, 7), s.orientation(T314, 22, 0, 7), {8, 922, 1256, 20}, 9.22, 13.809);
  // The master curve is a fit to the whole family, so at this end it reads 199.2 where the 1200F
  // line itself gives 188.5.
  EXPECT_NEAR(199.2, valueAt(s.at(T314, 22, 0, 7), 22, 9.22), 0.1);
  const double c314[4][2] = {{105, 95}, {50, 35}, {23, 10}, {10, 4}};
  for (int o = 0; o < 4; ++o) {
    EXPECT_NEAR(c314[o][0], valueAt(s.at(T314, 30, 0, o), 30, 1000), 0.01) << o;
    EXPECT_NEAR(c314[o][1], valueAt(s.at(T314, 30, 0, o), 30, 10000), 0.01) << o;
  }
  // The creep lines fill orientations 0 to 3, so a master curve would be found at 4. find is used
  // because it reports an absent set as null.
  EXPECT_EQ(nullptr, s.find(T314, 30, 0, 4));
}
