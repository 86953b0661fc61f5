// The Mg-Li-Al, Mg-Li-Al-Zn-Y, Mg-Mn, Mg-Si and Mg-4Si-Ca alloys
// (zDefineMgAlloysP29): the records behind their five separators, the
// quoted curves, the hot-compression order, the tension and fatigue curves
// against their stated values, the conductivity study's conversions and the
// Mg-Si relations between conductivity, diffusivity, specific heat and density.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "catalog/DefinePropNames.h"
#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

constexpr long LI35 = 9372, LI38 = 9369, LI4AL3 = 9373, LI4AL5 = 9374, LI95 = 9370, LI16 = 9371, LAZ = 18939,
               MN01 = 18876, SI1 = 15171, SI3 = 15174, SI4 = 15175, SICA04 = 15177;
constexpr int F = P::TRUE_STRESS_TRUE_STRAIN, CF = P::COMP_TRUE_STRESS_STRAIN, SN = P::FATIGUE_S_N_CURVE;
const WeightedClassRun& run() { return classRun(29, 40, 27); }
const BlockOfData& set(long uid, int p, int phase, int o = -1) { return run().at(uid, p, phase, o); }

TEST(MgAlloysP29, AppendsTwentyTwoAlloysBehindFiveSeparators) {
  expectOnlyItsRecords(run());
  for (int i : {0, 7, 9, 15, 21}) expectSeparator(run().record(i));
  const long ids[] = {LI35,  LI38, LI4AL3, LI4AL5, LI95,  LI16,  -1,    LAZ, -1,    18876, 18877, 18878, 18879,
                      18880, -1,   15171,  15172,  15173, 15174, 15175, -1,  15176, 15177, 15178, 15179, 15180};
  for (int i = 1; i < 27; ++i) {
    const Material& m = run().record(i);
    EXPECT_EQ(ids[i - 1], m.getUniqueID()) << i;
    if (ids[i - 1] > 0) {
      EXPECT_EQ(i < 9 ? "Mg Li" : "Mg", str(m.getElementFamily())) << i;
    }
  }
  const std::pair<int, const char*> compositions[] = {
      {2, "90.1 Mg, 6.1 Al, 3.8 Li (wt %) or 82.74 Mg, 5.05 Al, 12.22 Li (at %)"},
      {6, "77.9 Mg, 15.9 Li, 6.2 Al (wt %) or 55.98 Mg, 40.01 Li, 4.01 Al (at %)"},
      {8,
       "86.34 Mg, 8.22 Li, 3.06 Al, 1.92 Zn, 0.46 Y (wt %) or 72.73 Mg, 24.25 Li, 2.32 Al, 0.601 Zn, 0.106 Y (at %)"},
      {14, "98.7 Mg, 1.3 Mn (wt %) or 99.42 Mg, 0.579 Mn (at %)"},
      {20, "96 Mg, 4 Si (wt %) or 96.52 Mg, 3.48 Si (at %)"},
      {26, "95 Mg, 4 Si, 1 Ca (wt %) or 95.89 Mg, 3.49 Si, 0.612 Ca (at %)"}};
  for (const auto& c : compositions) EXPECT_EQ(c.second, str(run().record(c.first).getComposition())) << c.first;
  // The eutectic Mg - 1.38 Si alone carries a material note.
  EXPECT_NE("", str(run().record(17).getMaterialNote()));
  EXPECT_EQ("", str(run().record(16).getMaterialNote()));
  // Celsius plus 273.15 as the double sum: 649.8 C is 922.9499999999999 K.
  expectMelting(run(), {{1, 0, 0},
                        {10, 649.9 + 273.15, 650.1 + 273.15},
                        {11, 649.8 + 273.15, 650.2 + 273.15},
                        {13, 649.2 + 273.15, 650.8 + 273.15},
                        {14, 924.15, 925.15},
                        {16, 910.75, 916.65},
                        {17, 910.75, 910.75},
                        {20, 910.75, 1016.15},
                        {22, 0, 0}});
  EXPECT_EQ(922.9499999999999, run().record(11).getTsol());
  expectSetCounts(run(), {{1, -1, 12, 0},
                          {2, -1, 2, 0},
                          {3, -1, 1, 0},
                          {4, -1, 1, 0},
                          {5, -1, 2, 0},
                          {6, -1, 2, 0},
                          {8, -1, 6, 9},
                          {10, -1, 0, 10},
                          {14, -1, 0, 10},
                          {16, -1, 4, 0},
                          {20, -1, 4, 0},
                          {26, -1, 4, 0}});
}

// The quoted curves give what their source states; the S-N curves reach their
// endurance limit at the middle breakpoint and hold it to 1e8 cycles.
TEST(MgAlloysP29, QuotedAndFatigueCurves) {
  const BlockOfData& hot = set(LI35, CF, 0, 0);
  EXPECT_NEAR(52.74, valueAt(hot, CF, 0), 0.005);
  EXPECT_NEAR(79.60, valueAt(hot, CF, 0.25 - 1e-12), 0.005);
  EXPECT_NEAR(79.60, valueAt(hot, CF, 0.25 + 1e-12), 0.005);
  EXPECT_NEAR(63.83, valueAt(hot, CF, 0.97), 0.005);
  EXPECT_NEAR(143.55, valueAt(set(LAZ, SN, 0, 0), SN, 30000), 0.005);
  const double limits[] = {65, 90, 105};
  for (int ph = 0; ph < 3; ++ph) {
    const BlockOfData& d = set(LAZ, SN, ph, 0);
    const double mid = d.getTemperature(1);
    EXPECT_NEAR(limits[ph], valueAt(d, SN, mid * (1 - 1e-12)), 1e-6) << ph;
    EXPECT_EQ(limits[ph], valueAt(d, SN, mid * (1 + 1e-12))) << ph;
    EXPECT_EQ(limits[ph], valueAt(d, SN, 1e8)) << ph;
    EXPECT_GT(valueAt(d, SN, d.getTemperature(0)),
              0.55 * valueAt(set(LAZ, P::ULTIMATE_TENSILE_STRENGTH, ph, 0), P::ULTIMATE_TENSILE_STRENGTH, 293));
    EXPECT_EQ(-1, extraValue(d));
    EXPECT_DOUBLE_EQ(293.15, d.getRefTemperatureK());
    EXPECT_EQ(0.0056, extraValue(set(LAZ, P::YIELD_STRENGTH, ph, 0)));
  }
  EXPECT_NEAR(1.75778, valueAt(set(SI1, P::DENSITY, 0), P::DENSITY, 293), 1e-9);
  EXPECT_NEAR(1.71407504, valueAt(set(SI1, P::DENSITY, 0), P::DENSITY, 573.16), 1e-9);
  EXPECT_NEAR(0.2337078, valueAt(set(SI4, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293), 1e-7);
  EXPECT_NEAR(0.2660102, valueAt(set(SI4, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 573.16), 1e-7);
}

// Hot compression of the extruded Mg-Li-Al: the highest stress falls with the
// temperature and rises with the rate (the phases); each curve sits at the
// temperature its label names.
TEST(MgAlloysP29, HotCompressionOrder) {
  const double temperatures[] = {523.15, 623.15, 723.15}, rates[] = {0.001, 0.01, 0.1, 1};
  for (int ph = 0; ph < 4; ++ph) {
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& d = set(LI35, CF, ph, o);
      EXPECT_DOUBLE_EQ(temperatures[o], d.getRefTemperatureK());
      EXPECT_EQ(rates[ph], extraValue(d));
      if (o > 0) {
        EXPECT_GT(highestValue(set(LI35, CF, ph, o - 1), CF), highestValue(d, CF)) << ph << "|" << o;
      }
      if (ph > 0) {
        EXPECT_GT(highestValue(d, CF), highestValue(set(LI35, CF, ph - 1, o), CF)) << ph << "|" << o;
      }
    }
  }
}

// The cast alloys' tension curves and 18939's run from the stated yield to
// the UTS as true stress; their compression starts at the same yield; the
// compressive yields of the cast bars fall with temperature from 293 K.
TEST(MgAlloysP29, TensionAndCompression) {
  for (long uid : {LI38, LI95, LI16}) {
    const BlockOfData& t = set(uid, F, 0, 0);
    expectStatedTension(t, 0.01);
    EXPECT_NEAR(noteValue(str(t.note), "YS"), valueAt(set(uid, CF, 0, 0), CF, 0), 0.01);
    EXPECT_EQ(0.001, extraValue(set(uid, CF, 0, 0)));
  }
  for (int ph = 0; ph < 3; ++ph) expectStatedTension(set(LAZ, F, ph, 0), 0.01);
  for (long uid : {LI4AL3, LI4AL5}) {
    const BlockOfData& d = set(uid, P::COMP_YIELD_STRENGTH, 0, 0);
    EXPECT_EQ(0, d.getRefTemperatureK());
    EXPECT_EQ(473.16, d.getTemperature(1));
    EXPECT_EQ(0.00024, extraValue(d));
  }
  EXPECT_GT(valueAt(set(LI4AL5, P::COMP_YIELD_STRENGTH, 0, 0), P::COMP_YIELD_STRENGTH, 293),
            valueAt(set(LI4AL3, P::COMP_YIELD_STRENGTH, 0, 0), P::COMP_YIELD_STRENGTH, 293));
}

// The Mg-Mn alloys: the conductivity study's specific heats in cal/g-K, the
// twins and the diffusivities; the Mg-Si alloys: the specific heat from
// conductivity, diffusivity and density, the Ca alloys' conductivity from
// diffusivity, specific heat and density, their specific heat Mg - 4 Si's
// scaled, and the texts shared with Mg - 4 Si.
TEST(MgAlloysP29, ConductivityRelations) {
  const double cps[] = {0.24253, 0.24248, 0.2423, 0.24206, 0.24183};
  for (int i = 0; i < 5; ++i) expectDiluteMgCaConversions(run(), 18876 + i, cps[i] * 4.184);
  EXPECT_NEAR(2.2026e7, valueAt(set(MN01, P::ELECTRICAL_CONDUCTIVITY, 0, 0), P::ELECTRICAL_CONDUCTIVITY, 293.15), 1e3);
  for (long uid = 15171; uid <= 15180; ++uid) {
    for (double T : {293.0, 430.0, 573.16}) {
      const double k = valueAt(set(uid, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, T);
      const double d = valueAt(set(uid, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, T);
      const double rho = valueAt(set(uid, P::DENSITY, 0), P::DENSITY, T);
      const double cp = valueAt(set(uid, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, T);
      EXPECT_NEAR(k, 4.184 * d * rho * cp, 0.005 * k) << uid << " " << T;
      EXPECT_NEAR(-1.56e-4, valueAt(set(uid, P::DENSITY, 0), P::DENSITY, T + 1) - rho, 1e-9);
    }
    EXPECT_EQ(0, set(uid, P::SPECIFIC_HEAT, 0).getRefTemperatureK());
    EXPECT_EQ(573.16, set(uid, P::SPECIFIC_HEAT, 0).getTemperature(1));
  }
  const double factors[] = {1.000986194, 1, 0.999013806, 0.998027613, 0.997041421};
  for (int i = 0; i < 5; ++i) {
    for (double T : {293.0, 573.16}) {
      EXPECT_NEAR(factors[i] * valueAt(set(SI4, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, T),
                  valueAt(set(15176 + i, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, T), 2e-8)
          << i;
    }
  }
  EXPECT_EQ(str(set(SI4, P::SPECIFIC_HEAT, 0).getEquation(0)), str(set(SICA04, P::SPECIFIC_HEAT, 0).getEquation(0)));
  EXPECT_EQ(str(set(SI4, P::THERMAL_DIFFUSIVITY, 0).getEquation(0)),
            str(set(SI3, P::THERMAL_DIFFUSIVITY, 0).getEquation(0)));
}

}  // namespace
