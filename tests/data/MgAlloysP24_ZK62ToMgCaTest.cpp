// ZK62 to the dilute Mg-Ca alloys (zDefineMgAlloysP24): the records behind
// their separators with their computed compositions, the binary alloys'
// derived diffusivities and expansion blocks, the resistivity twins, the
// strength and flow curves against their stated values, and the fatigue,
// strain-rate and Mg-Ca conversions.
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

constexpr long ZK62 = 1706, ZM21 = 1714, ZN10 = 10302, ZX10 = 10303, ZX11 = 18905, AL05 = 15335, AL1 = 15336,
               AL3 = 15337, AL5 = 15338, AL10 = 15339, AXM = 18940, ALCA = 18933, ALCAGD = 1716, ALSI = 9046,
               CA01 = 18881, CA023 = 18882;
const WeightedClassRun& run() { return classRun(24, 40, 24); }
const BlockOfData& set(long uid, int p, int phase, int o = -1) { return run().at(uid, p, phase, o); }

TEST(MgAlloysP24, AppendsSixteenAlloysBehindEightSeparators) {
  expectOnlyItsRecords(run());
  for (int i : {1, 3, 5, 8, 14, 16, 19, 21}) expectSeparator(run().record(i));
  // {position, unique ID}
  const long ids[][2] = {{0, ZK62},    {2, ZM21},  {4, ZN10},  {6, ZX10},  {7, ZX11}, {9, AL05},
                         {10, AL1},    {11, AL3},  {12, AL5},  {13, AL10}, {15, AXM}, {17, ALCA},
                         {18, ALCAGD}, {20, ALSI}, {22, CA01}, {23, CA023}};
  for (const auto& r : ids) EXPECT_EQ(r[1], run().record((int)r[0]).getUniqueID()) << r[0];
  EXPECT_EQ("AXM1104", str(run().record(15).getOtherNames()));
  // The computed compositions replace the literals set before them.
  const std::pair<int, const char*> compositions[] = {
      {6, "98.9 Mg, 1 Zn, 0.1 Ca (wt %) or 99.56 Mg, 0.374 Zn, 0.0611 Ca (at %)"},
      {9, "99.5 Mg, 0.5 Al (wt %) or 99.55 Mg, 0.451 Al (at %)"},
      {13, "90 Mg, 10 Al (wt %) or 90.9 Mg, 9.1 Al (at %)"},
      {18, "95.82 Mg, 3.3 Al, 0.71 Ca, 0.17 Gd (wt %) or 96.54 Mg, 3 Al, 0.434 Ca, 0.0265 Gd (at %)"},
      {23, "99.77 Mg, 0.23 Ca (wt %) or 99.86 Mg, 0.14 Ca (at %)"}};
  for (const auto& c : compositions) EXPECT_EQ(c.second, str(run().record(c.first).getComposition()));
  EXPECT_EQ("98.31 Mg, 1.03 Zn, 0.66 Ca (wt %) or 99.21 Mg, 0.386 Zn, 0.404 Ca (at %)",
            str(set(ZX11, P::FATIGUE_S_N_CURVE, 1, 0).getComposition()));
  EXPECT_EQ("", str(set(ZN10, P::YIELD_STRENGTH, 0).getComposition()));
  expectMelting(run(), {{0, 0, 0},
                        {9, 913.15, 918.15},
                        {10, 907.15, 917.15},
                        {11, 873.15, 907.15},
                        {12, 837.15, 896.15},
                        {13, 753.15, 868.15},
                        {22, 911.2, 921.2},
                        {23, 896.9, 920.7}});
  expectSetCounts(run(), {{0, -1, 3, 1},
                          {2, -1, 4, 13},
                          {4, -1, 5, 1},
                          {6, -1, 5, 1},
                          {7, -1, 4, 6},
                          {9, -1, 3, 3},
                          {10, -1, 3, 3},
                          {11, -1, 6, 12},
                          {12, -1, 7, 2},
                          {13, -1, 7, 2},
                          {15, -1, 6, 18},
                          {17, -1, 3, 9},
                          {18, -1, 3, 9},
                          {20, -1, 3, 1},
                          {22, -1, 0, 10},
                          {23, -1, 0, 10}});
}

// The binary alloys: each diffusivity is k(293 K) / (4.184 rho cp); the
// expansion blocks keep dL/L = (T - 293) MTE, CTE = d(dL/L)/dT and the
// density rho(293) / (1 + dL/L)^3; one resistivity curve stored twice, from
// its residual value.
TEST(MgAlloysP24, BinaryAlloysDerivedSets) {
  for (long uid : {AL05, AL1, AL3, AL5, AL10}) {
    const BlockOfData* single = run().find(uid, P::DENSITY, 0);
    const double rho = valueAt(*single, P::DENSITY, 293);
    const double k = valueAt(set(uid, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, 293);
    const double cp = valueAt(set(uid, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15);
    const double d = valueAt(set(uid, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, 293.15);
    EXPECT_NEAR(k / (4.184 * rho * cp), d, 1e-6 * d) << uid;
    FeAlloysTest::expectTwin(set(uid, P::ELECTRICAL_RESISTIVITY, 0), set(uid, P::ELECTRICAL_CONDUCTIVITY, 0),
                             "for alloys not ordered and not severely cold worked");
    EXPECT_EQ(1, set(uid, P::ELECTRICAL_RESISTIVITY, 0).getTemperature(0));
    EXPECT_EQ("970", str(set(uid, P::ELECTRICAL_RESISTIVITY, 0).getAddEditHistoryVersionStr()));
  }
  const std::pair<long, double> blocks[] = {{AL5, 1.785}, {AL10, 1.81}};
  for (const auto& b : blocks) {
    const BlockOfData& dll = set(b.first, P::DL_L, 0);
    EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-9);
    for (double T : {350.0, 450.0, 573.16}) {
      const double e = valueAt(dll, P::DL_L, T);
      EXPECT_NEAR(e, (T - 293) * valueAt(set(b.first, P::MTE, 0), P::MTE, T), 1e-6 * e) << b.first;
      const double slope = (e - valueAt(dll, P::DL_L, T - 0.01)) / 0.01;
      EXPECT_NEAR(slope, valueAt(set(b.first, P::CTE, 0), P::CTE, T - 0.005), 1e-9) << b.first;
      EXPECT_NEAR(b.second / std::pow(1 + e, 3), valueAt(set(b.first, P::DENSITY, 0), P::DENSITY, T), 1e-6) << T;
    }
    EXPECT_NEAR(b.second, valueAt(set(b.first, P::DENSITY, 0), P::DENSITY, 293), 1e-6);
  }
  EXPECT_EQ("", str(set(AL5, P::DL_L, 0).getComposition()));
  EXPECT_NE("", str(set(AL10, P::DENSITY, 0).getComposition()));
  EXPECT_EQ(1.22006433, valueAt(set(AL1, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, 800));
  FeAlloysTest::expectTwin(set(ZK62, P::ELECTRICAL_RESISTIVITY, 0, 0), set(ZK62, P::ELECTRICAL_CONDUCTIVITY, 0, 0),
                           "T5 temper");
  EXPECT_EQ(652, set(ALSI, P::ELECTRICAL_CONDUCTIVITY, 0).getTemperature(1));
  EXPECT_EQ(660, set(ALSI, P::THERMAL_CONDUCTIVITY, 0).getTemperature(1));
}

// The plates' strength curves pass the values their flow notes state; every
// supplied tension curve runs from its stated yield to the UTS as true
// stress; the extrusions start within 5 MPa of their yield.
TEST(MgAlloysP24, StrengthAndFlowCurves) {
  const int F = P::TRUE_STRESS_TRUE_STRAIN;
  for (long uid : {ZN10, ZX10}) {
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& flow = set(uid, F, 0, o);
      const double T = flow.getRefTemperatureK() - 0.15;
      EXPECT_NEAR(noteValue(str(flow.note), "UTS"),
                  valueAt(set(uid, P::ULTIMATE_TENSILE_STRENGTH, 0), P::ULTIMATE_TENSILE_STRENGTH, T), 1e-3);
      EXPECT_NEAR(noteValue(str(flow.note), "YS"), valueAt(set(uid, P::YIELD_STRENGTH, 0), P::YIELD_STRENGTH, T), 1e-3);
      EXPECT_EQ(0.00015, extraValue(flow));
      expectStatedTension(flow, 0.01);
    }
  }
  // {unique ID, phase, orientations, strain rate}
  const struct {
    long uid;
    int phase, orientations;
    double rate;
  } sheets[] = {{ZM21, 0, 2, 0.001},  {ZM21, 1, 2, 0.001},   {ZX11, 0, 1, 0.0029},   {ZX11, 1, 1, 0.0029},
                {AL3, 0, 3, 0.00067}, {ALCA, 0, 3, 0.00067}, {ALCAGD, 0, 3, 0.00067}};
  for (const auto& s : sheets) {
    for (int o = 0; o < s.orientations; ++o) {
      const BlockOfData& d = set(s.uid, F, s.phase, o);
      // The quoted first segment of the gadolinium sheet starts 1.7 MPa above its yield.
      expectStatedTension(d, 0.015);
      EXPECT_EQ(s.rate, extraValue(d)) << s.uid;
      EXPECT_EQ(293.15, d.getRefTemperatureK());
    }
  }
  for (int c = 0; c < 6; ++c) {
    const int ph = c == 0 ? 0 : 1, o = c == 0 ? 0 : c - 1;
    const BlockOfData& d = set(AXM, F, ph, o);
    EXPECT_NEAR(valueAt(set(AXM, P::YIELD_STRENGTH, ph, o), P::YIELD_STRENGTH, 293.15), valueAt(d, F, 0), 5) << c;
    EXPECT_EQ(0.0013, extraValue(d));
    EXPECT_EQ(0.0013, extraValue(set(AXM, P::PERCENT_ELONGATION, ph, o)));
  }
  EXPECT_EQ("bal. Mg, 3.28 Al (wt %)", str(set(AL3, P::YIELD_STRENGTH, 0, 2).getComposition()));
  EXPECT_EQ("", str(set(ALCA, P::YIELD_STRENGTH, 0, 2).getComposition()));
}

// ZX11's fatigue curves hold their constant from the middle break point on;
// the Mg-Ca alloys' specific heats are converted from J/g-K and their
// conductivity twins store the resistivity.
TEST(MgAlloysP24, FatigueAndMgCaConversions) {
  const double breaks[] = {42740.00184807, 153624.6600504}, constants[] = {120, 135};
  for (int ph = 0; ph < 2; ++ph) {
    const BlockOfData& d = set(ZX11, P::FATIGUE_S_N_CURVE, ph, 0);
    EXPECT_EQ(0.1, extraValue(d));
    EXPECT_NEAR(constants[ph], valueAt(d, P::FATIGUE_S_N_CURVE, breaks[ph] * (1 - 1e-12)), 1e-6);
    EXPECT_EQ(constants[ph], valueAt(d, P::FATIGUE_S_N_CURVE, 1e6));
  }
  expectDiluteMgCaConversions(run(), CA01, 1.0145);
  expectDiluteMgCaConversions(run(), CA023, 1.0139);
}

}  // namespace
