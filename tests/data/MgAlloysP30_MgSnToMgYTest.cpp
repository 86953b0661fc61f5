// The Mg-Sn, Mg-Sn-Al, Mg-Al-Sn-Y-Nd, Mg-Sn-Yb and Mg-Y alloys
// (zDefineMgAlloysP30): the records behind their five separators, the
// conductivity study's conversions, the quoted curves, the strength curves
// through the values their tensile notes state, the tension and compression
// curves from their stated yields, and the hot-compression order.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "catalog/DefinePropNames.h"
#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

constexpr long SN26 = 18866, SNAL = 15189, ATYN = 18922, SNYB = 18917, Y11 = 16804, Y2 = 16805, Y3 = 18927;
constexpr int F = P::TRUE_STRESS_TRUE_STRAIN, CF = P::COMP_TRUE_STRESS_STRAIN, UTS = P::ULTIMATE_TENSILE_STRENGTH,
              YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION;
const WeightedClassRun& run() { return classRun(30, 40, 16); }
const BlockOfData& set(long uid, int p, int phase, int o = -1) { return run().at(uid, p, phase, o); }

TEST(MgAlloysP30, AppendsElevenAlloysBehindFiveSeparators) {
  expectOnlyItsRecords(run());
  for (int i : {0, 6, 8, 10, 12}) expectSeparator(run().record(i));
  const long ids[] = {18866, 18867, 18868, 18869, 18870, -1, SNAL, -1, ATYN, -1, SNYB, -1, Y11, Y2, Y3};
  for (int i = 1; i < 16; ++i) EXPECT_EQ(ids[i - 1], run().record(i).getUniqueID()) << i;
  const std::pair<int, const char*> compositions[] = {
      {1, "97.4 Mg, 2.6 Sn (wt %) or 99.46 Mg, 0.544 Sn (at %)"},
      {7, "90.5 Mg, 8 Sn, 1.5 Al (wt %) or 96.8 Mg, 1.75 Sn, 1.45 Al (at %)"},
      {9, "93.1 Mg, 4 Al, 2 Sn, 0.5 Y, 0.4 Nd (wt %) or 95.67 Mg, 3.7 Al, 0.421 Sn, 0.14 Y, 0.0693 Nd (at %)"},
      {11, ""},
      {14, "98.02 Mg, 1.98 Y (wt %) or 99.45 Mg, 0.55 Y (at %)"}};
  for (const auto& c : compositions) EXPECT_EQ(c.second, str(run().record(c.first).getComposition())) << c.first;
  expectMelting(
      run(), {{1, 913.3, 920}, {5, 775.1, 806.5}, {7, 0, 0}, {11, 0, 0}, {13, 919.15, 925.15}, {15, 912.15, 921.15}});
  expectSetCounts(run(), {{1, -1, 0, 10},
                          {5, -1, 0, 10},
                          {7, -1, 16, 0},
                          {9, -1, 3, 9},
                          {11, -1, 18, 0},
                          {13, -1, 11, 5},
                          {14, -1, 11, 5},
                          {15, -1, 7, 11}});
  // Each Mg-2Sn-xYb sheet carries its own composition on every set.
  const char* sheets[] = {"90.94 Mg, 9.06 Sn (wt %) or 98 Mg, 2 Sn (at %)",
                          "90.33 Mg, 9.01 Sn, 0.657 Yb (wt %) or 97.9 Mg, 2 Sn, 0.1 Yb (at %)",
                          "87.98 Mg, 8.81 Sn, 3.21 Yb (wt %) or 97.5 Mg, 2 Sn, 0.5 Yb (at %)"};
  for (int ph = 0; ph < 3; ++ph) {
    EXPECT_EQ(sheets[ph], str(set(SNYB, EL, ph, 0).getComposition()));
    EXPECT_EQ(sheets[ph], str(set(SNYB, F, ph, 2).getComposition()));
  }
  // The Mg - 3 Y sheet's sets share its tested batch; the bar has none.
  EXPECT_NE("", str(set(Y3, P::FATIGUE_E_N_CURVE, 0, 1).getComposition()));
  EXPECT_EQ(str(set(Y3, P::FATIGUE_E_N_CURVE, 0, 1).getComposition()), str(set(Y3, YS, 0, 0).getComposition()));
  EXPECT_EQ(str(set(Y3, P::FATIGUE_E_N_CURVE, 0, 1).getComposition()), str(set(Y3, CF, 0, 1).getComposition()));
  EXPECT_EQ("", str(set(Y3, F, 1, 0).getComposition()));
}

// The Mg-Sn alloys: the conductivity study's values, the twins and the
// diffusivities; the as-cast conductivity of Mg - 2.6 Sn shows 1.4859e7 S/m.
TEST(MgAlloysP30, ConductivityStudyConversions) {
  const double cps[] = {0.2416, 0.2405, 0.2394, 0.2376, 0.2367};
  for (int i = 0; i < 5; ++i) expectDiluteMgCaConversions(run(), SN26 + i, cps[i] * 4.184);
  EXPECT_NEAR(1.4859e7, valueAt(set(SN26, P::ELECTRICAL_CONDUCTIVITY, 0, 0), P::ELECTRICAL_CONDUCTIVITY, 293.15), 1e3);
}

// The quoted curves give what their source states, and the strength curves
// pass the values the tensile notes of their condition state.
TEST(MgAlloysP30, QuotedAndStrengthCurves) {
  const BlockOfData& el = set(Y11, EL, 0, 0);
  for (double T : {4.0, 40.0, 78.0}) EXPECT_EQ(9, valueAt(el, EL, T));
  EXPECT_NEAR(19.007, valueAt(el, EL, 298.16), 0.001);
  EXPECT_NEAR(179.1, valueAt(set(SNYB, UTS, 2, 0), UTS, 373.15), 0.05);
  EXPECT_NEAR(79.7, valueAt(set(SNYB, UTS, 2, 0), UTS, 473.15), 0.05);
  EXPECT_EQ(3, set(SNAL, CF, 1, 3).getNumOfEqu());
  EXPECT_EQ(1, set(SNAL, CF, 0, 3).getNumOfEqu());
  EXPECT_NEAR(14.8327443, valueAt(set(SNAL, CF, 1, 3), CF, 0), 1e-6);
  EXPECT_NEAR(std::exp(-3.173670757931E-01 * std::log(90.0) - 2.709100066259),
              valueAt(set(Y3, P::FATIGUE_E_N_CURVE, 0, 0), P::FATIGUE_E_N_CURVE, 90), 1e-9);
  for (int ph = 0; ph < 3; ++ph) {
    EXPECT_EQ(293, set(SNYB, UTS, ph, 0).getTemperature(0));
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& d = set(SNYB, F, ph, o);
      const double T = o == 0 ? 293 : d.getRefTemperatureK();
      EXPECT_NEAR(noteValue(str(d.note), "UTS"), valueAt(set(SNYB, UTS, ph, 0), UTS, T), 0.3) << ph << "|" << o;
      EXPECT_NEAR(noteValue(str(d.note), "YS"), valueAt(set(SNYB, YS, ph, 0), YS, T), 0.3) << ph << "|" << o;
      expectStatedTension(d, 0.01);
      EXPECT_EQ(0.001, extraValue(d));
    }
  }
  const double temperatures[] = {298.15, 78.15, 4};
  for (long uid : {Y11, Y2}) {
    EXPECT_EQ(298.16, set(uid, UTS, 0, 0).getTemperature(1));
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& d = set(uid, F, 0, o);
      EXPECT_DOUBLE_EQ(temperatures[o], d.getRefTemperatureK());
      EXPECT_DOUBLE_EQ(temperatures[o], set(uid, CF, 0, o).getRefTemperatureK());
      EXPECT_NEAR(noteValue(str(d.note), "UTS"), valueAt(set(uid, UTS, 0, 0), UTS, temperatures[o]), 1e-3);
      EXPECT_NEAR(noteValue(str(d.note), "YS"), valueAt(set(uid, YS, 0, 0), YS, temperatures[o]), 1e-3);
      expectStatedTension(d, 0.01);
      const double cys = valueAt(set(uid, P::COMP_YIELD_STRENGTH, 0, 0), P::COMP_YIELD_STRENGTH, temperatures[o]);
      EXPECT_NEAR(cys, valueAt(set(uid, CF, 0, o), CF, 0), 0.1) << uid << " " << o;
    }
    expectStatedTension(set(uid, F, 1, 0), 0.01);
    EXPECT_EQ(0.001, extraValue(set(uid, YS, 1, 0)));
  }
}

// Tension of the rolled and extruded sheets from their stated yields; the
// hot compression of Mg-8Sn-1.5Al rises with the rate and falls with the
// temperature.
TEST(MgAlloysP30, SheetsAndHotCompression) {
  for (int o = 0; o < 3; ++o) {
    expectStatedTension(set(ATYN, F, 0, o), 0.01);
    EXPECT_EQ(0.00015, extraValue(set(ATYN, YS, 0, o)));
  }
  for (int o = 0; o < 2; ++o) {
    expectStatedTension(set(Y3, F, 0, o), 0.01);
    EXPECT_NEAR(valueAt(set(Y3, P::COMP_YIELD_STRENGTH, 0, o), P::COMP_YIELD_STRENGTH, 293),
                valueAt(set(Y3, CF, 0, o), CF, 0), 0.05);
    EXPECT_EQ(-1, extraValue(set(Y3, P::FATIGUE_E_N_CURVE, 0, o)));
  }
  for (int ph = 0; ph < 4; ++ph) {
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& d = set(SNAL, CF, ph, o);
      EXPECT_DOUBLE_EQ(653.15 + 40 * o, d.getRefTemperatureK());
      if (o > 0) {
        EXPECT_GT(highestValue(set(SNAL, CF, ph, o - 1), CF), highestValue(d, CF)) << ph << "|" << o;
      }
      if (ph > 0) {
        EXPECT_GT(highestValue(d, CF), highestValue(set(SNAL, CF, ph - 1, o), CF)) << ph << "|" << o;
      }
    }
  }
}

}  // namespace
