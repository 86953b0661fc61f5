// The Ferrium, AF1410, duplex and superaustenitic steels of zDefineFeAlloysP062
// and zDefineFeAlloysP063: the records each class appends, and the edge cases
// that catch transcription faults (derived sets that follow their source term
// by term, converted temperatures, metadata, knees of fatigue curves).
#include <gtest/gtest.h>

#include <cmath>

#include "data/FeAlloysP062_P069Support.h"
#include "model/Orientation.h"

using namespace FeAlloysP062Test;

namespace {

/// The coefficients of a polynomial text, x^0 first.
std::vector<double> coefficients(const BlockOfData& d, int segment) {
  std::vector<double> c;
  const FXString& text = d.getEquation(segment);
  // Five points determine a polynomial of degree four or less exactly.
  double v[5];
  for (int i = 0; i < 5; ++i) v[i] = DataTest::polynomialValue(text, i);
  // Newton forward differences at 0, 1, 2, 3, 4 to power coefficients.
  double d1[4], d2[3], d3[2], d4 = 0;
  for (int i = 0; i < 4; ++i) d1[i] = v[i + 1] - v[i];
  for (int i = 0; i < 3; ++i) d2[i] = d1[i + 1] - d1[i];
  for (int i = 0; i < 2; ++i) d3[i] = d2[i + 1] - d2[i];
  d4 = d3[1] - d3[0];
  c = {v[0], d1[0], d2[0] / 2, d3[0] / 6, d4 / 24};
  return c;
}

}  // namespace

TEST(FeAlloysP062, AppendsItsRecordsInOrder) {
  expectRows(ferrium(), 62,
             {{AF1410, "AF1410", {{7, "6527"}}, "MMS-214 LCM05-1421",
               "bal. Fe, 14 Co, 10 Ni, 2 Cr, 1 Mo, 0.15 C, 0.1 Mn, 0.1 Si (wt %)", 47, 1, 1623.15, 1693.15},
              {C61, "Ferrium C61 (AMS 6517)", {{0, "K93061"}}, "",
               "bal. Fe, 18 Co, 9.5 Ni, 3.5 Cr, 1.1 Mo, 0.15 C, 0.08 V (wt %)", 13, 0, 0, 0},
              {C64, "Ferrium C64 (AMS 6509)", {{0, "K92731"}, {7, "6509"}}, "",
               "bal. Fe, 16.3 Co, 7.5 Ni, 3.5 Cr, 1.75 Mo, 0.2 W, 0.11 C, 0.02 V (wt %)", 10, 0, 0, 0},
              {M54, "Ferrium M54 (AMS 6516)", {}, "", "bal. Fe, 10 Ni, 7 Co, 2 Mo, 1.3 W, 1 Cr, 0.3 C, 0.1 V (wt %)",
               9, 7, 0, 0}});
  ferrium().expectVersionCounts(87, {{"958", 8}, {"952", 8}});
}

// Shear and bulk modulus follow E / 2.54 and E / 1.38 term by term, the
// average the mean of the two directions; Poisson's ratio is 0.27 throughout.
TEST(FeAlloysP062, AF1410ElasticConstantsFollowTheirRelations) {
  const Steels& s = ferrium();
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const std::vector<double> e = coefficients(s.at(AF1410, 3, 0, o), 0);
    const std::vector<double> g = coefficients(s.at(AF1410, 11, 0, o), 0);
    const std::vector<double> k = coefficients(s.at(AF1410, 27, 0, o), 0);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(g[i], e[i] / 2.54, 1e-8 * std::fabs(e[i]) + 1e-14) << i;
      EXPECT_NEAR(k[i], e[i] / 1.38, 1e-8 * std::fabs(e[i]) + 1e-14) << i;
    }
    EXPECT_DOUBLE_EQ(0.27, valueAt(s.at(AF1410, 19, 0, o), 19, 500));
    EXPECT_EQ(str(s.at(AF1410, 3, 0, o).note), str(s.at(AF1410, 27, 0, o).note));
    EXPECT_EQ(str(s.at(AF1410, 3, 0, o).getComposition()), str(s.at(AF1410, 5, 0, 0).getComposition()));
  }
  for (double T : {293.0, 500.0, 700.0})
    EXPECT_NEAR(valueAt(s.at(AF1410, 3, 0, 2), 3, T),
                (valueAt(s.at(AF1410, 3, 0, 0), 3, T) + valueAt(s.at(AF1410, 3, 0, 1), 3, T)) / 2, 1e-5);
  EXPECT_DOUBLE_EQ(7.86, valueAt(s.at(AF1410, 24, 0), 24, 293.15));
  EXPECT_EQ("estimated value", str(s.at(AF1410, 24, 0).note));
  EXPECT_EQ("", str(s.at(AF1410, 24, 0).getReference()));
}

// The 28 flow curves: phase = strain rate (extra value), orientation = test
// temperature (reference temperature, converted from deg C), one lot and note.
TEST(FeAlloysP062, AF1410CompressionCurvesCarryRateAndTemperature) {
  const Steels& s = ferrium();
  const double rates[] = {0.001, 0.01, 0.1, 1};
  const std::string note = str(s.at(AF1410, 12, 0, 0).note);
  const std::string lot = str(s.at(AF1410, 12, 0, 0).getComposition());
  EXPECT_EQ(lot, "bal. Fe, 0.18 C, 13.74 Co, 10.44 Ni, 2 Cr, 1.02 Mo, 0.01 Mn, 0.03 Si, 0.015 Al, 0.013 Ti, 0.002 P, 0.0015 S (wt %)");
  for (int p = 0; p < 4; ++p)
    for (int o = 0; o < 7; ++o) {
      SCOPED_TRACE(testing::Message() << p << " " << o);
      const BlockOfData& d = s.at(AF1410, 12, p, o);
      EXPECT_EQ(2, d.getNumOfEqu());
      EXPECT_EQ(0.0, d.getTemperature(0));
      EXPECT_DOUBLE_EQ(850 + 50 * o + 273.15, d.getRefTemperatureK());
      EXPECT_EQ(rates[p], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(note, str(d.note));
      EXPECT_EQ(lot, str(d.getComposition()));
      // flow stress falls with temperature and rises with strain rate
      if (o > 0) {
        EXPECT_LT(valueAt(d, 12, 0.5), valueAt(s.at(AF1410, 12, p, o - 1), 12, 0.5));
      }
      if (p > 0) {
        EXPECT_GT(valueAt(d, 12, 0.5), valueAt(s.at(AF1410, 12, p - 1, o), 12, 0.5));
      }
    }
  EXPECT_EQ(0.87, s.at(AF1410, 12, 3, 4).getTemperature(2));
  EXPECT_EQ(0.006, s.at(AF1410, 12, 0, 1).getTemperature(1));
  const BlockOfData& en = s.at(AF1410, 14, 0, 0);
  EXPECT_NEAR(0.0197, valueAt(en, 14, 100), 2e-4);
  EXPECT_NEAR(0.0062, valueAt(en, 14, 10000), 1e-4);
  EXPECT_NEAR(0.0039, valueAt(en, 14, 1e7), 1e-4);
  expectExtras(en, -1, 1e10, 1);
  EXPECT_DOUBLE_EQ(293.15, en.getRefTemperatureK());
}

// Gear-tooth bending fatigue: the falling line meets the fatigue limit at the
// knee breakpoint; the limits are the article's.
TEST(FeAlloysP062, GearFatigueCurvesMeetTheirLimitAtTheKnee) {
  const Steels& s = ferrium();
  const struct {
    long uid;
    int orientation;
    double limit, refT;
  } cases[] = {{C61, 1, 1865.7, 293.15}, {C61, 2, 1622.64, 293.15}, {C61, 3, 1580.3, 403.15},
               {C61, 4, 1049.07, 403.15}, {C64, 1, 1851.3, 293.15}, {C64, 2, 1598.1, 293.15},
               {C64, 3, 1464.2, 403.15},  {C64, 4, 1272.82, 403.15}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.uid << " " << c.orientation);
    const BlockOfData& d = s.at(c.uid, 6, 1, c.orientation);
    ASSERT_EQ(2, d.getNumOfEqu());
    EXPECT_NEAR(c.limit, valueAt(d, 6, 5e6), 0.01);
    EXPECT_NEAR(valueAt(d, 6, d.getTemperature(1) * (1 - 1e-12)), valueAt(d, 6, d.getTemperature(1) * (1 + 1e-9)),
                1e-5 * c.limit);
    EXPECT_GT(valueAt(d, 6, d.getTemperature(0)), c.limit);
    EXPECT_DOUBLE_EQ(c.refT, d.getRefTemperatureK());
    expectExtras(d, 0.05, 1e10, 1);
    EXPECT_EQ("958", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(s.phaseLabel(c.uid, 6, 1), "single tooth bending fatigue");
  }
  // the shot-peened set passes R, no e-N rate and Kt = 1 explicitly
  expectExtras(s.at(C61, 6, 0, 0), 0.1, 1e10, 1);
  // the NASA curve of C64 steps by 0.2 MPa at its knee
  const BlockOfData& nasa = s.at(C64, 6, 1, 0);
  EXPECT_NEAR(0.2, valueAt(nasa, 6, 1098682) - valueAt(nasa, 6, 1098682.001), 1e-3);
  EXPECT_EQ(1, s.at(C64, 6, 0, 0).getNumOfEqu());
  expectExtras(s.at(C64, 6, 0, 0), -1, 1e10, 1);
}

// The Ferrium expansion sets: reference temperature 293 K for dL/L and MTE,
// densities of 7.98 g/cm^3 at 293 K, and the ends of their ranges.
TEST(FeAlloysP062, FerriumExpansionAndDensity) {
  const Steels& s = ferrium();
  for (long uid : {C61, C64, M54}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(293.0, s.at(uid, 0, 0).getRefTemperatureK());
    EXPECT_EQ(293.0, s.at(uid, 8, 0).getRefTemperatureK());
    EXPECT_EQ(0.0, s.at(uid, 16, 0).getRefTemperatureK());
    EXPECT_EQ(0.0, s.at(uid, 24, 0).getRefTemperatureK());
    // 7.98 g/cm^3 over (1 + dL/L)^3 of the stored dL/L, a few 1e-6 off zero at 293 K
    EXPECT_NEAR(7.98, valueAt(s.at(uid, 24, 0), 24, 293), 1e-4);
    EXPECT_EQ(uid == M54 ? 813.16 : 811.0, s.at(uid, 0, 0).getTemperature(1));
    EXPECT_NEAR(0.0, valueAt(s.at(uid, 0, 0), 0, 293), 3e-6);
  }
  EXPECT_EQ(866.0, s.at(M54, 1, 0).getTemperature(1));
  EXPECT_EQ("952", str(s.at(M54, 1, 0).getAddEditHistoryVersionStr()));
  // C64's CTE says it comes from the MTE, M54's only that it is interpolated
  EXPECT_NE(str(s.at(C64, 16, 0).note), str(s.at(M54, 16, 0).note));
  EXPECT_EQ(str(s.at(C64, 0, 0).note), str(s.at(C64, 16, 0).note));
  // M54's Poisson's ratio and bulk modulus are computed from E and G
  EXPECT_NEAR(191.7 / (2 * 73.78) - 1, valueAt(s.at(M54, 19, 0), 19, 293.15), 0.001);
  EXPECT_NEAR(191.7 * 73.78 / (3 * (3 * 73.78 - 191.7)), valueAt(s.at(M54, 27, 0), 27, 293.15), 0.1);
  // the environment is the phase, the coating the orientation, under both phases alike
  for (int o = 0; o < 2; ++o) EXPECT_EQ(s.orientationLabel(M54, 6, 0, o), s.orientationLabel(M54, 6, 1, o));
  EXPECT_EQ("in NaCl", s.phaseLabel(M54, 6, 1));
}

TEST(FeAlloysP063, AppendsItsRecordsInOrder) {
  expectRows(duplexAndAustenitic(), 63,
             {{S53, "Ferrium S53", {{0, "S10500"}}, "",
               "bal. Fe, (13.5-14.5) Co, (9.5-10.5) Cr, (5.2-5.8) Ni, (1.8-2.2) Mo, (0.8-1.2) W, (0.25-0.35) V, (0.19-0.23) C, 0.015 Ti max, 0.01 Al max, 0.1 Mn max, 0.1 Si max, 0.008 P max, 0.006 S max (wt %)",
               9, 4, 0, 0},
              {P800, "Boehler P800", {}, "", "bal. Fe, (16.8-17.3) Co, 0.03 C max, (1.1-1.3) Si, (0.7-1.3) Mn, (1.3-1.5) Cr, (0.1-0.3) V (wt %)",
               6, 1, 0, 1724},
              SEPARATOR,
              {D255, "255", {{0, "S32520 / S32550"}, {1, "1.4507"}, {2, "X2CrNiMoCuN25-6-3"}, {4, "A240 / A479 / A276M"}},
               "duplex ferralium 255 2507Cu UR52N+",
               "bal. Fe, (24-27) Cr, (4.5-6.5) Ni, (3-4) Mo, 1.5 Mn max, 1 Si max, (0.1-0.3) N, 0.04 C, 0.04 S, (1-2.5) Cu (wt %)",
               13, 0, 0, 0},
              {ATI332, "ATI 332Mo", {{0, "S35125"}, {4, "A240"}}, "austenitic",
               "bal. Fe, 34.5 Ni, 21 Cr, 2.4 Mo, 1.1 Mn, 0.4 Si, 0.4 Nb, 0.04 C, 0.04 N (wt %)", 8, 1, 0, 0},
              {ATI334, "ATI 334Mo", {{0, "S33425"}, {4, "A240 / A480"}}, "austenitic",
               "bal. Fe, (21-23) Cr, (20-23) Ni, (2-3) Mo, (0.15-0.6) Al, (0.15-0.6) Ti, 1.5 Mn max, 1 Si max, 0.08 C max, 0.045 P max, 0.02 S max (wt %)",
               8, 1, 0, 0},
              {AL6XN, "AL-6XN",
               {{0, "N08367"}, {1, "1.4529"}, {3, "SUS 836L"}, {2, "X1NiCrMoCuN25-20-7"},
                {4, "A240 / A479 / A194 / A358 / A409 / A813 / A814 / A269 / A270 / A249 / A688 / A182 / A351 / A743 / A744 / B366 / B564 / B462 / B472 / B675 / B676 / B688 / B690 / B691 / B804 / B834"}},
               "super austenitic SA240 SB688 SB691 SA358 SA409 SB675 SA813 SA814 SA312 SA249 SA688 SB676 SB690 SB462 SB366 SB564 SB804 SA351",
               "bal. Fe, (23.5-25.5) Ni, (20-22) Cr, (6-7) Mo, 1 Si max, 2 Mn max, (0.18-0.25) N, 0.75 Cu max, 0.03 C max, 0.03 S max, 0.04 P max (wt %)",
               36, 5, 0, 0}});
  duplexAndAustenitic().expectVersionCounts(92, {{"988", 7}});
  EXPECT_EQ(0, DataTest::countDataSets(duplexAndAustenitic().record(2)));  // the separator
}

// The resistivity loops: the conductivity set holds the resistivity text and
// evaluates to its reciprocal; the P800 solid set precedes the liquid one.
TEST(FeAlloysP063, ConductivityIsTheReciprocalOfTheResistivity) {
  const Steels& s = duplexAndAustenitic();
  expectTwin(s.at(D255, 2, 0), s.at(D255, 10, 0), "");
  expectTwin(s.at(P800, 2, 0), s.at(P800, 10, 0), "");
  expectTwin(s.at(P800, 2, 1), s.at(P800, 10, 1), "");
  expectTwin(s.at(AL6XN, 2, 0), s.at(AL6XN, 10, 0), "");
  EXPECT_NEAR(1.2202e6, valueAt(s.at(D255, 10, 0), 10, 293), 100);
  EXPECT_NEAR(8.2447e5, valueAt(s.at(P800, 10, 0), 10, 1293), 100);
  EXPECT_NEAR(1.2901e-6, valueAt(s.at(P800, 2, 1), 2, 1747), 1e-10);
  EXPECT_EQ(1734.16, s.at(P800, 2, 0).getTemperature(1));
  EXPECT_EQ(1724.16, s.at(P800, 25, 0).getTemperature(1));
  EXPECT_EQ(1747.0, s.at(P800, 25, 1).getTemperature(0));
  // AL-6XN's resistivity is 0.89 uohm-m, as for any 6Mo superaustenitic
  // stainless; a hundredth of it would be the resistivity of copper.
  EXPECT_DOUBLE_EQ(8.9e-7, valueAt(s.at(AL6XN, 2, 0), 2, 293.15));
  EXPECT_NEAR(1.1236e6, valueAt(s.at(AL6XN, 10, 0), 10, 293.15), 100);
}

// Converted test temperatures, strain rates and tested lots of the
// stress-strain curves; S-N curves read ln N.
TEST(FeAlloysP063, StressStrainAndFatigueMetadata) {
  const Steels& s = duplexAndAustenitic();
  const double tension[] = {673.15, 773.15, 873.15};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = s.at(AL6XN, 4, 0, o);
    EXPECT_DOUBLE_EQ(tension[o], d.getRefTemperatureK());
    EXPECT_EQ(0.002, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ("bal. Fe, 24 Ni, 21.6 Cr, 6.1 Mo, 0.36 Si, 0.23 Mn, 0.21 N, 0.1 Cu, 0.016 C (wt %)", str(d.getComposition()));
  }
  const struct {
    int orientation;
    double refT, rate, end;
  } compression[] = {{0, 77, 0.001, 0.45},   {1, 293.15, 0.001, 0.55}, {8, 1000, 0.001, 0.55}, {9, 77, 3500, 0.34},
                     {10, 293.15, 3500, 0.35}, {16, 1000, 3500, 0.35},  {17, 77, 8300, 0.35},  {20, 1000, 8300, 0.35}};
  for (const auto& c : compression) {
    SCOPED_TRACE(c.orientation);
    const BlockOfData& d = s.at(AL6XN, 12, 0, c.orientation);
    EXPECT_DOUBLE_EQ(c.refT, d.getRefTemperatureK());
    EXPECT_EQ(c.rate, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(c.end, d.getTemperature(1));
    EXPECT_EQ("bal. Fe, 23.84 Ni, 20.56 Cr, 6.21 Mo, 0.41 Mn, 0.36 Si, 0.213 N, 0.2 Cu, 0.024 C (wt %)", str(d.getComposition()));
  }
  EXPECT_EQ(21, countSets(s.byId(AL6XN), 12).curves);
  // colder and faster is stronger
  EXPECT_GT(valueAt(s.at(AL6XN, 12, 0, 0), 12, 0.2), valueAt(s.at(AL6XN, 12, 0, 1), 12, 0.2));
  EXPECT_GT(valueAt(s.at(AL6XN, 12, 0, 10), 12, 0.02), valueAt(s.at(AL6XN, 12, 0, 1), 12, 0.02));
  const BlockOfData& sn = s.at(ATI334, 6, 0, 0);
  EXPECT_NEAR(424.66, valueAt(sn, 6, 2650), 0.01);
  EXPECT_NEAR(213.397, valueAt(sn, 6, 5e6), 0.001);
  EXPECT_NEAR(213.397493, valueAt(sn, 6, 9e6), 1e-6);
  expectExtras(s.at(S53, 6, 1, 0), -0.33, 1e10, 1);
  EXPECT_DOUBLE_EQ(293.15, s.at(S53, 6, 1, 0).getRefTemperatureK());
  EXPECT_EQ(5.0, s.at(AL6XN, 29, 0).getTemperature(0));
}

TEST(FeAlloysP063, SingleValuesAndPhaseSlots) {
  const Steels& s = duplexAndAustenitic();
  EXPECT_NEAR(204.092, valueAt(s.at(S53, 3, 0), 3, 293.15), 1e-9);
  for (int p : {3, 13, 5, 29}) EXPECT_EQ("hardness HRC 54", str(s.at(S53, p, 0).note)) << p;
  EXPECT_EQ("aged", s.phaseLabel(S53, 9, 0));
  EXPECT_EQ("aged", s.orientationLabel(S53, 1, 0, 0));
  EXPECT_EQ("aged", s.orientationLabel(S53, 25, 0, 0));
  EXPECT_EQ(848.16, s.at(S53, 25, 0, 0).getTemperature(3));
  EXPECT_EQ(775.0, s.at(D255, 25, 0).getTemperature(2));
  EXPECT_DOUBLE_EQ(74.4, valueAt(s.at(AL6XN, 11, 0), 11, 293.15));
  EXPECT_DOUBLE_EQ(178.1, valueAt(s.at(AL6XN, 27, 0), 27, 293.15));
  const struct {
    long uid;
    double rho;
  } densities[] = {{S53, 7.98}, {D255, 7.80}, {ATI332, 8.13}, {ATI334, 7.93}, {AL6XN, 8.06}};
  for (const auto& d : densities) EXPECT_NEAR(d.rho, valueAt(s.at(d.uid, 24, 0), 24, 293), 0.005) << d.uid;
  // the ATI records carry the same nine sets in the same order
  EXPECT_EQ(countSets(s.byId(ATI332)).all(), countSets(s.byId(ATI334)).all());
  EXPECT_EQ(2, s.at(ATI332, 5, 0).getNumOfEqu());
  EXPECT_EQ(1, s.at(ATI334, 5, 0).getNumOfEqu());
}
