// zDefineFeAlloysP160: DP 965, DP 980, QP 980 (3GAHSS), QP 1180, DQSK and
// EDDS.  The records and their sets, the shared 1025-steel and elastic
// blocks, DP 980's resistivity and its base-metal and welded stress lives,
// the QP study's curves from 25 C to 250 C, and the drawing sheets' curves.
#include <gtest/gtest.h>

#include <string>

#include "data/FeAlloysP116_Support.h"
#include "support/DataTestSupport.h"

using namespace FeAlloysP116Test;

namespace {

const Steels& s() { return dualPhaseQuenchPartitionAndDrawingSheet(); }

double at(long uid, int p, int q, int o, double x) { return valueAt(s().at(uid, p, q, o), p, x); }

constexpr int SOLID = 0, SSC = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, SN = DefinePropNames::FATIGUE_S_N_CURVE,
              RES = DefinePropNames::ELECTRICAL_RESISTIVITY, COND = DefinePropNames::ELECTRICAL_CONDUCTIVITY;

/// The QP study's tensile curves: a record and the phase that holds them.
struct QpSeries {
  long uid;
  int phase;
};

const QpSeries QP_SERIES[] = {{DP980, 4}, {QP980, 0}, {QP1180, 0}};

}  // namespace

TEST(FeAlloysP160, AppendsItsRecords) {
  expectRows(
      s(), 160,
      {{DP965, "DP 965", {}, "", "bal. Fe, 0.09 C, (1-2) Mn, (0.5-1.5) Si (wt %)", 9, 3, 0, 0},
       {DP980,
        "DP 980",
        {},
        "",
        "bal. Fe, 0.23 C max, 1 Si max, 2.9 Mn max, (0.015-1) Al, 0.2 Cu max, 0.005 B max, 0.15 Ti + Nb max, 1.4 "
        "Cr + Mo max, 0.05 P max, 0.01 S max (wt %)",
        21,
        0,
        0,
        0},
       {QP980,
        "QP 980 (3GAHSS)",
        {},
        "",
        "bal. Fe, 0.2 C, 1.82 Mn, 1.49 Si, 0.046 Al, 0.017 P, 0.0043 S (wt %)",
        13,
        0,
        0,
        0},
       {QP1180, "QP 1180", {}, "", "bal. Fe, 0.19 C, 2.31 Mn, 1.64 Si, 0.02 Cr, 0.02 Mo max (wt %)", 4, 0, 0, 0},
       {DQSK,
        "DQSK",
        {},
        "",
        "bal. Fe, 0.23 Mn, 0.049 Cr, 0.04 Al, 0.023 C, 0.006 P max, 0.006 Si max, 0.006 Ni max, 0.006 Mo max, 0.006 "
        "Sn max (wt %)",
        9,
        0,
        0,
        0},
       {EDDS, "EDDS", {}, "", "bal. Fe, 0.02 C max, 0.4 Mn max, 0.02 P max, 0.02 S max (wt %)", 13, 0, 0, 0}});
  s().expectVersionCounts(72, {{"956", 12}});
}

// The 1025-steel block and the elastic group on all but QP 1180, which has
// its four tensile curves only; DP 980's resistivity stored again as the
// conductivity.
TEST(FeAlloysP160, SharedBlocksAndResistivity) {
  for (long uid : {DP965, DP980, QP980, DQSK, EDDS}) {
    expectC1025ThermalBlock(s(), uid);
    expectSteelElasticGroup(s(), uid);
  }
  EXPECT_EQ(4, countSets(s().record(3), SSC).curves);
  EXPECT_EQ(4, DataTest::countDataSets(s().record(3)));
  expectTwin(s().at(DP980, RES, SOLID, -1), s().at(DP980, COND, SOLID, -1),
             "measured through a modified form of ASTM B-193");
  EXPECT_NEAR(2.536e-7, at(DP980, RES, SOLID, -1, 293), 0.001e-7);
  EXPECT_EQ(1223.16, s().at(DP980, COND, SOLID, -1).getTemperature(2));
  for (double t : {293.0, 600.0, 875.0, 1223.16})
    EXPECT_NEAR(1, at(DP980, COND, SOLID, -1, t) * at(DP980, RES, SOLID, -1, t), 1e-12) << t;
  expectSegmentsMeet(s(), {RES}, 1e-3);
}

// DP 980's stress lives at R = 0.1: the base metal's maximum stress falling
// in ln N to its flat 250 MPa, the welded joints' stress ranges with one lot.
TEST(FeAlloysP160, Dp980Fatigue) {
  const BlockOfData& base = s().at(DP980, SN, 0, 0);
  EXPECT_EQ(7, base.getEquationType());
  EXPECT_NEAR(479.3, valueAt(base, SN, 750), 0.05);
  EXPECT_NEAR(250, valueAt(base, SN, 330000), 0.05);
  expectFlatSegment(base, SN, 1);
  EXPECT_EQ(1e8, base.getTemperature(2));
  for (int o = 0; o < 2; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& weld = s().at(DP980, SN, 1, o);
    EXPECT_EQ(3, weld.getEquationType());
    EXPECT_EQ(0.1, weld.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_GT(weld.getTrueStrainAtOnsetOfNecking_eNStrainRate(), 5e9);
    EXPECT_EQ(1.0, weld.getKtForFatigue());
    EXPECT_NEAR(293.15, weld.getRefTemperatureK(), 1e-9);
    EXPECT_EQ(str(s().at(DP980, SN, 1, 0).getComposition()), str(weld.getComposition()));
    EXPECT_GT(valueAt(weld, SN, weld.getTemperature(0)), valueAt(weld, SN, weld.getTemperature(1)));
    const std::string note = str(weld.note);
    EXPECT_EQ(note.size() - std::string("stress range").size(), note.rfind("stress range"));
  }
  EXPECT_EQ(0u, str(base.getComposition()).find("bal. Fe, 0.15 C, 1.5 Mn"));
}

// The QP study's curves: one process text, source and history, the test
// temperatures 25 to 250 C in the orientations, QP 1180's lot its own
// composition and its quoted 25 C curve continuous; every stress-strain
// curve rising from zero strain.
TEST(FeAlloysP160, QpStudyAndTensileCurves) {
  const std::string process =
      "commercial steel from Cleveland Cliffs Steel, hot-rolled, coiled, cooled, cold-rolled to "
      "50% thickness reduction, heat treated then hot-dip galvannealed, ";
  const double celsius[] = {25, 100, 175, 250};
  for (const QpSeries& x : QP_SERIES)
    for (int o = 0; o < 4; ++o) {
      SCOPED_TRACE(std::to_string(x.uid) + "|" + std::to_string(o));
      const BlockOfData& d = s().at(x.uid, SSC, x.phase, o);
      EXPECT_EQ(0u, str(d.note).find(process));
      EXPECT_EQ(str(s().at(QP1180, SSC, 0, 0).reference), str(d.reference));
      EXPECT_EQ("956", str(d.getAddEditHistoryVersionStr()));
      EXPECT_NEAR(celsius[o] + 273.15, d.getRefTemperatureK(), 1e-9);
      EXPECT_EQ(0.0002, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    }
  EXPECT_EQ(str(s().record(3).getComposition()), str(s().at(QP1180, SSC, 0, 2).getComposition()));
  const BlockOfData& q25 = s().at(QP1180, SSC, 0, 0);
  EXPECT_NEAR(1052.19, valueAt(q25, SSC, 0), 0.01);
  EXPECT_NEAR(1173.68, valueAt(q25, SSC, 0.00284), 0.05);
  EXPECT_NEAR(1246.79, valueAt(q25, SSC, 0.0145), 0.05);
  EXPECT_EQ(std::string::npos, str(s().at(DP980, SSC, 2, 0).note).find("YS"));
  expectStressStrainRises(s(), SSC, true);
  expectStressStrainRises(s(), DefinePropNames::COMP_TRUE_STRESS_STRAIN);
  expectSegmentsMeet(s(), {SSC, DefinePropNames::COMP_TRUE_STRESS_STRAIN, SN}, 1e-4);
}
