// zDefineFeAlloysP158: HSLA 340, H380LAD, HSLA 550, the complex-phase sheets
// HR CP800 SF and HR CP980 SF, and DP 450, DP 500 and DP 550.  The records
// and their sets, the shared 1025-steel, elastic and measured thermophysical
// blocks, the complex-phase grades' tensile values and sheared-edge fatigue,
// and the producers' tensile values and curves.
#include <gtest/gtest.h>

#include <string>

#include "data/FeAlloysP116_Support.h"
#include "support/DataTestSupport.h"

using namespace FeAlloysP116Test;

namespace {

const Steels& s() { return hslaComplexAndDualPhaseSheet(); }

double at(long uid, int p, int q, int o, double x) { return valueAt(s().at(uid, p, q, o), p, x); }

constexpr int SOLID = 0, SSC = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, SN = DefinePropNames::FATIGUE_S_N_CURVE,
              UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              EL = DefinePropNames::PERCENT_ELONGATION, SH = DefinePropNames::SPECIFIC_HEAT,
              TD = DefinePropNames::THERMAL_DIFFUSIVITY, TC = DefinePropNames::THERMAL_CONDUCTIVITY;

constexpr double CAL = 4.184;  // J per cal

}  // namespace

TEST(FeAlloysP158, AppendsItsRecords) {
  const char* dp =
      "bal. Fe, 0.14 C max, 1.8 Mn max, 0.013 Mo, 0.5 Si max, 0.2 Cu max, 1 Cr + Mo max, 0.15 Ti + Nb, "
      "(0.015-1) Al, 0.005 B max, 0.05 P max, 0.01 S max (wt %)";
  expectRows(
      s(), 158,
      {{HSLA340,
        "HSLA 340",
        {},
        "",
        "bal. Fe, 0.12 C max, 0.5 Si max, 1.5 Mn max, 0.015 Al min, 0.15 Ti max, 0.09 Nb max, 0.2 Cu max, 0.04 P "
        "max, 0.025 S max (wt %)",
        10,
        0,
        0,
        0},
       {H380LAD, "H380LAD", {}, "", "bal. Fe, 0.1 C max, 0.1 V max, 0.09 Nb max, 0.015 Ti max (wt %)", 9, 0, 0, 0},
       {HSLA550,
        "HSLA 550",
        {},
        "",
        "bal. Fe, 0.15 C max, 0.6 Si max, 1.7 Mn max, 0.015 Al min, 0.15 Ti max, 0.1 Nb max, 0.2 Cu max, 0.03 P "
        "max, 0.025 S max (wt %)",
        12,
        0,
        0,
        0},
       {CP800SF,
        "HR CP800 SF",
        {},
        "HR660Y760T-CP",
        "bal. Fe, 0.18 C, 2.2 Mn, 1 Si, 0.05 P, 0.01 S, 1.2 Al, 0.2 Cu, 0.01 B, 0.25 [Ti + Nb], 1 [Cr + Mo] (wt %)",
        4,
        3,
        0,
        0},
       {CP980SF,
        "HR CP980 SF",
        {},
        "HR780Y980T-CP-SF",
        "bal. Fe, 0.2 C, 2.2 Mn, 1 Si, 0.05 P, 0.01 S, 1.2 Al, 0.2 Cu, 0.01 B, 0.25 [Ti + Nb], 1 [Cr + Mo] (wt %)",
        4,
        3,
        0,
        0},
       {DP450, "DP 450", {}, "", dp, 8, 3, 0, 0},
       {DP500, "DP 500", {}, "", dp, 13, 6, 0, 0},
       {DP550, "DP 550", {}, "", "bal. Fe, 0.09 C, (1-1.5) Mn, (0.5-1) Si (wt %)", 9, 3, 0, 0}});
  s().expectVersionCounts(87, {{"994", 14}, {"982", 9}, {"956", 3}, {"948 982", 1}});
}

// The 1025-steel block on five grades and its expansion on HSLA 550 with a
// density of its own; the elastic group on all but DP 450 and the
// complex-phase grades; the measured thermophysical group alike on HSLA 550,
// DP 450 and DP 500, its diffusivity agreeing with its conductivity and
// specific heat and the record's density.
TEST(FeAlloysP158, SharedBlocks) {
  for (long uid : {HSLA340, H380LAD, DP450, DP500, DP550}) expectC1025ThermalBlock(s(), uid);
  for (int p : {0, 8, 16}) EXPECT_TRUE(sameCurve(s().at(HSLA340, p, SOLID, -1), s().at(HSLA550, p, SOLID, -1))) << p;
  const BlockOfData& rho = s().at(HSLA550, 24, SOLID, -1);
  EXPECT_EQ(150, rho.getTemperature(1));
  EXPECT_EQ("948 982", str(rho.getAddEditHistoryVersionStr()));
  EXPECT_EQ(str(s().at(HSLA340, 24, SOLID, -1).reference), str(rho.reference));
  EXPECT_LT(valueAt(rho, 24, 900), valueAt(rho, 24, 293));
  for (long uid : {HSLA340, H380LAD, HSLA550, DP500, DP550}) expectSteelElasticGroup(s(), uid);
  for (long uid : {DP450, CP800SF, CP980SF}) EXPECT_EQ(nullptr, s().find(uid, 3, SOLID, -1)) << uid;
  for (long uid : {HSLA340, H380LAD, CP800SF, CP980SF, DP550})
    for (int p : {SH, TD, TC}) EXPECT_EQ(nullptr, s().find(uid, p, SOLID, -1)) << uid << "|" << p;
  for (long uid : {HSLA550, DP450, DP500}) {
    SCOPED_TRACE(uid);
    for (int p : {SH, TD, TC}) {
      const BlockOfData& d = s().at(uid, p, SOLID, -1);
      EXPECT_TRUE(sameCurve(s().at(HSLA550, p, SOLID, -1), d)) << p;
      EXPECT_EQ("982", str(d.getAddEditHistoryVersionStr())) << p;
      EXPECT_EQ("", str(d.note)) << p;
      EXPECT_EQ(0u, str(d.getComposition()).find("bal. Fe, 0.156 C, 1.9 Mn")) << p;
      EXPECT_EQ(p == SH ? 873.16 : 1273.16, d.getTemperature(d.getNumOfEqu())) << p;
    }
    for (double t : {293.0, 473.0, 673.0, 873.0}) {
      const double k = at(uid, TC, SOLID, -1, t), cp = at(uid, SH, SOLID, -1, t) * CAL,
                   density = at(uid, 24, SOLID, -1, t);
      EXPECT_NEAR(k / (density * cp), at(uid, TD, SOLID, -1, t), 0.06 * at(uid, TD, SOLID, -1, t)) << t;
    }
  }
  EXPECT_EQ(873, s().at(DP450, TC, SOLID, -1).getTemperature(1));
}

// The complex-phase sheets: no temperature data, tensile values in the
// transverse orientation with the uniform elongation, and stress lives at R
// = -1 and 0.1 with trimmed edges and at R = 0.1 with a punched hole, each
// below the one before at the same life, HR CP980 SF above HR CP800 SF.
TEST(FeAlloysP158, ComplexPhaseSheets) {
  const struct {
    long uid;
    double uts, ys, uniform;
  } grades[] = {{CP800SF, 835, 778, 8.7}, {CP980SF, 1034, 957, 6.3}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    for (int p : {0, 8, 16, 24}) EXPECT_EQ(nullptr, s().find(g.uid, p, SOLID, -1)) << p;
    EXPECT_EQ(g.uts, at(g.uid, UTS, 0, 0, 293.15));
    EXPECT_EQ(g.ys, at(g.uid, YS, 0, 0, 293.15));
    EXPECT_EQ(g.uniform, at(g.uid, EL, 0, 0, 293.15));
    EXPECT_EQ("transverse", str(DataTest::orientationLabel(s().record(g.uid == CP800SF ? 3 : 4), UTS, 0, 0)));
    const BlockOfData& ss = s().at(g.uid, SSC, 0, 0);
    EXPECT_EQ(0.00025, ss.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_NE(std::string::npos, str(ss.note).find("approximate strain rate"));
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(o);
      const BlockOfData& f = s().at(g.uid, SN, 0, o);
      EXPECT_EQ(3, f.getEquationType());
      EXPECT_EQ(o == 0 ? -1 : 0.1, f.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(o == 2 ? 0 : 1e10, f.getTrueStrainAtOnsetOfNecking_eNStrainRate());
      EXPECT_EQ(o == 2 ? 2.24 : 1.0, f.getKtForFatigue());
      EXPECT_NEAR(293.15, f.getRefTemperatureK(), 1e-9);
      EXPECT_GT(valueAt(f, SN, f.getTemperature(0)), valueAt(f, SN, f.getTemperature(1)));
      EXPECT_EQ(o == 2, str(f.note).find("hole punched") != std::string::npos);
      if (o > 0) {
        EXPECT_LT(valueAt(f, SN, 1e5), at(g.uid, SN, 0, o - 1, 1e5));
      }
    }
  }
  for (int o = 0; o < 3; ++o) EXPECT_LT(at(CP800SF, SN, 0, o, 2e5), at(CP980SF, SN, 0, o, 2e5)) << o;
  // the HR CP980 SF R = -1 curve is HR CP800 SF's times the ratio of their strengths
  for (double n : {5e4, 1e5, 3e5})
    EXPECT_NEAR(1034.0 / 835.0, at(CP980SF, SN, 0, 0, n) / at(CP800SF, SN, 0, 0, n), 1e-6);
}

// The producers' values: DP 450's lot at phase level with its composition,
// its label showing no yield; DP 500's stress-strain phase 0 labelled apart
// from its tensile values' phase 0; the sheets' curves rising from zero
// strain, the HSLA grades flat to the end of yielding; H380LAD's bending
// fatigue ending flat on its quoted endurance stress.
TEST(FeAlloysP158, ProducerValuesAndCurves) {
  for (int p : {UTS, YS, EL, SSC}) {
    const BlockOfData& d = s().at(DP450, p, 0, p == SSC ? 0 : -1);
    EXPECT_EQ("bal. Fe, 0.071 C, 1.431 Mn, 0.013 Mo, 0.042 Si, 0.489 Cr, 0.040 Al (wt %)", str(d.getComposition()))
        << p;
    EXPECT_EQ(std::string::npos, str(d.note).find("YS")) << p;
    EXPECT_EQ(p == SSC ? "948" : "956", str(d.getAddEditHistoryVersionStr())) << p;
  }
  EXPECT_EQ(298, at(DP450, YS, 0, -1, 293.15));
  EXPECT_EQ(31.4, at(DP450, EL, 0, -1, 293.15));
  EXPECT_EQ("as-delivered condition, United States Steel", str(DataTest::phaseLabel(s().record(6), SSC, 0)));
  for (int p : {UTS, YS, EL})
    EXPECT_EQ("bare DI-FORM T500, Arcelor Mittal", str(DataTest::phaseLabel(s().record(6), p, 0))) << p;
  EXPECT_EQ("bal. Fe, 0.09 C, (1-1.5) Mn, (0.5-1) Si (wt %)", str(s().at(DP500, SSC, 1, 0).getComposition()));
  EXPECT_LT(at(DP500, UTS, 0, -1, 293.15), at(DP500, UTS, 1, -1, 293.15));
  expectStressStrainRises(s(), SSC);
  for (long uid : {HSLA340, HSLA550}) expectFlatSegment(s().at(uid, SSC, 0, 0), SSC, 0);
  expectSegmentsMeet(s(), {SSC, SN}, 1e-6);
  const BlockOfData& f = s().at(H380LAD, SN, 0, 0);
  EXPECT_EQ(7, f.getEquationType());
  EXPECT_EQ(-1, f.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_NEAR(189.29, valueAt(f, SN, 4220000), 0.01);
  expectFlatSegment(f, SN, 1);
  EXPECT_EQ(10000000, f.getTemperature(2));
}
