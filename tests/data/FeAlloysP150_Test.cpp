// zDefineFeAlloysP150: the TWIP and medium-manganese steels, A128-E2, the
// Fe-18Mn-0.3C and Fe-30Mn-5Al-1C steels and the Fe-20Mn-Al-C low-density
// steels.  The records and their sets, the expansion, density and
// conductivity relations of the tested lots, the manganese steel's yield
// against its stress-strain curves, the molybdenum steel's curves over
// temperature against its tension tests, and every stated tension curve
// against its note.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/FeAlloysP116_Support.h"
#include "support/DataTestSupport.h"

using namespace FeAlloysP116Test;

namespace {

const Steels& s() { return twipAndLightweightSteels(); }

const BlockOfData& set(long uid, int p, int q, int o = -1) { return s().at(uid, p, q, o); }

double at(long uid, int p, int q, int o, double x) { return valueAt(set(uid, p, q, o), p, x); }

constexpr int SS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, CSS = DefinePropNames::COMP_TRUE_STRESS_STRAIN;

const char* const LOW_DENSITY = "melted under an argon atmosphere in an alumina crucible";

}  // namespace

TEST(FeAlloysP150, AppendsItsRecords) {
  expectRows(
      s(), 150,
      {{TWIP8MN, "TWIP steel 8 Mn - 0.8 Al - 0.1 C (wt %)", {}, "", "bal. Fe, 8 Mn, 0.1 C, 0.8 Al (wt %)", 6, 0, 0, 0},
       {TWIP8MN2AL,
        "TWIP steel 8 Mn - 2 Al - 0.6 C (wt %)",
        {},
        "",
        "bal. Fe, 8.68 Mn, 0.59 C, 2.1 Al, 0.007 P, 0.0005 S max, 0.0038 N (wt %)",
        4,
        0,
        0,
        0},
       {TWIP8MN2SI,
        "TWIP steel 8 Mn - 2.3 Al - 1.3 Si - 0.4 C (wt %)",
        {},
        "",
        "bal. Fe, 8.24 Mn, 0.361 C, 2.3 Al, 1.32 Si, 0.02 Nb, 0.03 V (wt %)",
        5,
        0,
        0,
        0},
       {TWIP18MN,
        "TWIP steel 18 Mn - 0.5 C (wt %)",
        {},
        "TWIP",
        "bal. Fe, 17.8 Mn, 0.52 C, 0.31 Cr, 0.5 Al, 0.24 Si, 0.11 V, 0.05 Nb, 0.022 P, 0.001 S (wt %)",
        6,
        0,
        0,
        0},
       {A128_E2,
        "A128-E2 Hadfield steel (Fe - 13 Mn (wt %))",
        {{1, "1.3401"}, {2, "X120Mn12"}},
        "TWIP",
        "bal. Fe, 13.5 Mn, 1.22 C (wt %)",
        19,
        0,
        0,
        0},
       SEPARATOR,
       {FE18MN03C,
        "Fe - 18 Mn - 0.3 C (wt %)",
        {},
        "TWIP",
        "bal. Fe, 18.6 Mn, 0.32 C, 0.00001 Al max, 0.000076 S, 0.000021 N (wt %)",
        6,
        0,
        0,
        0},
       SEPARATOR,
       {FE30MN5AL,
        "Fe - 30 Mn - 5 Al - 1 C + x Mo (wt %)",
        {},
        "TWIP",
        "bal. Fe, 30 Mn, 5 Al, 1 C, 3 Mo max (wt %)",
        32,
        0,
        0,
        0},
       SEPARATOR,
       {FE20MN10AL05C, "Fe - 20 Mn - 10 Al - 0.5 C (wt %)", {}, "", "bal. Fe, 20 Mn, 10 Al, 0.5 C (wt %)", 1, 1, 0, 0},
       {FE20MN10AL1C, "Fe - 20 Mn - 10 Al - 1 C (wt %)", {}, "", "bal. Fe, 20 Mn, 10 Al, 1 C (wt %)", 1, 1, 0, 0},
       {FE20MN10AL15C, "Fe - 20 Mn - 10 Al - 1.5 C (wt %)", {}, "", "bal. Fe, 20 Mn, 10 Al, 1.5 C (wt %)", 1, 1, 0, 0},
       {FE20MN11AL1C, "Fe - 20 Mn - 11 Al - 1 C (wt %)", {}, "", "bal. Fe, 20 Mn, 11 Al, 1 C (wt %)", 1, 1, 0, 0},
       {FE20MN13AL075C,
        "Fe - 20 Mn - 13 Al - 0.75 C (wt %)",
        {},
        "",
        "bal. Fe, 20 Mn, 13 Al, 0.75 C (wt %)",
        1,
        1,
        0,
        0},
       SEPARATOR,
       {FE20MN10AL5CR15C,
        "Fe - 20 Mn - 10 Al - 5 Cr - 1.5 C (wt %)",
        {},
        "",
        "bal. Fe, 20 Mn, 10 Al, 5 Cr, 1.5 C (wt %)",
        2,
        1,
        0,
        0},
       {FE20MN11AL5CR18C,
        "Fe - 20 Mn - 11 Al - 5 Cr - 1.8 C (wt %)",
        {},
        "",
        "bal. Fe, 20 Mn, 10 Al, 5 Cr, 1.8 C (wt %)",
        1,
        1,
        0,
        0},
       {FE20MN12AL5CR1C,
        "Fe - 20 Mn - 12 Al - 5 Cr - 1 C (wt %)",
        {},
        "",
        "bal. Fe, 20 Mn, 12 Al, 5 Cr, 1 C (wt %)",
        1,
        1,
        0,
        0},
       {FE20MN13AL5CR13C,
        "Fe - 20 Mn - 13 Al - 5 Cr - 1.3 C (wt %)",
        {},
        "",
        "bal. Fe, 20 Mn, 13 Al, 5 Cr, 1.3 C (wt %)",
        1,
        1,
        0,
        0}});
  s().expectVersionCounts(97, {{"956", 17}, {"994", 32}});
  for (int i : {5, 7, 9, 15}) EXPECT_EQ(0, DataTest::countDataSets(s().record(i))) << i;
  EXPECT_EQ("Ae1 = $$580C$$, Ae3 = $$730C$$", str(s().record(0).getMaterialNote()));
  EXPECT_NE(std::string::npos, str(s().record(6).getMaterialNote()).find("= 46 mJ/m^2"));
}

// The two lots of the manganese study: dL/L is the mean coefficient times
// (T - 293 K) and zero at 293 K, the density the lot's own at 293 K over the
// cube of the expansion, and the 18 Mn lot's conductivity the 8 Mn lot's
// times 0.95371; every curve meets itself at its breakpoints.
TEST(FeAlloysP150, ManganeseStudyThermalRelations) {
  for (long uid : {TWIP8MN2AL, TWIP18MN}) {
    SCOPED_TRACE(uid);
    EXPECT_NEAR(0, at(uid, 0, 0, -1, 293), 1e-9);
    const double rho293 = at(uid, 24, 0, -1, 293);
    for (double t = 300; t <= 1473; t += 58.6) {
      const double dl = at(uid, 0, 0, -1, t);
      EXPECT_NEAR(at(uid, 8, 0, -1, t) * (t - 293), dl, 1.1e-4) << t;
      EXPECT_NEAR(rho293 / std::pow(1 + dl, 3), at(uid, 24, 0, -1, t), 5e-4 * rho293) << t;
      EXPECT_GT(at(uid, 8, 0, -1, t + 58.6), at(uid, 8, 0, -1, t)) << t;  // an austenite's expansion
    }
  }
  EXPECT_NEAR(7.3846, at(TWIP8MN2AL, 24, 0, -1, 293), 1e-6);
  EXPECT_NEAR(6.9133, at(TWIP18MN, 24, 0, -1, 293), 1e-6);
  const BlockOfData &k8 = set(TWIP8MN2AL, 1, 0), &k18 = set(TWIP18MN, 1, 0);
  for (int i = 0; i <= k8.getNumOfEqu(); ++i) EXPECT_EQ(k8.getTemperature(i), k18.getTemperature(i)) << i;
  for (double t = 571; t <= 1273; t += 17.5) EXPECT_NEAR(0.95371 * valueAt(k8, 1, t), valueAt(k18, 1, t), 2e-5) << t;
  expectSegmentsMeet(s(), {0, 1, 8, 24}, 1e-5);
  EXPECT_NE(std::string::npos, str(set(TWIP18MN, 1, 0).getComposition()).find("17.07 Mn"));
  EXPECT_EQ("", str(set(TWIP8MN2AL, 1, 0).getComposition()));
}

// The manganese steel: the data sheet's expansion trio and density agree
// with each other; each phase list belongs to its property; the yield curves
// start the stress-strain curves at their test temperatures, which harden
// and weaken with temperature; the lot of the laboratory report is solution
// treated at 1035 C, not 1035 F.
TEST(FeAlloysP150, ManganeseSteel) {
  for (double t : {293.0, 700.0, 1293.16}) {
    const double dl = at(A128_E2, 0, 0, -1, t);
    EXPECT_NEAR(at(A128_E2, 8, 0, -1, t) * (t - 293), dl, 1e-8) << t;
    EXPECT_NEAR(at(A128_E2, 0, 0, -1, t + 0.5) - at(A128_E2, 0, 0, -1, t - 0.5), at(A128_E2, 16, 0, -1, t), 1e-10);
    EXPECT_NEAR(7.9097 / std::pow(1 + dl, 3), at(A128_E2, 24, 0, -1, t), 7e-4) << t;
  }
  const Material& m = s().record(4);
  for (int p : {0, 1, 8, 13, 16, 21, 24}) EXPECT_EQ("solid", str(DataTest::phaseLabel(m, p, 0))) << p;
  EXPECT_EQ("austenitized & quenched", str(DataTest::phaseLabel(m, SS, 0)));
  EXPECT_EQ("austenitized & quenched", str(DataTest::phaseLabel(m, CSS, 0)));
  EXPECT_EQ("solution treated", str(DataTest::phaseLabel(m, SS, 1)));
  EXPECT_EQ(nullptr, s().find(A128_E2, CSS, 1, 0));
  const double tension[] = {77, 173.15, 194.2611, 233.15, 373.15, 293.15, 523.15};
  for (int o = 0; o < 7; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = set(A128_E2, SS, 0, o);
    EXPECT_NEAR(tension[o], d.getRefTemperatureK(), 1e-4);
    EXPECT_EQ(0.000833, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_NEAR(at(A128_E2, 13, 0, -1, tension[o]), valueAt(d, SS, 0), 0.01 * valueAt(d, SS, 0));
    EXPECT_GT(valueAt(d, SS, 0.06), valueAt(d, SS, 0.03));
  }
  const double compression[] = {173.15, 293.15, 523.15};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = set(A128_E2, CSS, 0, o);
    EXPECT_NEAR(compression[o], d.getRefTemperatureK(), 1e-9);
    EXPECT_NEAR(at(A128_E2, 21, 0, -1, compression[o]), valueAt(d, CSS, 0), 0.01 * valueAt(d, CSS, 0));
    if (o > 0) {
      EXPECT_LT(valueAt(d, CSS, 0.2), at(A128_E2, CSS, 0, o - 1, 0.2));
    }
  }
  const int warmer[] = {1, 2, 3, 5, 4};  // -100 C, -110 F, -40 C, 20 C, 100 C
  for (int i = 1; i < 5; ++i)
    EXPECT_LT(at(A128_E2, SS, 0, warmer[i], 0.25), at(A128_E2, SS, 0, warmer[i - 1], 0.25)) << i;
  EXPECT_GT(at(A128_E2, 1, 0, 1, 293), at(A128_E2, 1, 0, 0, 293));  // the anneal decomposes the austenite
  for (double t = 273; t < 1100; t += 50) {
    for (int o : {0, 1}) EXPECT_GT(at(A128_E2, 1, 0, o, t + 50), at(A128_E2, 1, 0, o, t)) << o << " at " << t;
    if (t < 500) {
      EXPECT_LT(at(A128_E2, 13, 0, -1, t + 25), at(A128_E2, 13, 0, -1, t)) << t;
      EXPECT_LT(at(A128_E2, 21, 0, -1, std::fmax(t, 173) + 25), at(A128_E2, 21, 0, -1, std::fmax(t, 173))) << t;
    }
  }
  const BlockOfData& report = set(A128_E2, SS, 1, 0);
  EXPECT_EQ(1e10, report.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ("tested at $$20C$$, unknown strain rate", str(DataTest::orientationLabel(m, SS, 1, 0)));
  EXPECT_NE(std::string::npos, str(report.note).find("solution treated for 1 h at $$1035C$$"));
  EXPECT_NE(std::string::npos, str(report.getComposition()).find("2.01 Mo"));
}

// The molybdenum steel: at each test temperature the yield and elongation
// curves of a level give that level's tension test, the tensile strength
// cubic lies within 16 MPa of it; the 300 K curve's reference is 300 K.
TEST(FeAlloysP150, MolybdenumSteelAgainstItsTensionTests) {
  const double kelvin[] = {300, 473.15, 673.15, 873.15, 973.15};
  const char* mo[] = {"28.1 Mn", "0.51 Mo", "1.92 Mo", "2.94 Mo"};
  for (int q = 0; q < 4; ++q)
    for (int o = 0; o < 5; ++o) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const BlockOfData& d = set(FE30MN5AL, SS, q, o);
      const std::string note = str(d.note);
      EXPECT_NEAR(kelvin[o], d.getRefTemperatureK(), 1e-9);
      EXPECT_EQ(0.003, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_NEAR(tensileNoteValue(note, "YS"), at(FE30MN5AL, 13, q, 0, kelvin[o]), 0.6);
      EXPECT_NEAR(tensileNoteValue(note, "elongation"), at(FE30MN5AL, 29, q, 0, kelvin[o]), 0.5);
      EXPECT_NEAR(tensileNoteValue(note, "UTS"), at(FE30MN5AL, 5, q, 0, kelvin[o]), 16);
      for (int p : {5, 13, 29}) {
        EXPECT_NE(std::string::npos, str(set(FE30MN5AL, p, q, 0).getComposition()).find(mo[q])) << p;
        EXPECT_EQ(0, set(FE30MN5AL, p, q, 0).getRefTemperatureK()) << p;
      }
      EXPECT_EQ(str(d.getComposition()), str(set(FE30MN5AL, 5, q, 0).getComposition()));
    }
  expectSegmentsMeet(s(), {5, 13, 29}, 1e-6);
}

// Every tension curve whose note states the lot's yield starts there, rises
// over its range and stays under the true tensile strength.
TEST(FeAlloysP150, StatedTensionCurvesFollowTheirNotes) {
  int checked = 0;
  s().forEachSet([&](const Material& m, int p, int q, int o, const BlockOfData& d) {
    if (p != SS || str(d.note).find("YS = SS(") == std::string::npos) return;
    SCOPED_TRACE(testing::Message() << m.getUniqueID() << "|" << q << "|" << o);
    expectStatedTension(d, 0.01);
    ++checked;
  });
  EXPECT_EQ(47, checked);
  expectSegmentsMeet(s(), {SS, CSS}, 1e-5);
}

// The low-density steels: a density each, the 18 Mn lot's fast curves and
// the air-cooled 10 Al - 5 Cr steel's second phase; the higher the
// aluminium, the lighter the steel of the same chromium and carbon.
TEST(FeAlloysP150, LowDensitySteels) {
  for (int i : {10, 11, 12, 13, 14, 16, 17, 18, 19}) {
    const Material& m = s().record(i);
    SCOPED_TRACE(m.getUniqueID());
    const BlockOfData& rho = set(m.getUniqueID(), 24, 0);
    EXPECT_TRUE(rho.isSinglePointData());
    EXPECT_EQ("", str(rho.note));
    const BlockOfData& d = set(m.getUniqueID(), SS, 0, 0);
    EXPECT_NE(std::string::npos, str(d.note).find(LOW_DENSITY));
    EXPECT_EQ(0.00833, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(str(rho.getReference()), str(d.getReference()));
  }
  EXPECT_EQ(at(FE20MN10AL15C, 24, 0, -1, 293.15), at(FE20MN11AL1C, 24, 0, -1, 293.15));
  EXPECT_LT(at(FE20MN13AL075C, 24, 0, -1, 293.15), at(FE20MN10AL05C, 24, 0, -1, 293.15));
  EXPECT_LT(at(FE20MN13AL5CR13C, 24, 0, -1, 293.15), at(FE20MN10AL5CR15C, 24, 0, -1, 293.15));
  const BlockOfData& air = set(FE20MN10AL5CR15C, SS, 1, 0);
  EXPECT_NE(std::string::npos, str(air.note).find("air cooled, "));
  EXPECT_GT(valueAt(air, SS, 0), at(FE20MN10AL5CR15C, SS, 0, 0, 0));
  const BlockOfData& linear = set(FE20MN13AL5CR13C, SS, 0, 0);
  EXPECT_NEAR(valueAt(linear, SS, 0.1) - valueAt(linear, SS, 0.05),
              valueAt(linear, SS, 0.19) - valueAt(linear, SS, 0.14), 1e-6);
  for (int q = 0; q < 2; ++q) {
    const BlockOfData& fast = set(TWIP18MN, SS, q, 0);
    EXPECT_EQ(q == 0 ? 1.0 : 100.0, fast.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_NEAR(293.15, fast.getRefTemperatureK(), 1e-9);
    EXPECT_EQ("tested at $$20C$$", str(DataTest::orientationLabel(s().record(3), SS, q, 0)));
    EXPECT_EQ("solid", str(DataTest::phaseLabel(s().record(3), 0, 0)));
  }
  EXPECT_EQ("1/s", str(DataTest::phaseLabel(s().record(3), SS, 0)));
}
