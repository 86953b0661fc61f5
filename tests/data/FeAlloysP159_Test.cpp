// zDefineFeAlloysP159: the dual-phase sheet steels DP 590 to DP 820.  The
// records and their sets, the shared 1025-steel and elastic blocks, the
// resistivity pair of DP 600 and DP 690, DP 600's magnetic series, the
// intercritical-annealing series of DP 780, DP 800 and DP 820, and the two
// mended source faults.
#include <gtest/gtest.h>

#include <string>

#include "data/FeAlloysP116_Support.h"
#include "support/DataTestSupport.h"

using namespace FeAlloysP116Test;

namespace {

const Steels& s() { return dualPhaseSheet(); }

double at(long uid, int p, int q, int o, double x) { return valueAt(s().at(uid, p, q, o), p, x); }

constexpr int SOLID = 0, SSC = DefinePropNames::TRUE_STRESS_TRUE_STRAIN,
              UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              EL = DefinePropNames::PERCENT_ELONGATION, RES = DefinePropNames::ELECTRICAL_RESISTIVITY,
              COND = DefinePropNames::ELECTRICAL_CONDUCTIVITY, B = DefinePropNames::MAGNETIC_FLUX_DENSITY_B,
              H = DefinePropNames::MAGNETIC_FIELD_INTENSITY_H, MU = DefinePropNames::ABSOLUTE_PERMEABILITY,
              MUR = DefinePropNames::RELATIVE_PERMEABILITY, LOSS = DefinePropNames::MAGNETIC_CORE_LOSS;

/// The intercritical-annealing series of a record: its phase and its
/// annealed sheet's tensile strength.
struct Series {
  long uid;
  int phase;
  double uts;
};

const Series SERIES[] = {{DP780, 1, 905}, {DP800, 2, 976}, {DP820, 0, 1101}};

}  // namespace

TEST(FeAlloysP159, AppendsItsRecords) {
  expectRows(
      s(), 159,
      {{DP590, "DP 590", {}, "", "bal. Fe, 0.09 C, (1-1.5) Mn, 0.022 Cr, (0.29-0.35) Si, 0.043 Nb (wt %)", 11, 6, 0, 0},
       {DP600,
        "DP 600",
        {},
        "",
        "bal. Fe, 0.15 C max, 0.8 Si max, 2.5 Mn max, (0.01-1.5) Al, 0.2 Cu max, 0.005 B max, 0.15 Ti + Nb max, 1.4 Cr "
        "+ Mo max, 0.05 P max, 0.01 S max (wt %)",
        31,
        8,
        0,
        0},
       {DP690, "DP 690", {}, "", "bal. Fe, 0.09 C, (1-2) Mn, (0.5-1.5) Si (wt %)", 11, 3, 0, 0},
       {DP780,
        "DP 780",
        {},
        "",
        "bal. Fe, 0.18 C max, 0.8 Si max, 2.5 Mn max, 1 Al max, 0.2 Cu max, 0.005 B max, 0.15 Ti + Nb max, 1.4 Cr + Mo "
        "max, 0.05 P max, 0.01 S max (wt %)",
        13,
        0,
        0,
        0},
       {DP800,
        "DP 800",
        {},
        "",
        "bal. Fe, 0.147 C, 1.719 Mn, 0.018 Mo, 0.294 Si, 0.612 Cr, 0.036 Al (wt %)",
        13,
        5,
        0,
        0},
       {DP820, "DP 820", {}, "", "bal. Fe, 1.96 Mn, 0.24 Si, 0.09 C (wt %)", 11, 0, 0, 0}});
  s().expectVersionCounts(112, {{"974", 21}, {"956", 22}});
  int properties = 0;
  for (int p = 0; p < 52; ++p) properties += countSets(s().record(1), p).all() > 0;
  EXPECT_EQ(19, properties);
}

// Every grade carries the 1025-steel block (DP 820 with its own history) and
// the elastic group; DP 600 and DP 690 one resistivity curve, stored again as
// the conductivity.
TEST(FeAlloysP159, SharedBlocksAndResistivity) {
  for (long uid : {DP590, DP600, DP690, DP780, DP800, DP820}) {
    expectC1025ThermalBlock(s(), uid, uid == DP820 ? "956" : "948");
    expectSteelElasticGroup(s(), uid);
  }
  for (long uid : {DP600, DP690}) {
    SCOPED_TRACE(uid);
    expectTwin(s().at(uid, RES, SOLID, -1), s().at(uid, COND, SOLID, -1),
               "data for DP600 and DP980 were nearly identical");
    EXPECT_TRUE(sameCurve(s().at(DP600, RES, SOLID, -1), s().at(uid, RES, SOLID, -1)));
    EXPECT_NEAR(3.0e-7, at(uid, RES, SOLID, -1, 273), 0.01e-7);
    for (double t : {273.0, 600.0, 1000.0, 1273.0})
      EXPECT_NEAR(1, at(uid, COND, SOLID, -1, t) * at(uid, RES, SOLID, -1, t), 1e-12) << t;
  }
  expectSegmentsMeet(s(), {RES}, 1e-3);
}

// DP 600's magnetization at 20, 250, 500 and 750 C: one stored curve for B
// and both permeabilities, the H-B curve its inverse, both weakening with
// temperature; the core loss at 280 kHz rising with the flux density.
TEST(FeAlloysP159, Dp600Magnetization) {
  for (int q = 0; q < 4; ++q) {
    SCOPED_TRACE(q);
    const BlockOfData& bh = s().at(DP600, B, q, -1);
    EXPECT_NEAR(293.15 + (q == 0 ? 0 : 250.0 * q - 20), bh.getRefTemperatureK(), 1e-9);
    EXPECT_EQ(3, bh.getEquationType());
    for (int p : {MU, MUR}) {
      EXPECT_TRUE(sameCurve(bh, s().at(DP600, p, q, -1))) << p;
      for (double h : {100.0, 1000.0, 4000.0}) EXPECT_NEAR(valueAt(bh, B, h) / h, at(DP600, p, q, -1, h), 1e-12) << h;
    }
    const BlockOfData& hb = s().at(DP600, H, q, -1);
    for (int k = 0; k < 2; ++k)
      EXPECT_NEAR(valueAt(bh, B, 100 + 3900 * k), hb.getTemperature(k), 0.015 * hb.getTemperature(k));
    EXPECT_NEAR(100, valueAt(hb, H, hb.getTemperature(0)), 1.5);
    EXPECT_NEAR(4000, valueAt(hb, H, hb.getTemperature(1)), 40);
    if (q > 0) {
      EXPECT_LT(valueAt(bh, B, 4000), at(DP600, B, q - 1, -1, 4000));
    }
  }
  EXPECT_NEAR(0.00139, at(DP600, B, 0, -1, 100), 0.00001);
  EXPECT_NEAR(0.2773, at(DP600, B, 0, -1, 4000), 0.0005);
  const BlockOfData& loss = s().at(DP600, LOSS, 0, 0);
  EXPECT_EQ(280000, loss.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(8, loss.getEquationType());
  EXPECT_NEAR(293.15, loss.getRefTemperatureK(), 1e-9);
  EXPECT_LT(valueAt(loss, LOSS, 0.015), valueAt(loss, LOSS, 0.135));
}

// The intercritical-annealing series: the as-quenched and rolled curves alike
// in the three grades, the annealed one stronger the higher it was annealed;
// every stress-strain curve rises from zero strain at 20 C, its strain rate
// unknown exactly when its label says so.
TEST(FeAlloysP159, StressStrainCurves) {
  for (const Series& x : SERIES) {
    SCOPED_TRACE(x.uid);
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& d = s().at(x.uid, SSC, x.phase, o);
      EXPECT_EQ(0.003, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ("bal. Fe, 1.96 Mn, 0.24 Si, 0.09 C (wt %)", str(d.getComposition()));
      EXPECT_EQ("956", str(d.getAddEditHistoryVersionStr()));
      if (o < 2) {
        const BlockOfData& first = s().at(DP780, SSC, 1, o);
        EXPECT_TRUE(sameCurve(first, d));
        EXPECT_EQ(str(first.note), str(d.note));
      }
    }
    EXPECT_EQ(str(DataTest::phaseLabel(s().record(3), SSC, 1)),
              str(DataTest::phaseLabel(s().record(x.uid == DP780   ? 3
                                                  : x.uid == DP800 ? 4
                                                                   : 5),
                                       SSC, x.phase)));
  }
  EXPECT_LT(at(DP780, SSC, 1, 2, 0.04), at(DP800, SSC, 2, 2, 0.04));
  EXPECT_LT(at(DP800, SSC, 2, 2, 0.04), at(DP820, SSC, 0, 2, 0.04));
  expectStressStrainRises(s(), SSC);
  s().forEachSet([&](const Material& m, int p, int q, int o, const BlockOfData& d) {
    if (p != SSC) return;
    const std::string label = str(DataTest::orientationLabel(m, SSC, q, o));
    EXPECT_EQ(0u, label.find("tested at $$20C$$, ")) << label;
    EXPECT_EQ(label.find("unknown strain rate") != std::string::npos,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz() > 5e9)
        << label;
  });
  expectSegmentsMeet(s(), {SSC}, 2e-3);
}

// The sources' faults mended: DP 590's yield strengths carry the product name
// of their notes and of the other two values, and DP 600's 23 % martensite
// lot carries one composition on all its sets.
TEST(FeAlloysP159, MendedFaults) {
  for (int q = 0; q < 2; ++q)
    for (int p : {YS, EL})
      EXPECT_EQ(str(DataTest::phaseLabel(s().record(0), UTS, q)), str(DataTest::phaseLabel(s().record(0), p, q)))
          << q << "|" << p;
  EXPECT_EQ(std::string::npos, str(DataTest::phaseLabel(s().record(0), YS, 0)).find("T590T"));
  const std::string lot = str(s().at(DP600, UTS, 2, -1).getComposition());
  EXPECT_EQ(0u, lot.find("bal. Fe, 0.098 C"));
  EXPECT_EQ(lot, str(s().at(DP600, EL, 2, -1).getComposition()));
  EXPECT_EQ(lot, str(s().at(DP600, SSC, 2, 0).getComposition()));
  EXPECT_EQ(0u, str(s().at(DP800, UTS, 1, -1).getComposition()).find("bal. Fe, 0.136 C"));
  EXPECT_EQ(333.3, at(DP600, YS, 1, -1, 293.15));
}
