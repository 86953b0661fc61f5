// The hot-work, creep-resisting, bearing and austenitic steels of
// zDefineFeAlloysP068 and zDefineFeAlloysP069: the records each class appends,
// fatigue knees, master curves, stress-strain and derived sets; and the eight
// classes from zDefineFeAlloysP062 together.
#include <gtest/gtest.h>

#include <cmath>

#include "data/FeAlloysP062_P069Support.h"
#include "model/Orientation.h"

using namespace FeAlloysP062Test;

// Rows are matched by position, so a record that is inserted, dropped or moved within the class
// fails here. The other tests of this class look records up by id and would not notice a change of
// order. A row holds the id, the name, numbered designations, keywords and the composition text,
// then four numbers of which the first two count data sets.
TEST(FeAlloysP068, AppendsItsRecordsInOrder) {
  expectRows(hotWorkAndBearingSteels(), 68,
             {{VACARC, "Dynaflex Vac-Arc", {}, "Vascojet 1000", "bal. Fe, 5 Cr, 1.3 Mo, 0.9 Si, 0.5 V, 0.4 C, 0.3 Mn (wt %)", 14, 0, 0, 0},
              {COSTE, "COST E", {}, "", "bal. Fe, 10.4 Cr, 1.1 Mo, 1 W, 0.12 C, 0.18 V, 0.45 Mn, 0.75 Ni, 0.1 Si, 0.045 Nb, 0.05 N (wt %)", 6, 0, 0, 0},
              {COSTFB2, "COST FB2", {{2, "X13CrMoCoVNbNB921"}}, "",
               "bal. Fe, 9 Cr, 1.5 Mo, 1.2 Co, 0.12 C, 0.2 V, 0.4 Mn, 0.05 Nb, (0.008-0.011) B, (0.015-0.03) N (wt %)", 28, 0, 0, 0},
              {CBS50, "CBS-50 NiL", {{7, "6278"}, {0, "K91231"}}, "M50NIL LCS F-17 S-400 S-SPEC-35 B50TF47 C50TF84 MS-198 MSRR6113",
               "bal. Fe, 0.13 C, 4.2 Cr, 4.25 Mo, 3.4 Ni, 0.2 Si, 0.25 Mn, 1.2 V (wt %)", 8, 1, 0, 0},
              {CBS600, "CBS-600 (AMS 6255)", {{7, "6255"}}, "", "bal. Fe, 0.19 C, 0.6 Mn, 1.1 Si, 1.45 Cr, 1 Mo, 0.06 Al (wt %)", 17, 0, 0, 0}});
  // The total is the sum of the first two counts of the five rows: 14 + 6 + 28 + 8 + 17 = 73, plus
  // the one single value of CBS-50 NiL. A set added to a record therefore changes both its row and
  // this number. The four sets of version 958 are the CBS-50 NiL fatigue curves checked in the
  // next test.
  hotWorkAndBearingSteels().expectVersionCounts(74, {{"958", 4}});
}

// S-N knees, fatigue limits, deg F test temperatures and the tested lot.
TEST(FeAlloysP068, FatigueKneesAndTestConditions) {
  const Steels& s = hotWorkAndBearingSteels();
  const double limits[] = {482.65, 620.55, 861.5352, 551.5556, 758.45, 413.7};
  const double rRatios[] = {0, -1, 0, -1, 0, -1};
  const double temperaturesF[] = {75, 75, 800, 800, 1000, 1000};
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = s.at(VACARC, 6, 0, o);
    // Breakpoints are read through getTemperature whatever the axis is; for property 6 they are
    // cycles. Breakpoint 1 is the knee where the falling line hands over to the fatigue limit, and
    // breakpoint 2 is the end of the limit.
    const double knee = d.getTemperature(1);
    // One part in 1e12 below the knee still selects the falling line, so this tests where that
    // line ends. It may miss the limit by 0.01 %, about 0.048 for 482.65, whereas the limit itself
    // has to match to 1e-6.
    EXPECT_NEAR(limits[o], valueAt(d, 6, knee * (1 - 1e-12)), 1e-4 * limits[o]);
    EXPECT_NEAR(limits[o], valueAt(d, 6, d.getTemperature(2)), 1e-6);
    // The R ratio comes first; 1e10 means that no e-N strain rate is given, and the last 1 is Kt.
    expectExtras(d, rRatios[o], 1e10, 1);
    // The table keeps deg F and the record keeps kelvin: 800 F gives 768 / 1.8 + 273.15 = 699.817
    // K.
    EXPECT_NEAR((temperaturesF[o] - 32) / 1.8 + 273.15, d.getRefTemperatureK(), 1e-9);
    EXPECT_EQ("bal. Fe, 4.97 Cr, 1.3 Mo, 0.88 Si, 0.5 V, 0.4 C, 0.27 Mn, 0.016 P, 0.01 S (wt %)", str(d.getComposition()));
  }
  EXPECT_NEAR(1171.88, valueAt(s.at(VACARC, 6, 0, 0), 6, 49000), 0.01);
  EXPECT_EQ("solid", s.phaseLabel(VACARC, 0, 0));
  EXPECT_EQ("austenitized & tempered", s.phaseLabel(VACARC, 22, 0));
  EXPECT_EQ(0.01, s.at(VACARC, 22, 0, 2).getTemperature(0));
  EXPECT_EQ(2, s.at(VACARC, 22, 0, 2).getNumOfEqu());
  // CBS-50 NiL: the knee is where the line reaches the limit
  const double cbsLimits[] = {2017.40, 1798.00, 1641.64, 1230.20};
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = s.at(CBS50, 6, 0, o);
    EXPECT_NEAR(cbsLimits[o], valueAt(d, 6, 5e6), 0.01) << o;
    const double limit = valueAt(d, 6, 5e6);
    // The line is compared with the curve's own limit, not with the table. The table has two
    // decimals, too coarse for a relative 1e-6, which is only about 0.002 at 2017.40.
    EXPECT_NEAR(valueAt(d, 6, d.getTemperature(1) * (1 - 1e-12)), limit, 1e-6 * limit) << o;
    expectExtras(d, 0.05, 1e10, 1);
    EXPECT_EQ("958", str(d.getAddEditHistoryVersionStr()));
  }
}

TEST(FeAlloysP068, CreepMasterCurveAndCompression) {
  const Steels& s = hotWorkAndBearingSteels();
  const BlockOfData* master = s.find(COSTE, 22, 0, 4);
  // The braces start with the constant of the time-temperature parameter, 22.5, which the loop
  // below has to repeat; 838 and 923 K enclose the four isotherm temperatures.
  expectMasterCurve(master, s.orientation(COSTE, 22, 0, 4), {22.5, 838, 923, 8}, 21.554, 24.986);
  // find can return null, and a fatal failure inside a helper function leaves only that helper.
  // This assertion ends the test before the loop dereferences master.
  ASSERT_TRUE(master);
  const double refT[] = {838.706, 866.5, 894.261, 922};
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = s.at(COSTE, 22, 0, o);
    EXPECT_NEAR(refT[o], d.getRefTemperatureK(), 1e-3) << o;
    // The geometric mean of the first and last time is the middle of the range on a log scale: 100
    // and 10000 would give 1000, where the arithmetic mean would sit close to the long end.
    const double t = std::sqrt(d.getTemperature(0) * d.getTemperature(1));
    // This is the Larson-Miller parameter in thousands, the x value of the master curve. At 866.5
    // K and 1000 h it is 866.5 * (22.5 + 3) / 1000 = 22.096, inside the range 21.554 to 24.986.
    const double P = d.getRefTemperatureK() * (22.5 + std::log10(t)) / 1000;
    // Master curve and isotherms are separate curves that agree only approximately, hence the
    // allowance of 8.1 % of the isotherm's value. Where that value is 226.85 the two may differ by
    // about 18.
    EXPECT_NEAR(valueAt(*master, 22, P), valueAt(d, 22, t), 0.081 * valueAt(d, 22, t)) << o;
  }
  EXPECT_EQ(866.5, s.at(COSTE, 22, 0, 1).getRefTemperatureK());
  EXPECT_NEAR(226.85, valueAt(s.at(COSTE, 22, 0, 0), 22, 20000), 0.01);
  // COST FB2: rate as phase and extra value, the 2155 F label at 1453.15 K
  const double rates[] = {0.001, 0.01, 0.1, 0.5};
  for (int p = 0; p < 4; ++p)
    for (int o = 0; o < 7; ++o) {
      const BlockOfData& d = s.at(COSTFB2, 12, p, o);
      EXPECT_EQ(rates[p], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(0.0, d.getTemperature(0));
      // A rate of 0.5 at the second temperature is the one curve of the 28 with a single segment;
      // all others have two.
      EXPECT_EQ(p == 3 && o == 1 ? 1 : 2, d.getNumOfEqu()) << p << " " << o;
      EXPECT_EQ("tested at $$2155F$$", s.orientationLabel(COSTFB2, 12, p, 4));
    }
  // Converting the label's 2155 F would give 1452.59 K. The stored value is 1180 C exactly, so it
  // must not be recalculated from the label.
  EXPECT_DOUBLE_EQ(1453.15, s.at(COSTFB2, 12, 2, 4).getRefTemperatureK());
  EXPECT_NEAR(155.0, valueAt(s.at(COSTFB2, 12, 0, 0), 12, 0), 0.01);
}

TEST(FeAlloysP068, CBS600TensileAndDerivedSets) {
  const Steels& s = hotWorkAndBearingSteels();
  const struct {
    int property, phase;
    double T, value;
  } points[] = {{5, 0, 477, 1570},  {5, 1, 477, 1620},   {13, 0, 477, 1125},  {13, 1, 477, 1185}, {13, 0, 589, 1020},
                {13, 1, 589, 1075}, {29, 0, 477, 11.7},  {29, 0, 533, 16.5},  {29, 0, 589, 17.5}, {29, 1, 477, 16.0},
                {29, 1, 589, 18.2}, {29, 0, 644, 17.5},  {29, 1, 644, 18.2},  {13, 0, 293, 1268.11}};
  for (const auto& p : points) {
    const BlockOfData& d = s.at(CBS600, p.property, p.phase);
    // Each tabulated temperature is approached from both sides. Where it is a joint, the two calls
    // use different segments, and a step of more than 0.01 between them fails at least one of the
    // checks.
    EXPECT_NEAR(p.value, valueAt(d, p.property, p.T - 1e-9), 0.01) << p.property << " " << p.phase << " " << p.T;
    EXPECT_NEAR(p.value, valueAt(d, p.property, p.T + 1e-9), 0.01) << p.property << " " << p.phase << " " << p.T;
  }
  EXPECT_EQ(4, s.at(CBS600, 29, 0).getNumOfEqu());
  // Phase 1 has no tabulated point at 533 K for property 29, and it has one segment fewer than
  // phase 0.
  EXPECT_EQ(3, s.at(CBS600, 29, 1).getNumOfEqu());
  // constant MTE = CTE, diffusivity to 700 K only, nu and K from E and G
  EXPECT_EQ(str(s.at(CBS600, 8, 0).getEquation(0)), str(s.at(CBS600, 16, 0).getEquation(0)));
  EXPECT_EQ(700.0, s.at(CBS600, 25, 0).getTemperature(1));
  for (double T : {293.0, 550.0, 824.0}) {
    const double E = valueAt(s.at(CBS600, 3, 0), 3, T), G = valueAt(s.at(CBS600, 11, 0), 11, T);
    const double nu = valueAt(s.at(CBS600, 19, 0), 19, T);
    // For an isotropic solid nu = E / (2G) - 1. With E = 200 and G = 77 that is 0.2987; the stored
    // curve may deviate by 0.12 % of itself.
    EXPECT_NEAR(E / (2 * G) - 1, nu, 0.0012 * nu) << T;
    // K is worked out from the stored nu, not from E and G again. The 0.12 % allowed for nu would
    // shift K by about 0.18 % near nu = 0.3, far more than the 0.011 % tolerated here.
    EXPECT_NEAR(E / (3 * (1 - 2 * nu)), valueAt(s.at(CBS600, 27, 0), 27, T), 1.1e-4 * E / (3 * (1 - 2 * nu))) << T;
  }
  // CBS-50 NiL: the modulus only as a room-temperature value
  EXPECT_NEAR(203, valueAt(s.at(CBS50, 3, 0), 3, 293.15), 1e-9);
  EXPECT_TRUE(s.at(CBS50, 3, 0).isSinglePointData());
}

TEST(FeAlloysP069, AppendsItsRecordsInOrder) {
  expectRows(bearingAndAusteniticSteels(), 69,
             {{CSS42L, "CSS-42L VIM-VAR (AMS 5932)", {{7, "5932"}}, "bearing steel",
               "bal. Fe, 14 Cr, 12.5 Co, 4.75 Mo, 2 Ni, 0.6 V, 0.12 C, 0.02 Nb (wt %)", 11, 0, 0, 0},
              {CRB7, "CRB-7 alloy", {}, "", "bal. Fe, 14 Cr, 1.1 C, 0.3 Si, 2 Mo, 1 V, 0.4 Mn, 0.25 Nb (wt %)", 4, 0, 0, 0},
              {SANICRO25, "Sanicro 25", {{0, "S31035"}}, "",
               "bal. Fe, 25 Ni, 22.5 Cr, 3.6 W, 3 Cu, 1.5 Co, 0.5 Mn, 0.5 Nb, 0.23 N, 0.2 Si, 0.1 C max (wt %)", 24, 2, 0, 0}});
  // 11 + 4 + 24 curves and the 2 further sets of Sanicro 25 make the 41.
  bearingAndAusteniticSteels().expectVersionCounts(41, {{"948 988", 4}, {"958", 4}});
}

TEST(FeAlloysP069, FatigueRuptureAndStressStrain) {
  const Steels& s = bearingAndAusteniticSteels();
  const struct {
    int orientation;
    double start, startValue, limit;
  } sn[] = {{0, 4200, 1908.5, 1565.1}, {1, 110, 1836.2, 1279.4}, {2, 5800, 1514.7, 1297.4}};
  for (const auto& c : sn) {
    SCOPED_TRACE(c.orientation);
    const BlockOfData& d = s.at(CSS42L, 6, 0, c.orientation);
    EXPECT_NEAR(c.startValue, valueAt(d, 6, c.start), 0.1);
    EXPECT_NEAR(c.limit, valueAt(d, 6, 5e6 > d.getTemperature(1) ? 9e6 : 5e6), 0.1);
    // Neither call hits the knee itself, so the result does not depend on which segment owns the
    // breakpoint.
    EXPECT_NEAR(valueAt(d, 6, d.getTemperature(1) * (1 - 1e-12)), valueAt(d, 6, d.getTemperature(1) * (1 + 1e-9)), 0.01);
    expectExtras(d, 0.05, 1e10, 1);
  }
  // This curve stays out of the loop above because it has one segment: its breakpoint 1 is the end
  // of the range and not a knee.
  const BlockOfData& one = s.at(CSS42L, 6, 0, 3);
  EXPECT_EQ(1, one.getNumOfEqu());
  EXPECT_NEAR(997.8, valueAt(one, 6, 20000), 0.1);
  // The identifier spells out record id, property, phase and orientation, the same four keys that
  // at() takes, so moving the set to another slot changes it.
  EXPECT_EQ("1638|6|0|3", str(one.getDatasetUniqueIdentifierStr()));
  EXPECT_DOUBLE_EQ(403.15, one.getRefTemperatureK());
  // Sanicro 25 stress rupture and its master curve
  const BlockOfData* master = s.find(SANICRO25, 22, 0, 6);
  expectMasterCurve(master, s.orientation(SANICRO25, 22, 0, 6), {20, 873, 1024, 5}, 20.24, 24.61);
  ASSERT_TRUE(master);
  EXPECT_NEAR(502.0, valueAt(*master, 22, 20.24), 0.1);
  EXPECT_EQ("1239|22|0|6", str(master->getDatasetUniqueIdentifierStr()));
  const double hours10k[] = {500, 380, 230, 145, 85, 50}, hours100k[] = {405, 325, 155, 95, 50, 25};
  for (int o = 0; o < 6; ++o) {
    EXPECT_NEAR(hours10k[o], valueAt(s.at(SANICRO25, 22, 0, o), 22, 1e4), 1e-4 * hours10k[o]) << o;
    EXPECT_NEAR(hours100k[o], valueAt(s.at(SANICRO25, 22, 0, o), 22, 1e5), 1e-4 * hours100k[o]) << o;
  }
  // The sixth isotherm lies above the 873 to 1024 K given for the master curve. At 1e5 h its
  // parameter would be 1073.15 * (20 + 5) / 1000 = 26.83, beyond the curve's end at 24.61.
  EXPECT_DOUBLE_EQ(1073.15, s.at(SANICRO25, 22, 0, 5).getRefTemperatureK());
  // true stress-strain: start, joint and end values, the tested lot, the rate
  const struct {
    int orientation;
    double refT, s0, e1, s1, e2, s2;
  } ss[] = {{0, 296.15, 325.1, 0.057, 461.55, 0.46, 1189.0}, {1, 973.15, 194.7, 0.08, 332.31, 0.41, 738.9}};
  for (const auto& c : ss) {
    const BlockOfData& d = s.at(SANICRO25, 4, 0, c.orientation);
    EXPECT_DOUBLE_EQ(c.refT, d.getRefTemperatureK());
    EXPECT_NEAR(c.s0, valueAt(d, 4, 0), 0.01);
    // The x axis is strain here, so the step around the joint is 1e-12, far smaller than the
    // strains of 0.057 and 0.08 but still well above the resolution of a double.
    EXPECT_NEAR(c.s1, valueAt(d, 4, c.e1 - 1e-12), 0.01);
    EXPECT_NEAR(c.s1, valueAt(d, 4, c.e1 + 1e-12), 0.01);
    EXPECT_NEAR(c.s2, valueAt(d, 4, c.e2), 0.01);
    EXPECT_EQ(0.002, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
  // The tested lot differs from the record's composition in one word: it ends in 0.1 C, the record
  // in 0.1 C max. Copying the record's text into these sets would fail.
  for (int p : {4, 6, 14})
    for (int o = 0; o < 2; ++o)
      EXPECT_EQ("bal. Fe, 25 Ni, 22.5 Cr, 3.6 W, 3 Cu, 1.5 Co, 0.5 Mn, 0.5 Nb, 0.23 N, 0.2 Si, 0.1 C (wt %)",
                str(s.at(SANICRO25, p, 0, o).getComposition()))
          << p << " " << o;
  EXPECT_EQ("", str(s.at(SANICRO25, 22, 0, 0).getComposition()));
  EXPECT_EQ("tested at $$23C$$, R = -1, axial, plastic strain amplitude", s.orientationLabel(SANICRO25, 14, 0, 0));
}

TEST(FeAlloysP069, ExpansionDensityAndResistivity) {
  const Steels& s = bearingAndAusteniticSteels();
  expectTwin(s.at(SANICRO25, 2, 0), s.at(SANICRO25, 10, 0), "");
  // The conductivity set stores the resistivity text and is inverted on evaluation: 1 / 9.8e-7 =
  // 1.0204e6. Code that reads the equation text directly gets the resistivity.
  EXPECT_EQ("9.80000000E-07", str(s.at(SANICRO25, 10, 0).getEquation(0)));
  EXPECT_NEAR(1.0204e6, valueAt(s.at(SANICRO25, 10, 0), 10, 293.15), 100);
  EXPECT_EQ(873.16, s.at(CSS42L, 16, 0).getTemperature(1));
  EXPECT_EQ(1073.16, s.at(CSS42L, 0, 0).getTemperature(1));
  const struct {
    long uid;
    double rho, tolerance;
  } densities[] = {{CSS42L, 7.93001, 2e-5}, {CRB7, 7.75720, 5e-4}, {SANICRO25, 8.10045, 5e-5}};
  for (const auto& d : densities) {
    const BlockOfData& rho = s.at(d.uid, 24, 0);
    const BlockOfData& dll = s.at(d.uid, 0, 0);
    // Mass is conserved, so density times (1 + dL/L) cubed is the same at every temperature. For
    // an expansion of 0.01, a density of 7.93001 falls to 7.93001 / 1.030301 = 7.6968.
    for (double T : {293.0, 600.0, 900.0})
      EXPECT_NEAR(d.rho, valueAt(rho, 24, T) * std::pow(1 + valueAt(dll, 0, T), 3), d.tolerance) << d.uid << " " << T;
  }
  // records 1 and 2: dL/L = MTE x (T - 293); CTE = MTE at 293 K
  for (long uid : {CSS42L, CRB7})
    for (double T : {293.0, 500.0, 800.0}) {
      // At 293 K the right side is zero, so this also holds dL/L to within 2e-9 of zero at the
      // reference temperature.
      EXPECT_NEAR(valueAt(s.at(uid, 0, 0), 0, T), valueAt(s.at(uid, 8, 0), 8, T) * (T - 293), 2e-9) << uid << " " << T;  // to the printed digits
    }
  // The CTE is the slope of dL/L = MTE * (T - 293), which is MTE + (T - 293) * MTE'. The second
  // term vanishes at 293 K, the one temperature where both curves must agree.
  EXPECT_NEAR(valueAt(s.at(CSS42L, 16, 0), 16, 293), valueAt(s.at(CSS42L, 8, 0), 8, 293), 1e-11);
  for (double T : {293.0, 800.0, 1300.0})
    EXPECT_NEAR(valueAt(s.at(SANICRO25, 0, 0), 0, T), valueAt(s.at(SANICRO25, 8, 0), 8, T) * (T - 293), 5.3e-5) << T;
}

// The eight classes append 42 entries: 41 materials and one separator, the
// third record of zDefineFeAlloysP063.
TEST(FeAlloysP062_P069, TogetherAppend42EntriesOf41Materials) {
  FXArray<Material> m;
  // Loading starts at index 100, so the classes have to append from the index they are given and
  // not from zero.
  const long end = DataTest::load(m, classNames(62, 69), 100, 200);
  // The loop below runs up to end, so a wrong count stops the test before it reads entries that no
  // class filled.
  ASSERT_EQ(100 + 42, end);
  int materials = 0, separators = 0;
  for (long i = 100; i < end; ++i) {
    const Material& rec = m[(FXint)i];
    // This comes before the branch, so the separator needs the element family as well; only the id
    // check is limited to materials.
    EXPECT_EQ("Fe", str(rec.getElementFamily())) << i;
    if (rec.getFullName() == Material::BREAK_STRING) {
      ++separators;
      EXPECT_EQ(100 + 4 + 2, i);  // after AF1410 to M54, Ferrium S53 and Boehler P800
    } else {
      ++materials;
      EXPECT_GT(rec.getUniqueID(), 0) << str(rec.getFullName());
    }
  }
  EXPECT_EQ(41, materials);
  EXPECT_EQ(1, separators);
}
