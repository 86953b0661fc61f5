// The Mg-Ca, Mg-Cu-Zn and Mg-Gd alloys (zDefineMgAlloysP26): the records
// behind their separators with their computed compositions, the conductivity
// study's conversions, the eutectics' density and expansion relations, and
// the Mg-Gd strength and flow curves against the values their notes state.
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

constexpr long CA05 = 18883, CA1 = 18884, CA14 = 18885, CA162 = 17190, CA817 = 17191, CUZN = 15191, GD18 = 16802,
               GDMN = 18953, GD29 = 16803;
const WeightedClassRun& run() { return classRun(26, 40, 11); }
const BlockOfData& set(long uid, int p, int phase, int o = -1) { return run().at(uid, p, phase, o); }

TEST(MgAlloysP26, AppendsNineAlloysBehindTwoSeparators) {
  expectOnlyItsRecords(run());
  for (int i : {5, 7}) expectSeparator(run().record(i));
  // {position, unique ID, full name, element family}
  const struct {
    int at;
    long uid;
    const char *name, *family;
  } records[] = {{0, CA05, "Mg - 0.5 Ca (wt %)", "Mg"},      {1, CA1, "Mg - 1 Ca (wt %)", "Mg"},
                 {2, CA14, "Mg - 1.4 Ca (wt %)", "Mg"},      {3, CA162, "Mg - 16.2 Ca (wt %)", "Mg"},
                 {4, CA817, "Mg - 81.7 Ca (wt %)", "Ca Mg"}, {6, CUZN, "Mg - 25 Cu - 15 Zn (wt %)", "Mg"},
                 {8, GD18, "Mg - 1.8 Gd (wt %)", "Mg Gd"},   {9, GDMN, "Mg - 2 Gd - 0.5 Mn (wt %)", "Mg Gd"},
                 {10, GD29, "Mg - 2.9 Gd (wt %)", "Mg Gd"}};
  for (const auto& r : records) expectMaterialRecord(run().record(r.at), r.uid, r.name, r.family);
  const std::pair<int, const char*> compositions[] = {
      {0, "99.5 Mg, 0.5 Ca (wt %) or 99.7 Mg, 0.304 Ca (at %)"},
      {3, "83.79 Mg, 16.21 Ca (wt %) or 89.5 Mg, 10.5 Ca (at %)"},
      {4, "18.32 Mg, 81.68 Ca (wt %) or 27 Mg, 73 Ca (at %)"},
      {6, "60 Mg, 25 Cu, 15 Zn (wt %) or 79.85 Mg, 12.73 Cu, 7.42 Zn (at %)"},
      {8, "98.22 Mg, 1.78 Gd (wt %) or 99.72 Mg, 0.28 Gd (at %)"},
      {9, "97.5 Mg, 2 Gd, 0.5 Mn (wt %) or 99.46 Mg, 0.315 Gd, 0.226 Mn (at %)"}};
  for (const auto& c : compositions) EXPECT_EQ(c.second, str(run().record(c.first).getComposition())) << c.first;
  // The two eutectics carry one material note, the other records none.
  EXPECT_NE("", str(run().record(3).getMaterialNote()));
  EXPECT_EQ(str(run().record(3).getMaterialNote()), str(run().record(4).getMaterialNote()));
  EXPECT_EQ("", str(run().record(0).getMaterialNote()));
  expectMelting(run(), {{0, 866.5, 919.5},
                        {1, 807.5, 917.1},
                        {2, 794, 915.3},
                        {3, 790, 790},
                        {4, 720, 720},
                        {6, 0, 0},
                        {8, 888, 918},
                        {9, 0, 0},
                        {10, 877, 914}});
  EXPECT_EQ(725.76, run().record(6).getTmp());
  EXPECT_EQ(0.0, run().record(9).getTmp());
  expectSetCounts(run(), {{0, -1, 0, 10},
                          {1, -1, 0, 10},
                          {2, -1, 0, 10},
                          {3, -1, 10, 0},
                          {4, -1, 10, 0},
                          {6, -1, 7, 0},
                          {8, -1, 11, 0},
                          {9, -1, 1, 0},
                          {10, -1, 11, 0}});
}

// The dilute alloys: specific heats converted from J/g-K, the conductivity
// twins storing the resistivity (shown as its reciprocal), and the
// diffusivities from conductivity, density and specific heat.
TEST(MgAlloysP26, ConductivityStudyConversions) {
  const std::pair<long, double> joules[] = {{CA05, 1.0126}, {CA1, 1.0102}, {CA14, 1.0083}};
  for (const auto& j : joules) expectDiluteMgCaConversions(run(), j.first, j.second);
  EXPECT_NEAR(0.2420172084130019, valueAt(set(CA05, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 1e-9);
  EXPECT_EQ(4.813e-08, valueAt(set(CA05, P::ELECTRICAL_RESISTIVITY, 0, 0), P::ELECTRICAL_RESISTIVITY, 293.15));
  EXPECT_NEAR(2.0777e7, valueAt(set(CA05, P::ELECTRICAL_CONDUCTIVITY, 0, 0), P::ELECTRICAL_CONDUCTIVITY, 293.15), 1e3);
  for (long uid : {CA1, CA14}) {
    for (int p : {(int)P::ELECTRICAL_RESISTIVITY, (int)P::ELECTRICAL_CONDUCTIVITY}) {
      EXPECT_NEAR(5.1316e-08, valueAt(set(uid, p, 0, 1), P::ELECTRICAL_RESISTIVITY, 293.15), 1e-14) << uid;
    }
  }
  EXPECT_EQ(str(set(CA05, P::DENSITY, 0).getReference()), str(set(CA14, P::THERMAL_CONDUCTIVITY, 0, 1).getReference()));
}

// The eutectics: the quoted density meets itself at 230 K; the solid and
// liquid expansion follow the density, dL/L = (rho(Tref) / rho)^(1/3) - 1,
// with the mean coefficient dL/L / (T - Tref) and, in the melt, the
// coefficient d(dL/L)/dT; each melt starts at its eutectic.
TEST(MgAlloysP26, EutecticDensityAndExpansion) {
  const BlockOfData& rho = set(CA162, P::DENSITY, 0);
  EXPECT_NEAR(1.73322, valueAt(rho, P::DENSITY, 230 - 1e-9), 1e-5);
  EXPECT_NEAR(1.73322, valueAt(rho, P::DENSITY, 230 + 1e-9), 1e-5);
  EXPECT_NEAR(1.72542, valueAt(rho, P::DENSITY, 293), 1e-5);
  // {record, phase, reference temperature, temperatures}
  const struct {
    long uid;
    int phase;
    double ref;
    std::vector<double> at;
  } cases[] = {{CA162, 0, 293, {110, 200, 400, 700}},
               {CA817, 0, 293, {110, 200, 400, 600}},
               {CA162, 1, 793, {850, 950, 1080}},
               {CA817, 1, 721, {800, 950, 1070}}};
  for (const auto& c : cases) {
    const BlockOfData& d = set(c.uid, P::DENSITY, c.phase);
    const BlockOfData& dll = set(c.uid, P::DL_L, c.phase);
    EXPECT_EQ(c.ref, dll.getRefTemperatureK());
    EXPECT_NEAR(0, valueAt(dll, P::DL_L, c.ref), 2e-6) << c.uid;
    for (double T : c.at) {
      const double e = std::cbrt(valueAt(d, P::DENSITY, c.ref) / valueAt(d, P::DENSITY, T)) - 1;
      EXPECT_NEAR(e, valueAt(dll, P::DL_L, T), 3e-3 * std::fabs(e) + 2e-6) << c.uid << " " << T;
      EXPECT_NEAR(e / (T - c.ref), valueAt(set(c.uid, P::MTE, c.phase), P::MTE, T), 0.01 * e / (T - c.ref)) << T;
    }
  }
  for (long uid : {CA162, CA817}) {
    const BlockOfData& dll = set(uid, P::DL_L, 1);
    const double T = dll.getTemperature(0) + 100;
    EXPECT_NEAR((valueAt(dll, P::DL_L, T + 0.01) - valueAt(dll, P::DL_L, T - 0.01)) / 0.02,
                valueAt(set(uid, P::CTE, 1), P::CTE, T), 1e-9);
    const double eutectic = run().record(uid == CA162 ? 3 : 4).getTliq();
    EXPECT_LT(eutectic, dll.getTemperature(0));
    EXPECT_GT(eutectic + 5, dll.getTemperature(0));
  }
  // The Mg-Cu-Zn eutectic: density from 2.58 g/cm3 and its expansion, conductivity from its diffusivity.
  const BlockOfData& e = set(CUZN, P::DL_L, 0);
  for (double T : {400.0, 600.0, 680.0}) {
    EXPECT_NEAR(2.58 / std::pow(1 + valueAt(e, P::DL_L, T), 3), valueAt(set(CUZN, P::DENSITY, 0), P::DENSITY, T), 2e-5);
  }
  for (double T : {293.0, 500.0, 673.0}) {
    const double k = 4.184 * valueAt(set(CUZN, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, T) *
                     valueAt(set(CUZN, P::DENSITY, 0), P::DENSITY, T) *
                     valueAt(set(CUZN, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, T);
    EXPECT_NEAR(k, valueAt(set(CUZN, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, T), 1e-3 * k) << T;
  }
}

// The Mg-Gd alloys: the strength curves pass the values the flow notes state
// at 4 K, -195 C and 25 C; the tension curves run from the stated yield to
// the UTS as true stress, the compression curves start at theirs; every set
// carries the strain rate, and the test temperatures convert at load.
TEST(MgAlloysP26, MgGdStrengthAndFlowCurves) {
  const int F = P::TRUE_STRESS_TRUE_STRAIN, CF = P::COMP_TRUE_STRESS_STRAIN;
  const double temperatures[] = {4, 78.15, 298.15};
  for (long uid : {GD18, GD29}) {
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& flow = set(uid, F, 0, o);
      EXPECT_DOUBLE_EQ(temperatures[2 - o], flow.getRefTemperatureK()) << uid << " " << o;
      EXPECT_DOUBLE_EQ(temperatures[2 - o], set(uid, CF, 0, o).getRefTemperatureK()) << uid << " " << o;
      expectStatedTension(flow, 0.01);
      const std::string note = str(flow.note);
      const double T = temperatures[2 - o];
      EXPECT_NEAR(noteValue(note, "UTS"),
                  valueAt(set(uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0), P::ULTIMATE_TENSILE_STRENGTH, T), 1e-3);
      EXPECT_NEAR(noteValue(note, "YS"), valueAt(set(uid, P::YIELD_STRENGTH, 0, 0), P::YIELD_STRENGTH, T), 1e-3);
      const BlockOfData& comp = set(uid, CF, 0, o);
      const double cys = valueAt(set(uid, P::COMP_YIELD_STRENGTH, 0, 0), P::COMP_YIELD_STRENGTH, T);
      EXPECT_NEAR(cys, valueAt(comp, CF, 0), 1e-3) << uid << " " << o;
      if (o < 2) {
        EXPECT_NEAR(noteValue(str(comp.note), "UTS"),
                    valueAt(set(uid, P::COMPRESSIVE_STRENGTH, 0, 0), P::COMPRESSIVE_STRENGTH, T), 1e-3);
        const double strength = noteValue(str(comp.note), "UTS");
        EXPECT_NEAR(strength, valueAt(comp, CF, comp.getTemperature(comp.getNumOfEqu())), 0.005 * strength);
      } else {
        EXPECT_NEAR(noteValue(str(comp.note), "YS"), cys, 1e-3);
      }
    }
    const int properties[] = {P::ULTIMATE_TENSILE_STRENGTH,
                              P::YIELD_STRENGTH,
                              P::PERCENT_ELONGATION,
                              P::COMPRESSIVE_STRENGTH,
                              P::COMP_YIELD_STRENGTH,
                              F,
                              CF};
    for (int p : properties) {
      EXPECT_EQ(0.00028, extraValue(set(uid, p, 0, 0))) << uid << " " << p;
      EXPECT_EQ("978", str(set(uid, p, 0, 0).getAddEditHistoryVersionStr()));
    }
  }
  const BlockOfData& el = set(GD18, P::PERCENT_ELONGATION, 0, 0);
  for (double T : {4.0, 40.0, 78.0}) EXPECT_EQ(14, valueAt(el, P::PERCENT_ELONGATION, T));
  EXPECT_NEAR(18.0, valueAt(el, P::PERCENT_ELONGATION, 298.15), 0.01);
  // The 4 K tension notes name their temperature differently: "4K" and -269 C.
  EXPECT_NE(std::string::npos, str(set(GD18, F, 0, 2).note).find("4K"));
  EXPECT_EQ(std::string::npos, str(set(GD29, F, 0, 2).note).find("4K"));
  // The extruded Mg-Gd-Mn bar: its quoted curve at 0.002/s and 20 C.
  const BlockOfData& bar = set(GDMN, F, 0, 0);
  EXPECT_DOUBLE_EQ(293.15, bar.getRefTemperatureK());
  EXPECT_EQ(0.002, extraValue(bar));
  EXPECT_NEAR(83.01570482543, valueAt(bar, F, 0), 1e-9);
  EXPECT_NEAR(94.733, valueAt(bar, F, 0.00896 - 1e-12), 1e-3);
  EXPECT_NEAR(94.733, valueAt(bar, F, 0.00896 + 1e-12), 1e-3);
  EXPECT_NEAR(237.2, valueAt(bar, F, 0.31), 0.1);
}

}  // namespace
