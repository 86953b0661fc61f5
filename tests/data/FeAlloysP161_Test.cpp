// zDefineFeAlloysP161: DDS, DS Type B, SAE 9254, FB 590, FB 780, S700,
// 800DH, 980 XG3, 55SiCrVNb, the separator and API 5ST CT80.  The records
// and their designations, the shared 1025-steel and elastic blocks, the
// spring steel's tested lot, the stress lives of the ferrite-bainite sheets
// and S700's welds, and the tensile curves at several strain rates and heat
// treatments.
#include <gtest/gtest.h>

#include <string>

#include "data/FeAlloysP116_Support.h"
#include "support/DataTestSupport.h"

using namespace FeAlloysP116Test;

namespace {

const Steels& s() { return drawingBainiteStructuralAndSpringSteels(); }

double at(long uid, int p, int q, int o, double x) { return valueAt(s().at(uid, p, q, o), p, x); }

constexpr int SOLID = 0, SSC = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, SN = DefinePropNames::FATIGUE_S_N_CURVE;

/// 980 XG3's strain rates (1/s), orientation by orientation.
constexpr double XG3_RATES[] = {0.001, 0.01, 0.1, 1, 10, 100, 1000};

}  // namespace

TEST(FeAlloysP161, AppendsItsRecords) {
  expectRows(
      s(), 161,
      {{DDS, "DDS", {}, "", "bal. Fe, 0.06 C max, 0.5 Mn max, 0.02 P max, 0.025 S max (wt %)", 10, 0, 0, 0},
       {DS_TYPE_B,
        "DS Type B",
        {},
        "",
        "bal. Fe, (0.02-0.08) C, 0.5 Mn max, 0.02 P max, 0.03 S max (wt %)",
        10,
        0,
        0,
        0},
       {SAE9254,
        "SAE 9254",
        {{6, "9254"}, {1, "1.7102"}, {2, "54SiCr6"}},
        "spring steel",
        "bal. Fe, (0.5-0.6) C, (1.2-1.6) Si, (0.6-0.8) Mn, (0.6-0.8) Cr, 0.035 P max, 0.04 S max (wt %)",
        1,
        4,
        0,
        0},
       {FB590,
        "FB 590",
        {},
        "bainite",
        "bal. Fe, 0.09 C max, 1.55 Mn max, 0.15 Si max, 0.03 P max, 0.003 S max (wt %)",
        2,
        1,
        0,
        0},
       {FB780,
        "FB 780",
        {},
        "bainite",
        "bal. Fe, 0.05 C max, 1.8 Mn max, 1.25 Si max, 0.015 P max, 0.003 S max (wt %)",
        2,
        2,
        0,
        0},
       {S700,
        "S700",
        {},
        "Strenx 700 MC D/E DOCOL S700MC EN 10149-2",
        "bal. Fe, 0.12 C max, 0.6 Si max, 2.1 Mn max, 0.22 Ti max, 0.5 Mo max, 0.005 B max, 0.025 P max, 0.015 S "
        "max, 0.015 Al min (wt %)",
        3,
        1,
        0,
        0},
       {DH800,
        "800DH",
        {},
        "",
        "bal. Fe, 0.16 C, 2.1 Mn, 0.83 Al, 0.05 Ni, 0.021 [Ti + Nb + V], 0.59 [Si + Cr + Mo] (wt %)",
        4,
        1,
        0,
        0},
       {XG3_980, "980 XG3", {}, "", "", 7, 1, 0, 0},
       {SICRVNB55,
        "55SiCrVNb",
        {},
        "",
        "bal. Fe, 0.563 C, 1.482 Si, 0.709 Cr, 0.701 Mn, 0.148 V, 0.011 Nb (wt %)",
        5,
        1,
        0,
        0},
       SEPARATOR,
       {CT80,
        "API 5ST CT80",
        {},
        "",
        "bal. Fe, 0.16 C max, 1.2 Mn max, 0.5 Si max, 0.02 P max, 0.005 S max (wt %)",
        12,
        0,
        0,
        0}});
  s().expectVersionCounts(67, {{"956", 8}, {"994", 6}, {"950", 1}});
  EXPECT_EQ(-1, s().record(9).getUniqueID());
  EXPECT_EQ(0, DataTest::countDataSets(s().record(9)));
}

// DDS, DS Type B and API 5ST CT80 carry the 1025-steel block and the elastic
// group; SAE 9254's tested lot stands on its strengths, modulus and fatigue
// curve but not on its density; FB 780 keeps two histories.
TEST(FeAlloysP161, SharedBlocksAndTestedLots) {
  for (long uid : {DDS, DS_TYPE_B, CT80}) {
    expectC1025ThermalBlock(s(), uid);
    expectSteelElasticGroup(s(), uid);
  }
  for (long uid : {SAE9254, FB590, FB780, S700, DH800, XG3_980, SICRVNB55})
    EXPECT_EQ(nullptr, s().find(uid, 0, SOLID, -1)) << uid;
  const std::string lot = "bal. Fe, 0.53 C, 1.43 Si, 0.66 Mn, 0.63 Cr, 0.008 P, 0.007 S (wt %)";
  for (int p : {5, 13, 3}) EXPECT_EQ(lot, str(s().at(SAE9254, p, SOLID, -1).getComposition())) << p;
  EXPECT_EQ(lot, str(s().at(SAE9254, SN, 0, 0).getComposition()));
  EXPECT_EQ("", str(s().at(SAE9254, 24, SOLID, -1).getComposition()));
  EXPECT_EQ(1750, at(SAE9254, 5, SOLID, -1, 293.15));
  EXPECT_EQ(1550, at(SAE9254, 13, SOLID, -1, 293.15));
  EXPECT_EQ(210, at(SAE9254, 3, SOLID, -1, 293.15));
  EXPECT_EQ("950", str(s().at(FB780, 3, SOLID, -1).getAddEditHistoryVersionStr()));
  EXPECT_EQ("948", str(s().at(FB780, 24, SOLID, -1).getAddEditHistoryVersionStr()));
  EXPECT_NEAR(221.98, at(FB780, 3, SOLID, -1, 293.15), 1e-9);
}

// The stress lives: SAE 9254's quoted torsional curve and the
// ferrite-bainite sheets' ultrasonic ones at R = -1 in maximum stress, each
// weld below its base metal and FB 780's base above FB 590's; S700's weld
// stress ranges in one phase, continuous at their knees, HFMI above as
// welded at long lives and R = 0.5 below R = 0.1.
TEST(FeAlloysP161, StressLives) {
  s().forEachSet([&](const Material& m, int p, int q, int o, const BlockOfData& d) {
    if (p != SN) return;
    SCOPED_TRACE(std::to_string(m.getUniqueID()) + "|" + std::to_string(q) + "|" + std::to_string(o));
    EXPECT_NEAR(293.15, d.getRefTemperatureK(), 1e-9);
    EXPECT_GT(d.getTrueStrainAtOnsetOfNecking_eNStrainRate(), 5e9);
    EXPECT_EQ(1.0, d.getKtForFatigue());
    EXPECT_GT(valueAt(d, SN, d.getTemperature(0)), valueAt(d, SN, d.getTemperature(d.getNumOfEqu())));
    const std::string note = str(d.note), kind = m.getUniqueID() == S700 ? "stress range" : "maximum stress";
    EXPECT_EQ(note.size() - kind.size(), note.rfind(kind));
  });
  EXPECT_EQ(-1, s().at(FB590, SN, 1, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  for (long uid : {FB590, FB780}) EXPECT_LT(at(uid, SN, 1, 0, 1e6), at(uid, SN, 0, 0, 1e6)) << uid;
  for (double n : {3e4, 1e6, 1e9}) EXPECT_LT(at(FB590, SN, 0, 0, n), at(FB780, SN, 0, 0, n)) << n;
  EXPECT_EQ(s().at(FB590, SN, 1, 0).getEquation(0), s().at(FB780, SN, 1, 0).getEquation(0));
  const double r[] = {0.1, 0.1, 0.5};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = s().at(S700, SN, 0, o);
    EXPECT_EQ(r[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
    EXPECT_EQ(2e7, d.getTemperature(2)) << o;
  }
  EXPECT_EQ(nullptr, s().find(S700, SN, 1, 0));
  EXPECT_LT(at(S700, SN, 0, 0, 1e7), at(S700, SN, 0, 2, 1e7));
  EXPECT_LT(at(S700, SN, 0, 2, 1e7), at(S700, SN, 0, 1, 1e7));
  EXPECT_EQ(391552.9280261, s().at(SAE9254, SN, 0, 0).getTemperature(1));
  expectSegmentsMeet(s(), {SN}, 1e-6);
}

// The tensile curves: every one rising from zero strain at 20 C, its strain
// rate the one its label names; 800DH flowing and 980 XG3 yielding higher as
// the rate rises, 980 XG3 carried on to a true strain of 1; 55SiCrVNb
// weaker at its uniform strain the hotter it was austempered; CT80 as
// received above its annealed lots.
TEST(FeAlloysP161, TensileCurves) {
  expectStressStrainRises(s(), SSC);
  s().forEachSet([&](const Material& m, int p, int q, int o, const BlockOfData& d) {
    if (p != SSC) return;
    const std::string label = str(DataTest::orientationLabel(m, SSC, q, o));
    EXPECT_EQ(label.find("unknown strain rate") != std::string::npos,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz() > 5e9)
        << label;
  });
  const auto last = [](long uid, int q, int o) {
    const BlockOfData& d = s().at(uid, SSC, q, o);
    return valueAt(d, SSC, d.getTemperature(d.getNumOfEqu()));
  };
  for (int q = 1; q < 4; ++q) EXPECT_LT(last(DH800, q - 1, 0), last(DH800, q, 0)) << q;
  for (int o = 0; o < 7; ++o) {
    const BlockOfData& d = s().at(XG3_980, SSC, 0, o);
    EXPECT_EQ(XG3_RATES[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
    EXPECT_EQ(1, d.getTemperature(2)) << o;
    if (o > 0) {
      EXPECT_LT(at(XG3_980, SSC, 0, o - 1, 0), valueAt(d, SSC, 0)) << o;
    }
  }
  EXPECT_EQ(0.00025, s().at(SICRVNB55, SSC, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  for (int q = 1; q < 5; ++q) EXPECT_GT(last(SICRVNB55, q - 1, 0), last(SICRVNB55, q, 0)) << q;
  for (int q = 2; q < 4; ++q) EXPECT_GT(at(CT80, SSC, 0, 0, 0.05), at(CT80, SSC, q, 0, 0.05)) << q;
  expectSegmentsMeet(s(), {SSC}, 1e-4);
}
