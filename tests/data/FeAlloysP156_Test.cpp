// zDefineFeAlloysP156: the TRIP sheet steels TRIP 600 to TRIP 980.  The
// records and their sets, the aluminium TRIP lot's expansion, the shared
// elastic group, the stress-strain curves of several sources, the two lots'
// fatigue curves, and TRIP 980's hot strength and compression grid.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/FeAlloysP116_Support.h"
#include "support/DataTestSupport.h"

using namespace FeAlloysP116Test;

namespace {

const Steels& s() { return tripSheetSteels(); }

double at(long uid, int p, int q, int o, double x) { return valueAt(s().at(uid, p, q, o), p, x); }

constexpr int SOLID = 0, SSC = DefinePropNames::TRUE_STRESS_TRUE_STRAIN,
              SSCC = DefinePropNames::COMP_TRUE_STRESS_STRAIN, SN = DefinePropNames::FATIGUE_S_N_CURVE,
              EN = DefinePropNames::FATIGUE_E_N_CURVE, UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH;

/// A compression curve of TRIP 980: its strain-rate phase and temperature
/// orientation.
struct Compression {
  int phase, orientation;
};

const Compression GRID[] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {3, 1}, {3, 2}};
constexpr double RATES[] = {0.01, 0.1, 1, 10};

}  // namespace

TEST(FeAlloysP156, AppendsItsRecords) {
  expectRows(s(), 156,
             {{TRIP600, "TRIP 600", {}, "", "bal. Fe, 0.36 C, 0.2 Si, 0.68 Mn, 0.015 P, 0.004 S (wt %)", 5, 1, 0, 0},
              {TRIP700,
               "TRIP 700",
               {},
               "",
               "bal. Fe, 0.19 C, (1-1.5) Al, (1.6-2) Mn, (0.35-0.7) Si, 0.009 P max (wt %)",
               15,
               0,
               0,
               0},
              {TRIP780,
               "TRIP 780",
               {},
               "",
               "bal. Fe, 0.17 C, 1.81 Al, 2.08 Mn, 0.023 Si, 0.013 P, 0.002 S (wt %)",
               11,
               0,
               0,
               0},
              {TRIP800, "TRIP 800", {}, "", "", 6, 1, 0, 0},
              {TRIP980, "TRIP 980", {}, "", "", 13, 1, 0, 0}});
  s().expectVersionCounts(53, {{"956", 1}});
  EXPECT_EQ("956", str(s().at(TRIP700, SSC, 2, 0).getAddEditHistoryVersionStr()));
  for (long uid : {TRIP600, TRIP800, TRIP980}) {
    const BlockOfData& d = s().at(uid, 24, SOLID, -1);
    EXPECT_TRUE(d.isSinglePointData()) << uid;
    EXPECT_EQ("estimated value", str(d.note)) << uid;
    EXPECT_EQ("", str(d.reference)) << uid;
  }
}

// TRIP 700 and 780 carry the aluminium TRIP lot's expansion unchanged, the
// mean coefficient and CTE agreeing with its dL/L; all but TRIP 980 carry
// the steel elastic group.
TEST(FeAlloysP156, SharedExpansionAndElasticGroup) {
  for (long uid : {TRIP700, TRIP780}) {
    SCOPED_TRACE(uid);
    const BlockOfData& dl = s().at(uid, 0, SOLID, -1);
    EXPECT_NEAR(0, valueAt(dl, 0, 293), 1e-7);
    for (double t : {265.0, 400.0, 700.0, 1014.0}) {
      EXPECT_NEAR(valueAt(dl, 0, t) / (t - 293), at(uid, 8, SOLID, -1, t), 1e-9) << t;
      EXPECT_NEAR(valueAt(dl, 0, t + 0.5) - valueAt(dl, 0, t - 0.5), at(uid, 16, SOLID, -1, t), 1e-10) << t;
      EXPECT_NEAR(at(uid, 24, SOLID, -1, 293) / std::pow(1 + valueAt(dl, 0, t), 3), at(uid, 24, SOLID, -1, t), 2e-3)
          << t;
      for (int p : {0, 8, 16, 24}) EXPECT_EQ(at(TRIP700, p, SOLID, -1, t), at(TRIP780, p, SOLID, -1, t)) << p;
    }
    for (int p : {0, 8, 16, 24})
      EXPECT_EQ("bal. Fe, 0.31 C, 1.22 Al, 2.02 Mn, 0.86 Si (wt %)", str(s().at(uid, p, SOLID, -1).getComposition()))
          << p;
  }
  for (long uid : {TRIP600, TRIP700, TRIP780, TRIP800}) expectSteelElasticGroup(s(), uid);
  EXPECT_EQ(nullptr, s().find(TRIP980, 3, SOLID, -1));
}

// The room-temperature curves: yield at zero strain, hardening to their
// last strain; TRIP 800 repeats TRIP 780's as-delivered curve under another
// phase label; the hot-rolled note runs its strength label into the
// source's "Y, steel A in reference", joined as the source gives it.
TEST(FeAlloysP156, RoomTemperatureStressStrain) {
  s().forEachSet([&](const Material& m, int p, int q, int o, const BlockOfData& d) {
    if (p != SSC) return;
    SCOPED_TRACE(std::to_string(m.getUniqueID()) + "|" + std::to_string(q) + "|" + std::to_string(o));
    EXPECT_NEAR(293.15, d.getRefTemperatureK(), 1e-9);
    EXPECT_EQ(0, d.getTemperature(0));
    const double end = d.getTemperature(d.getNumOfEqu());
    EXPECT_LT(valueAt(d, SSC, 0), valueAt(d, SSC, end / 2));
    EXPECT_LT(valueAt(d, SSC, end / 2), valueAt(d, SSC, end));
  });
  const BlockOfData &a = s().at(TRIP780, SSC, 0, 0), &b = s().at(TRIP800, SSC, 0, 0);
  EXPECT_EQ(a.getEquation(0), b.getEquation(0));
  EXPECT_EQ(str(a.note), str(b.note));
  EXPECT_EQ(str(a.reference), str(b.reference));
  EXPECT_EQ("15% austenite before testing", str(DataTest::phaseLabel(s().record(3), SSC, 0)));
  EXPECT_EQ("as-delivered condition", str(DataTest::phaseLabel(s().record(2), SSC, 0)));
  EXPECT_GT(a.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 5e9);
  EXPECT_EQ(0.001, s().at(TRIP780, SSC, 0, 2).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(800, s().at(TRIP700, SSC, 2, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  // the source's stray "Y" stays, no separator put in: the lots read apart
  const std::string hot = str(s().at(TRIP700, SSC, 0, 0).note), cold = str(s().at(TRIP700, SSC, 1, 0).note);
  EXPECT_EQ(hot.size() - std::string("SSY, steel A in reference").size(), hot.find("SSY, steel A in reference"));
  EXPECT_EQ(cold.size() - std::string(", steel B in reference").size(), cold.find(", steel B in reference"));
  // the stronger grades flow higher at the same strain
  EXPECT_LT(at(TRIP600, SSC, 0, 0, 0.15), at(TRIP780, SSC, 0, 0, 0.15));
  EXPECT_LT(at(TRIP780, SSC, 0, 0, 0.15), at(TRIP780, SSC, 0, 2, 0.15));
  expectSegmentsMeet(s(), {SSC, SSCC, SN}, 1e-6);
}

// The two lots' fatigue curves at R = -1: the strain life falls with
// cycles, the cold-rolled lot's above the hot-rolled one's by the ratio of
// their strengths, the stress lives end on their quoted endurance limits.
TEST(FeAlloysP156, FatigueOfTheTwoLots) {
  for (int q = 0; q < 2; ++q)
    for (int p : {EN, SN}) {
      SCOPED_TRACE(std::to_string(p) + "|" + std::to_string(q));
      const BlockOfData& d = s().at(TRIP700, p, q, 0);
      EXPECT_EQ(-1, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_GT(d.getTrueStrainAtOnsetOfNecking_eNStrainRate(), 5e9);
      EXPECT_EQ(1.0, d.getKtForFatigue());
      EXPECT_EQ(q == 0 ? "bal. Fe, 1.45 Al, 1.61 Mn, 0.18 C, 0.7 Si (wt %)"
                       : "bal. Fe, 1.07 Al, 1.99 Mn, 0.2 C, 0.35 Si, 0.009 P (wt %)",
                str(d.getComposition()));
      EXPECT_GT(valueAt(d, p, d.getTemperature(0)), valueAt(d, p, d.getTemperature(d.getNumOfEqu())));
    }
  for (double n : {1.0, 100.0, 1e4, 1e5})
    EXPECT_NEAR(749.0 / 707.0, at(TRIP700, EN, 1, 0, n) / at(TRIP700, EN, 0, 0, n), 1e-5) << n;
  EXPECT_NEAR(504.6, at(TRIP700, SN, 0, 0, 1e7), 1e-9);
  EXPECT_NEAR(535.0, at(TRIP700, SN, 1, 0, 1e7), 1e-9);
  EXPECT_EQ(2400000, s().at(TRIP700, SN, 1, 0).getTemperature(1));
}

// TRIP 980: its hot strength falls with temperature, the transverse samples
// below the longitudinal ones; the compression grid's phases are the strain
// rates and its orientations the temperatures, phase 3 without 900 C.
TEST(FeAlloysP156, Trip980AtHighTemperature) {
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& d = s().at(TRIP980, UTS, 0, o);
    EXPECT_EQ(873, d.getTemperature(0));
    EXPECT_EQ(1573.16, d.getTemperature(1));
    EXPECT_EQ(0, d.getRefTemperatureK());
    EXPECT_EQ(0.001, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    for (double t = 873; t < 1570; t += 50) EXPECT_GT(valueAt(d, UTS, t), valueAt(d, UTS, t + 50)) << t;
  }
  for (double t : {873.0, 1173.0, 1573.16}) EXPECT_LT(at(TRIP980, UTS, 0, 1, t), at(TRIP980, UTS, 0, 0, t)) << t;
  for (const Compression& c : GRID) {
    SCOPED_TRACE(std::to_string(c.phase) + "|" + std::to_string(c.orientation));
    const BlockOfData& d = s().at(TRIP980, SSCC, c.phase, c.orientation);
    EXPECT_EQ(RATES[c.phase], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_NEAR(1173.15 + 100 * c.orientation, d.getRefTemperatureK(), 1e-9);
    EXPECT_EQ("bal. Fe, 0.31 C, 1.7 Mn, 0.91 Si, 0.96 Al, 0.17 Ti, 0.08 V, 0.01 Nb (wt %)", str(d.getComposition()));
    if (c.orientation > 0 && s().find(TRIP980, SSCC, c.phase, c.orientation - 1)) {
      EXPECT_LT(valueAt(d, SSCC, 0.3), at(TRIP980, SSCC, c.phase, c.orientation - 1, 0.3));
    }
    if (c.phase > 0 && s().find(TRIP980, SSCC, c.phase - 1, c.orientation)) {
      EXPECT_GT(valueAt(d, SSCC, 0.3), at(TRIP980, SSCC, c.phase - 1, c.orientation, 0.3));
    }
  }
  EXPECT_EQ(nullptr, s().find(TRIP980, SSCC, 3, 0));
  // the last segment is a constant stress but in the 1/s, 1000 C curve
  EXPECT_EQ(FXString("9.695399E+01"), s().at(TRIP980, SSCC, 0, 0).getEquation(2));
  const BlockOfData& r11 = s().at(TRIP980, SSCC, 2, 1);
  EXPECT_NE(valueAt(r11, SSCC, 0.3), valueAt(r11, SSCC, 0.8));
}
