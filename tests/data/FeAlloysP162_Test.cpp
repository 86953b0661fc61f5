// zDefineFeAlloysP162: the separator, then the structural sheet steels S350,
// S420 and G500.  The records and their sets, the shared 1025-steel and
// elastic blocks, the tensile curves over temperature agreeing with the
// values the stress-strain notes state, and the stress-strain curves at their
// test temperatures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/FeAlloysP116_Support.h"
#include "support/DataTestSupport.h"

using namespace FeAlloysP116Test;

namespace {

const Steels& s() { return structuralSheetSteels(); }

double at(long uid, int p, int q, int o, double x) { return valueAt(s().at(uid, p, q, o), p, x); }

constexpr int SOLID = 0, SSC = DefinePropNames::TRUE_STRESS_TRUE_STRAIN,
              UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              EL = DefinePropNames::PERCENT_ELONGATION;

/// The number that follows `key` in a note ("UTS = SS(" gives the tensile
/// strength), or -1 when the note has none.
double stated(const std::string& note, const std::string& key) {
  const size_t at = note.find(key);
  return at == std::string::npos ? -1 : std::atof(note.c_str() + at + key.size());
}

/// The elongation a label states: the number before "% elongation", or -1.
double statedElongation(const std::string& note) {
  const size_t end = note.rfind("% elongation");
  if (end == std::string::npos) return -1;
  const size_t begin = note.rfind(' ', end) + 1;
  return std::atof(note.substr(begin, end - begin).c_str());
}

}  // namespace

TEST(FeAlloysP162, AppendsItsRecords) {
  expectRows(s(), 162,
             {SEPARATOR,
              {S350, "S350", {}, "", "bal. Fe, 0.06 C, 0.8 Mn, 0.045 Al, 0.015 Nb, 0.02 S (wt %)", 20, 0, 0, 0},
              {S420, "S420", {}, "", "bal. Fe, 0.06 C, 0.6 Mn, 0.045 Al, 0.09 Nb, 0.015 S (wt %)", 20, 0, 0, 0},
              {G500, "G500", {}, "", "bal. Fe, 0.04 C, 0.22 Mn, 0.038 Al, 0.002 B, 0.015 S (wt %)", 18, 0, 0, 0}});
  s().expectVersionCounts(58, {});
  EXPECT_EQ(-1, s().record(0).getUniqueID());
}

// The three steels carry one 1025-steel block and one elastic group, alike
// at every temperature; their tensile and stress-strain sets sit under the
// route, not the solid phase.
TEST(FeAlloysP162, SharedBlocksAndRoutes) {
  for (long uid : {S350, S420, G500}) {
    expectC1025ThermalBlock(s(), uid);
    expectSteelElasticGroup(s(), uid);
    for (int p : {0, 8, 16, 24, 3, 11, 19, 27})
      EXPECT_TRUE(sameCurve(s().at(S350, p, SOLID, -1), s().at(uid, p, SOLID, -1))) << uid << "|" << p;
  }
  for (int i = 1; i < 4; ++i)
    for (int p : {UTS, YS, EL, SSC}) {
      const std::string route = str(DataTest::phaseLabel(s().record(i), p, 0));
      EXPECT_NE("solid", route) << i << "|" << p;
      EXPECT_EQ(str(DataTest::phaseLabel(s().record(i), UTS, 0)), route) << i << "|" << p;
    }
}

// Each stress-strain curve states its temperature's strengths: the tensile
// curves over temperature pass through them, the curve starts at the yield
// and meets the true tensile strength near its last strain; the 350 C labels
// state no elongation, G500's notes carry the 0.2% offset of its yield note.
TEST(FeAlloysP162, TensileCurvesAgreeWithTheirNotes) {
  for (long uid : {S350, S420, G500}) {
    int curves = 0;
    s().forEachSet([&](const Material& m, int p, int q, int o, const BlockOfData& d) {
      if (m.getUniqueID() != uid || p != SSC) return;
      ++curves;
      SCOPED_TRACE(std::to_string(uid) + "|" + std::to_string(o));
      const std::string note = str(d.note);
      const double t = d.getRefTemperatureK(), u = stated(note, "UTS = SS("), y = stated(note, "YS = SS("),
                   e = statedElongation(note), end = d.getTemperature(d.getNumOfEqu());
      ASSERT_GT(u, 0);
      ASSERT_GT(y, 0);
      const double tensileAt = t < 293.2 ? 293 : t;
      EXPECT_NEAR(u, at(uid, UTS, 0, -1, tensileAt), 0.05 * u);
      EXPECT_NEAR(y, at(uid, YS, 0, -1, tensileAt), 0.05 * y);
      if (e > 0) {
        EXPECT_NEAR(e, at(uid, EL, 0, -1, tensileAt), 0.12 * e);
      }
      EXPECT_EQ(std::fabs(t - 623.15) > 0.01, e > 0) << note;  // 350 C states no elongation
      EXPECT_NEAR(y, valueAt(d, SSC, 0), 0.01 * y);
      EXPECT_NEAR(u * std::exp(end), valueAt(d, SSC, end), 0.02 * u * std::exp(end));
      EXPECT_EQ(uid == G500, note.find("0.2% offset") != std::string::npos);
      char label[64];
      std::snprintf(label, sizeof label, "tested at $$%.0fC$$, EE(7^-5)EE/s", t - 273.15);
      EXPECT_EQ(label, str(DataTest::orientationLabel(m, SSC, q, o)));
      EXPECT_EQ(7e-5, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    });
    EXPECT_EQ(uid == G500 ? 7 : 9, curves);
    for (int p : {UTS, YS, EL})
      EXPECT_EQ(7e-5, s().at(uid, p, 0, -1).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
  EXPECT_NEAR(873.15, s().at(G500, SSC, 0, 6).getRefTemperatureK(), 1e-9);
  expectStressStrainRises(s(), SSC, true);
  expectSegmentsMeet(s(), {SSC, UTS, YS, EL}, 1e-5);
}
