// The separator that opens the austenitic stainless steels and type 201 of
// zDefineFeAlloysP070: the records, the counts of their data sets, the
// cold-work table, the resistivity pair, converted temperatures and the
// stress-rupture master curve.
#include <gtest/gtest.h>

#include <cmath>

#include "data/FeAlloysP070_P0xxSupport.h"
#include "model/Orientation.h"

using namespace FeAlloysP070Test;

// Compares the separator record and type 201 with expected counts, table values and curve limits,
// then tests that related sets agree with each other. The tests share the set cached by type201()
// and change nothing in it. Limits are read through getTemperature() whatever the axis is:
// temperature for most curves, strain for property 4, time or the master-curve parameter for
// property 22. Several checks evaluate two or three sets at the same point, so editing one set
// alone can break a relation tested further down.
TEST(FeAlloysP070, AppendsTheSeparatorAndType201) {
  expectRows(type201(), 70,
             {SEPARATOR,
              {T201, "201",
               {{0, "S20100"}, {1, "1.4372"}, {3, "SUS 201"}, {2, "X12CrMnNiN17-7-5"}, {5, "201"},
                {4, "A412 / A429 / A666"}, {6, "J405"}, {8, "Z12CMN 17-07 Az"}, {9, "1Cr17Mn6Ni5N"}},
               "austenitic 4372 17-7Mn",
               "bal. Fe, (16-18) Cr, (3.5-5.5) Ni, (5.5-7.5) Mn, 1 Si, 0.15 C, 0.06 P, 0.03 S (wt %)", 26, 50, 0, 0}});
  const Material& sep = type201().record(0);
  EXPECT_EQ("Fe", str(sep.getElementFamily()));
  // The separator must stay empty, so the 76 sets counted below all belong to 201: 26 curves and
  // 50 single values.
  EXPECT_EQ(0, DataTest::countDataSets(sep));
  // The two sets with version 956 are the stress-strain curves in phase 4, which are examined on
  // their own further down.
  type201().expectVersionCounts(76, {{"956", 2}});
}

// Per property: curves and single values of 201.
TEST(FeAlloysP070, SetCountsPerProperty) {
  // Ten curves of property 4 are four phases with two directions plus the two in phase 4; four of
  // property 22 are three isotherms and the master curve. The 50 single values are 3 x 16 from the
  // table plus the resistivity pair.
  expectPropertyCounts(type201().byId(T201), {{0, 1, 0},  {24, 1, 0}, {8, 1, 0},  {16, 1, 0}, {1, 1, 0},  {9, 1, 0},  {25, 1, 0},
              {3, 1, 0},  {5, 1, 16}, {13, 1, 16}, {29, 1, 16}, {20, 1, 0}, {4, 10, 0}, {22, 4, 0},
              {2, 0, 1},  {10, 0, 1}}, 76);
}

// The cold-work table: two phases of eight levels, three values each, and
// the annealed curve against temperature in phase 0.
TEST(FeAlloysP070, ColdWorkTable) {
  const Steels& s = type201();
  for (int p : {5, 13, 29}) {
    EXPECT_EQ("annealed", s.phaseLabel(T201, p, 0));
    EXPECT_FALSE(s.at(T201, p, 0).isSinglePointData());
    EXPECT_EQ("effect of cold work on room temperature value, longitudinal", s.phaseLabel(T201, p, 1));
    EXPECT_EQ("effect of cold work on room temperature value, transverse", s.phaseLabel(T201, p, 2));
    for (int phase : {1, 2})
      for (int k = 0; k < 8; ++k) {
        const BlockOfData& d = s.at(T201, p, phase, k);
        EXPECT_TRUE(d.isSinglePointData()) << p << " " << phase << " " << k;
        EXPECT_EQ(0.0, d.getRefTemperatureK());
        // The three properties of one level must carry the same note, since hardness and direction
        // describe the level and not the property. For property 5 the set is compared with itself.
        EXPECT_EQ(str(d.note), str(s.at(T201, 5, phase, k).note));
      }
  }
  EXPECT_EQ(3, s.at(T201, 5, 0).getNumOfEqu());
  EXPECT_EQ("6.960000E+02", str(s.at(T201, 5, 1, 0).getEquation(0)));
  EXPECT_EQ("0% cold work", s.orientationLabel(T201, 5, 1, 0));
  // Index 7 is the last of the eight levels. The label gives only the amount of cold work;
  // direction and hardness are in the note.
  EXPECT_EQ("60% cold work", s.orientationLabel(T201, 29, 2, 7));
  EXPECT_EQ("longitudinal, 0% cold work, annealed, hardness HRB 85", str(s.at(T201, 5, 1, 0).note));
  EXPECT_EQ("transverse, annealed then 60% cold work, hardness HRC 47", str(s.at(T201, 13, 2, 7).note));
  EXPECT_EQ("longitudinal, annealed then 60% cold work, hardness HRC 45.5", str(s.at(T201, 13, 1, 7).note));
  // values at both ends of the table
  const struct {
    int property, phase, orientation;
    double value;
  } values[] = {{5, 1, 0, 696},   {13, 1, 0, 301},   {29, 1, 0, 56},  {5, 2, 0, 685}, {29, 2, 0, 62.5},
                {5, 1, 7, 1701},  {13, 1, 7, 1649},  {29, 1, 7, 3.5}, {5, 2, 7, 1742}, {13, 2, 7, 1731},
                {29, 2, 7, 1.5},  {13, 2, 3, 795},   {29, 1, 5, 13.3}};
  for (const auto& v : values)
    EXPECT_DOUBLE_EQ(v.value, valueAt(s.at(T201, v.property, v.phase, v.orientation), v.property, 293.15))
        << v.property << " " << v.phase << " " << v.orientation;
  // strength rises and elongation falls with cold work
  for (int phase : {1, 2})
    for (int k = 1; k < 8; ++k) {
      // k starts at 1 so that k - 1 is a valid level. The comparison is strict: two equal
      // neighbours fail as well.
      EXPECT_GT(valueAt(s.at(T201, 5, phase, k), 5, 293.15), valueAt(s.at(T201, 5, phase, k - 1), 5, 293.15));
      EXPECT_LT(valueAt(s.at(T201, 29, phase, k), 29, 293.15), valueAt(s.at(T201, 29, phase, k - 1), 29, 293.15));
    }
}

TEST(FeAlloysP070, ResistivityPairAndDerivedSets) {
  const Steels& s = type201();
  expectTwin(s.at(T201, 2, 0), s.at(T201, 10, 0), "");
  EXPECT_EQ("6.70000000E-07", str(s.at(T201, 2, 0).getEquation(0)));
  // The reciprocal is about 1492537, so a margin of 1e-3 still demands agreement to roughly nine
  // digits.
  EXPECT_NEAR(1 / 6.7e-7, valueAt(s.at(T201, 10, 0), 10, 293.15), 1e-3);
  // dL/L = mean coefficient x (T - 293), the coefficient its derivative
  for (double T : {400.0, 700.0, 1100.0}) {
    EXPECT_NEAR(valueAt(s.at(T201, 0, 0), 0, T), valueAt(s.at(T201, 8, 0), 8, T) * (T - 293), 2e-8) << T;
    const double h = 0.5;
    // With h = 0.5 the divisor is 1; it keeps the slope right if the step is changed.
    EXPECT_NEAR((valueAt(s.at(T201, 0, 0), 0, T + h) - valueAt(s.at(T201, 0, 0), 0, T - h)) / (2 * h),
                valueAt(s.at(T201, 16, 0), 16, T), 1e-9)
        << T;
  }
  // the diffusivity is k / (rho c) of the record's own curves
  for (double T : {293.0, 673.16})
    EXPECT_NEAR(valueAt(s.at(T201, 25, 0), 25, T),
                valueAt(s.at(T201, 1, 0), 1, T) /
                    (4.184 * valueAt(s.at(T201, 9, 0), 9, T) * valueAt(s.at(T201, 24, 0), 24, T)),
                2e-4)
        << T;
  EXPECT_EQ(773.16, s.at(T201, 1, 0).getTemperature(1));
  // The first specific-heat segment ends at 673.16 K, which is also the upper point of the
  // diffusivity check above.
  EXPECT_EQ(673.16, s.at(T201, 9, 0).getTemperature(1));
  EXPECT_EQ(773.16, s.at(T201, 20, 0, 0).getTemperature(1));
  EXPECT_EQ("foil", s.orientationLabel(T201, 20, 0, 0));
  // Exactly 293 and not 293.15, because the relation above takes the length change from T - 293;
  // another reference would shift the zero of dL/L.
  EXPECT_EQ(293.0, s.at(T201, 0, 0).getRefTemperatureK());
  EXPECT_EQ(293.0, s.at(T201, 8, 0).getRefTemperatureK());
}

TEST(FeAlloysP070, StressStrainCurves) {
  const Steels& s = type201();
  const char* levels[] = {"annealed", "10% cold worked", "18% cold worked", "36% cold worked"};
  // Rows are the direction and columns the phase, the reverse of the argument order of at(), which
  // takes the phase first.
  const double ends[2][4] = {{0.01, 0.0035, 0.0062, 0.0057}, {0.01, 0.008, 0.0069, 0.006}};
  for (int o = 0; o < 2; ++o)
    for (int phase = 0; phase < 4; ++phase) {
      SCOPED_TRACE(testing::Message() << phase << " " << o);
      const BlockOfData& d = s.at(T201, 4, phase, o);
      EXPECT_EQ(levels[phase], s.phaseLabel(T201, 4, phase));
      EXPECT_DOUBLE_EQ(293.15, d.getRefTemperatureK());
      // A marker and not a rate: the label of the same curve says that the strain rate is unknown.
      EXPECT_EQ(1e10, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      // n equations have n + 1 limits, so the index equal to the number of equations is the last
      // one, here the end strain.
      EXPECT_EQ(ends[o][phase], d.getTemperature(d.getNumOfEqu()));
      const std::string dir = o == 0 ? "longitudinal" : "transverse";
      EXPECT_EQ("tested at $$20C$$, " + dir + ", unknown strain rate", s.orientationLabel(T201, 4, phase, o));
      EXPECT_EQ(0u, str(d.note).find(std::string(levels[phase]) + ", " + dir + ", values were converted"));
      // These curves name no tested lot, unlike the pair in phase 4 below, which carries its own
      // composition.
      EXPECT_TRUE(d.composition.getComposition().empty());
      // each curve hardens: its end stress above its start
      EXPECT_GT(valueAt(d, 4, d.getTemperature(d.getNumOfEqu())), valueAt(d, 4, 0));
    }
  for (int o : {0, 1}) {
    const BlockOfData& d = s.at(T201, 4, 4, o);
    EXPECT_EQ("956", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(0.001, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ("bal. Fe, 17.2 Cr, 6.8 Mn, 4.5 Ni, 0.027 C, 0.4 Si, 0.031 P, 0.001 S, 0.203 N (wt %)",
              str(d.composition.getComposition()));
    // The first equation covers strains up to 0.015; for the transverse curve the second then runs
    // to 0.48.
    EXPECT_EQ(0.015, d.getTemperature(1));
  }
  EXPECT_NE(std::string::npos, str(s.at(T201, 4, 4, 0).note).find("UTS = SS(900.00 MPa)SS, YS = SS(700.00 MPa)SS, 60% elongation"));
  EXPECT_NE(std::string::npos, str(s.at(T201, 4, 4, 1).note).find("UTS = SS(880.00 MPa)SS, YS = SS(600.00 MPa)SS, 72% elongation"));
  EXPECT_EQ(0.48, s.at(T201, 4, 4, 1).getTemperature(2));
}

TEST(FeAlloysP070, StressRuptureAndMasterCurve) {
  const Steels& s = type201();
  // These are 1200, 1350 and 1500 F: (1200 - 32) / 1.8 + 273.15 = 922.0389 K.
  const double kelvin[] = {922.0388888888889, 1005.3722222222222, 1088.7055555555555};
  // Upper time limits in hours. The hottest isotherm stops at 1000 h, so that is the longest time
  // at which the three can be compared with the master curve.
  const double last[] = {10000, 10000, 1000};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = s.at(T201, 22, 0, o);
    EXPECT_DOUBLE_EQ(kelvin[o], d.getRefTemperatureK()) << o;
    EXPECT_EQ(7, (int)d.getEquationType());
    EXPECT_EQ(100.0, d.getTemperature(0));
    EXPECT_EQ(last[o], d.getTemperature(1));
    // each isotherm lies within the master curve's 5 % spread at 1000 h
    const double P = d.getRefTemperatureK() * (20 + 3) / 1000;
    // P is the Larson-Miller parameter with constant 20, and the 3 is log10 of 1000 h. The first
    // isotherm gives 922.04 x 23 / 1000 = 21.21, the last 25.04, just inside the upper limit of
    // 25.05 expected below.
    EXPECT_NEAR(valueAt(d, 22, 1000), valueAt(s.at(T201, 22, 0, 3), 22, P), 0.05 * valueAt(d, 22, 1000)) << o;
  }
  // The 20 must equal the constant used for P above, or the isotherms would be compared at the
  // wrong place on the curve.
  expectMasterCurve(s.find(T201, 22, 0, 3), s.orientation(T201, 22, 0, 3), {20, 921, 1089, 5}, 20.27, 25.05);
  // The master curve merges several test temperatures, so it has no reference temperature of its
  // own and the field stays 0.
  EXPECT_EQ(0.0, s.at(T201, 22, 0, 3).getRefTemperatureK());
  EXPECT_EQ("calculated from the stress-rupture data", str(s.at(T201, 22, 0, 3).getReference()));
}
