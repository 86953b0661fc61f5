// zDefineFeAlloysP157: TRIP 1000, the DUAL-TEN grades, HSLA 100, H220LAD and
// HSLA 280.  The records and their sets, the manganese TRIP lot's expansion,
// the shared elastic and 1025-steel blocks, TRIP 1000's strain-rate series,
// the DUAL-TEN pairs, HSLA 100's compression curve and H220LAD's bending
// fatigue.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/FeAlloysP116_Support.h"
#include "support/DataTestSupport.h"

using namespace FeAlloysP116Test;

namespace {

const Steels& s() { return tripDualPhaseAndHslaSheet(); }

double at(long uid, int p, int q, int o, double x) { return valueAt(s().at(uid, p, q, o), p, x); }

constexpr int SOLID = 0, SSC = DefinePropNames::TRUE_STRESS_TRUE_STRAIN,
              SSCC = DefinePropNames::COMP_TRUE_STRESS_STRAIN, SN = DefinePropNames::FATIGUE_S_N_CURVE;

/// TRIP 1000's tensile strain rates (1/s), orientation by orientation.
constexpr double RATES[] = {3.3e-6, 3.3e-4, 0.033, 1, 10, 1000};

}  // namespace

TEST(FeAlloysP157, AppendsItsRecords) {
  expectRows(
      s(), 157,
      {{TRIP1000, "TRIP 1000", {}, "", "bal. Fe, 0.3 C, 3 Mn, 1.5 Si (wt %)", 20, 0, 0, 0},
       {DUALTEN590, "DUAL-TEN 590", {}, "", "", 5, 1, 0, 0},
       {DUALTEN600, "DUAL-TEN 600", {}, "", "", 5, 1, 0, 0},
       {DUALTEN780,
        "DUAL-TEN 780",
        {},
        "",
        "bal. Fe, 2 Al max, 2.75 Mn max, 1.25 Cr max, 1.5 Si max, 0.1 Ti max, 0.2 V max, 0.6 C max, 0.006 B max, "
        "0.1 Ca max, 0.1 Nb max, 0.6 Cu max, 0.5 Mo max, 0.65 Ni max, 0.15 P max, 0.05 S max (wt %)",
        5,
        1,
        0,
        0},
       {DUALTEN800, "DUAL-TEN 800", {}, "", "", 5, 1, 0, 0},
       {HSLA100,
        "HSLA 100",
        {},
        "",
        "bal. Fe, 3.45 Ni, 0.75 Cr, 1.56 Cu, 0.6 Mo, 0.26 Si, 0.86 Mn, 0.06 C, 0.034 Nb, 0.0012 Ca, 0.011 P, "
        "0.003 S (wt %)",
        1,
        1,
        0,
        0},
       {H220LAD, "H220LAD", {}, "", "bal. Fe, 0.1 C max, 0.1 V max, 0.09 Nb max, 0.015 Ti max (wt %)", 9, 0, 0, 0},
       {HSLA280,
        "HSLA 280",
        {},
        "",
        "bal. Fe, 0.12 C max, 0.5 Si max, 1.4 Mn max, 0.015 Al min, 0.15 Ti max, 0.09 Nb max, 0.2 Cu max, 0.035 P "
        "max, 0.025 S max (wt %)",
        9,
        0,
        0,
        0}});
  s().expectVersionCounts(64, {});
  for (long uid : {DUALTEN590, DUALTEN600, DUALTEN780, DUALTEN800, HSLA100}) {
    const BlockOfData& d = s().at(uid, 24, SOLID, -1);
    EXPECT_TRUE(d.isSinglePointData()) << uid;
    EXPECT_EQ("estimated value", str(d.note)) << uid;
    EXPECT_EQ("", str(d.reference)) << uid;
  }
}

// TRIP 1000 carries the manganese lot's expansion: dL/L zero at 293 K, the
// mean coefficient and CTE its constant slope, the density following it;
// every grade but HSLA 100 the steel elastic group, H220LAD and HSLA 280 the
// 1025-steel block.
TEST(FeAlloysP157, SharedBlocks) {
  const BlockOfData& dl = s().at(TRIP1000, 0, SOLID, -1);
  EXPECT_NEAR(0, valueAt(dl, 0, 293), 1e-8);
  EXPECT_EQ(FXString("1.39764450E-05"), s().at(TRIP1000, 8, SOLID, -1).getEquation(0));
  EXPECT_EQ(FXString("1.39764450E-05"), s().at(TRIP1000, 16, SOLID, -1).getEquation(0));
  for (double t : {229.0, 400.0, 700.0, 912.0}) {
    EXPECT_NEAR(valueAt(dl, 0, t) / (t - 293), at(TRIP1000, 8, SOLID, -1, t), 1e-10) << t;
    EXPECT_NEAR(at(TRIP1000, 24, SOLID, -1, 293) / std::pow(1 + valueAt(dl, 0, t), 3), at(TRIP1000, 24, SOLID, -1, t),
                1e-3)
        << t;
  }
  for (int p : {0, 8, 16, 24}) {
    const BlockOfData& d = s().at(TRIP1000, p, SOLID, -1);
    EXPECT_EQ("bal. Fe, 0.14 C, 3.66 Mn, 0.86 Si, 0.023 S, 0.012 P (wt %)", str(d.getComposition())) << p;
    EXPECT_EQ(229, d.getTemperature(0)) << p;
    EXPECT_EQ(912, d.getTemperature(1)) << p;
  }
  for (long uid : {TRIP1000, DUALTEN590, DUALTEN600, DUALTEN780, DUALTEN800, H220LAD, HSLA280})
    expectSteelElasticGroup(s(), uid);
  for (int p : {3, 11, 19, 27, 0, 8, 16}) EXPECT_EQ(nullptr, s().find(HSLA100, p, SOLID, -1)) << p;
  for (long uid : {H220LAD, HSLA280}) expectC1025ThermalBlock(s(), uid);
}

// DUAL-TEN 590 and 600 carry one set of data, and so do 780 and 800; the
// stronger pair is lighter and flows higher.
TEST(FeAlloysP157, DualTenPairs) {
  const long pairs[][2] = {{DUALTEN590, DUALTEN600}, {DUALTEN780, DUALTEN800}};
  for (const auto& pair : pairs) {
    SCOPED_TRACE(pair[0]);
    for (int p : {24, 3, 11, 19, 27}) {
      EXPECT_TRUE(sameCurve(s().at(pair[0], p, SOLID, -1), s().at(pair[1], p, SOLID, -1))) << p;
    }
    const BlockOfData &a = s().at(pair[0], SSC, 0, 0), &b = s().at(pair[1], SSC, 0, 0);
    EXPECT_TRUE(sameCurve(a, b));
    EXPECT_EQ(str(a.note), str(b.note));
    EXPECT_EQ(str(a.reference), str(b.reference));
    EXPECT_GT(a.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 5e9);
    EXPECT_EQ(0.075, a.getTemperature(1));
  }
  EXPECT_GT(at(DUALTEN590, 24, SOLID, -1, 293.15), at(DUALTEN780, 24, SOLID, -1, 293.15));
  for (double e : {0.0, 0.075, 0.145}) EXPECT_LT(at(DUALTEN590, SSC, 0, 0, e), at(DUALTEN780, SSC, 0, 0, e)) << e;
}

// TRIP 1000: two heat treatments of six strain rates each, the rate passed
// as the set's number and named in its label; the yield rises with the rate
// in both, and the quenched curves lie between the quoted slowest and
// fastest ones.
TEST(FeAlloysP157, Trip1000StrainRateSeries) {
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 6; ++o) {
      SCOPED_TRACE(std::to_string(q) + "|" + std::to_string(o));
      const BlockOfData& d = s().at(TRIP1000, SSC, q, o);
      EXPECT_EQ(RATES[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_NEAR(293.15, d.getRefTemperatureK(), 1e-9);
      const std::string label = str(DataTest::orientationLabel(s().record(0), SSC, q, o));
      EXPECT_EQ(0u, label.find("tested at $$20C$$, "));
      EXPECT_EQ(o < 3, label.find("EE(3.3^") != std::string::npos) << label;
      const double end = d.getTemperature(d.getNumOfEqu());
      for (double e = 0; e + 0.005 <= end; e += 0.005) EXPECT_LT(valueAt(d, SSC, e), valueAt(d, SSC, e + 0.005)) << e;
      if (o > 0) {
        EXPECT_LT(at(TRIP1000, SSC, q, o - 1, 0), valueAt(d, SSC, 0));
      }
      if (q == 0 && o > 0 && o < 5) {
        EXPECT_LT(at(TRIP1000, SSC, 0, 0, 0.1), valueAt(d, SSC, 0.1));
        EXPECT_GT(at(TRIP1000, SSC, 0, 5, 0.1), valueAt(d, SSC, 0.1));
      }
    }
  EXPECT_EQ("austempered & quenched", str(DataTest::phaseLabel(s().record(0), SSC, 0)));
  EXPECT_EQ("austempered & air-cooled", str(DataTest::phaseLabel(s().record(0), SSC, 1)));
  // the air-cooled ferrite-bainite matrix yields below the quenched one
  for (int o = 0; o < 6; ++o) EXPECT_LT(at(TRIP1000, SSC, 1, o, 0), at(TRIP1000, SSC, 0, o, 0)) << o;
  expectSegmentsMeet(s(), {SSC, SSCC, SN}, 1e-6);
}

// HSLA 100 has only its density and a compression curve at 0.001/s;
// H220LAD's bending fatigue at R = -1 falls in ln N to its quoted endurance
// stress, flat from 5654800 to 1e7 cycles.
TEST(FeAlloysP157, CompressionAndBendingFatigue) {
  EXPECT_EQ(2, DataTest::countDataSets(s().record(5)));
  const BlockOfData& c = s().at(HSLA100, SSCC, 0, 0);
  EXPECT_EQ(0.001, c.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_NEAR(293.15, c.getRefTemperatureK(), 1e-9);
  EXPECT_LT(valueAt(c, SSCC, 0), valueAt(c, SSCC, 0.095));
  EXPECT_LT(valueAt(c, SSCC, 0.095), valueAt(c, SSCC, 0.37));

  const BlockOfData& f = s().at(H220LAD, SN, 0, 0);
  EXPECT_EQ(-1, f.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_GT(f.getTrueStrainAtOnsetOfNecking_eNStrainRate(), 5e9);
  EXPECT_EQ(1.0, f.getKtForFatigue());
  EXPECT_EQ(7, f.getEquationType());
  EXPECT_EQ(5654800, f.getTemperature(1));
  EXPECT_EQ(10000000, f.getTemperature(2));
  EXPECT_NEAR(152.4, valueAt(f, SN, 5654800), 0.01);
  expectFlatSegment(f, SN, 1);
  EXPECT_GT(valueAt(f, SN, 68000), valueAt(f, SN, 1e6));
  EXPECT_EQ("tested at $$20C$$, R = -1, bending, longitudinal, maximum stress",
            str(DataTest::orientationLabel(s().record(6), SN, 0, 0)));
  const std::string note = str(f.note);
  EXPECT_EQ(note.size() - std::string(", maximum stress").size(), note.rfind(", maximum stress"));
}
