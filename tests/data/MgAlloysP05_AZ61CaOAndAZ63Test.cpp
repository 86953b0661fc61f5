// "AZ61 + CaO additions" and AZ63 (zDefineMgAlloysP05): the two records,
// the sheet without oxide shared with AZ61's record, the CaO lines and flow
// curves against their tested values, AZ63's expansion by temper, density,
// diffusivity and resistivity pair, and its rupture, creep-strength and
// isochronous curves against their master curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest;
using P = DefinePropNames;

constexpr long CAO = 18955, AZ63 = 1686, AZ61 = 1685;
const WeightedClassRun& run() { return classRun(5, 30, 2); }

double at(const BlockOfData& d, int p, double x) { return FeAlloysTest::valueAt(d, p, x); }
const BlockOfData& set(long uid, int p, int phase, int o = -1) { return run().at(uid, p, phase, o); }

TEST(MgAlloysP05, AppendsTheCaOSheetsAndAZ63) {
  expectOnlyItsRecords(run());
  const Material& c = run().record(0);
  expectMaterialRecord(c, CAO, "AZ61 + CaO additions");
  expectDesignations(c, {{0, "M11610"}, {1, "3.5612"}, {2, "MgAl6Zn / Mg-Al6Zn1Mn"}});
  EXPECT_EQ(798.15, c.getTsol());
  EXPECT_EQ(888.15, c.getTliq());
  const Material& m = run().record(1);
  expectMaterialRecord(m, AZ63, "AZ63");
  expectDesignations(m, {{0, "M11630"}, {1, ""}, {2, "Mg-Al6Zn3"}});
  EXPECT_EQ("bal. Mg, (5.3-6.7) Al, (2.5-3.5) Zn, 0.25 Cu max, 0.15 Mn min, 0.01 Ni max, 0.3 Si max (wt %)",
            str(m.getComposition()));
  EXPECT_EQ(728.15, m.getTsol());
  EXPECT_EQ(883.15, m.getTliq());
  EXPECT_EQ(15, countSets(c).curves);
  EXPECT_EQ(65, countSets(m).curves);
  EXPECT_EQ(0, countSets(c).singles + countSets(m).singles);
}

// The sheet without oxide is AZ61's rolled sheet: the same texts, from one
// place, under other labels.
TEST(MgAlloysP05, TheSheetWithoutOxideIsAZ61s) {
  const WeightedClassRun& az61 = classRun(4, 30, 2);
  const struct {
    int property, orientation, az61Orientation;
  } pairs[] = {{P::ULTIMATE_TENSILE_STRENGTH, 0, 0},
               {P::YIELD_STRENGTH, 0, 0},
               {P::PERCENT_ELONGATION, 0, 0},
               {P::TRUE_STRESS_TRUE_STRAIN, 0, 0},
               {P::TRUE_STRESS_TRUE_STRAIN, 1, 1}};
  for (const auto& p : pairs) {
    const BlockOfData& here = set(CAO, p.property, 0, p.orientation);
    const BlockOfData& there = az61.at(AZ61, p.property, 2, p.az61Orientation);
    FeAlloysTest::expectSameCurve(here, there);
    EXPECT_EQ(str(there.getNote()), str(here.getNote())) << p.property;
    EXPECT_EQ(str(there.getReference()), str(here.getReference()));
    EXPECT_EQ(there.getRefTemperatureK(), here.getRefTemperatureK());
    EXPECT_EQ("", str(here.getComposition()));
  }
  EXPECT_EQ("0.001/s, 0 CaO", run().orientationLabel(CAO, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
}

// Each line runs through the tested values of its CaO content at 123 K and
// 293 K; each flow curve starts at the tested yield and ends at the tested
// UTS as true stress, a quartic at 20 C and a parabola at -150 C.
TEST(MgAlloysP05, CaOLinesAndFlowCurvesMeetTheTestedValues) {
  const struct {
    double uts[2], ys[2], el[2];
    const char* label;
    const char* batch;
  } tests[] = {{{333, 312}, {224, 178}, {13, 18}, "0.001/s, 0 CaO", ""},
               {{382, 331}, {243, 198}, {17.3, 20}, "0.001/s, 0.50 CaO", "bal. Mg, 0.5 CaO, "},
               {{396, 351}, {262, 223}, {17.8, 23}, "0.001/s, 1 CaO", "bal. Mg, 1 CaO, "}};
  for (int o = 0; o < 3; ++o) {
    const auto& t = tests[o];
    const std::pair<int, const double*> lines[] = {
        {P::ULTIMATE_TENSILE_STRENGTH, t.uts}, {P::YIELD_STRENGTH, t.ys}, {P::PERCENT_ELONGATION, t.el}};
    for (const auto& l : lines) {
      const BlockOfData& d = set(CAO, l.first, 0, o);
      EXPECT_NEAR(l.second[0], at(d, l.first, 123), 1e-6) << l.first << "|" << o;
      EXPECT_NEAR(l.second[1], at(d, l.first, 293), 1e-6) << l.first << "|" << o;
      EXPECT_EQ(123, d.getTemperature(0));
      EXPECT_EQ(293.16, d.getTemperature(1));
      EXPECT_EQ(t.label, run().orientationLabel(CAO, l.first, 0, o));
      EXPECT_EQ(0, str(d.getComposition()).find(t.batch)) << str(d.getComposition());
    }
  }
  for (int o = 0; o < 6; ++o) {
    const BlockOfData& d = set(CAO, P::TRUE_STRESS_TRUE_STRAIN, 0, o);
    expectStatedTension(d, 0.01);
    const std::string eq = str(d.getEquation(0));
    EXPECT_EQ(o % 2 == 0, eq.find("x4") != std::string::npos) << o << " " << eq;
    EXPECT_EQ(o % 2 == 0, eq.find("x3") != std::string::npos) << o << " " << eq;
    EXPECT_DOUBLE_EQ(o % 2 ? 123.15 : 293.15, d.getRefTemperatureK());
  }
  EXPECT_EQ("tested at $$-150C$$, 0.001/s, 0.5 CaO", run().orientationLabel(CAO, P::TRUE_STRESS_TRUE_STRAIN, 0, 3));
}

// Per temper dL/L = (T - 293) MTE and CTE = d(dL/L)/dT; the density is
// 1.82 g/cm3 over (1 + dL/L)^3 of the average of all tempers, whose mean
// coefficient is the mean of the four tempers'.
TEST(MgAlloysP05, AZ63ExpansionByTemperAndDensity) {
  for (int o = 0; o < 5; ++o) {
    const BlockOfData &dll = set(AZ63, P::DL_L, 0, o), &mte = set(AZ63, P::MTE, 0, o), &cte = set(AZ63, P::CTE, 0, o);
    EXPECT_NEAR(0, at(dll, P::DL_L, 293), 1e-12);
    for (double T : {320.0, 423.0, 573.0}) {
      const double h = 0.01;
      EXPECT_NEAR(at(dll, P::DL_L, T), (T - 293) * at(mte, P::MTE, T), 1e-10) << o << " " << T;
      EXPECT_NEAR((at(dll, P::DL_L, T + h) - at(dll, P::DL_L, T - h)) / (2 * h), at(cte, P::CTE, T), 1e-10);
    }
  }
  double mean = 0;
  for (int o = 0; o < 4; ++o) mean += at(set(AZ63, P::MTE, 0, o), P::MTE, 373) / 4;
  EXPECT_NEAR(mean, at(set(AZ63, P::MTE, 0, 4), P::MTE, 373), 1e-12);
  const BlockOfData& rho = set(AZ63, P::DENSITY, 0);
  for (double T : {293.0, 400.0, 573.0})
    EXPECT_NEAR(1.82 / std::pow(1 + at(set(AZ63, P::DL_L, 0, 4), P::DL_L, T), 3), at(rho, P::DENSITY, T), 1e-5) << T;
  EXPECT_EQ("948 960", str(rho.getAddEditHistoryVersionStr()));
  EXPECT_EQ(293.0, set(AZ63, P::MTE, 0, 2).getRefTemperatureK());
  EXPECT_EQ(0.0, set(AZ63, P::CTE, 0, 2).getRefTemperatureK());
}

// The conductivity is the resistivity curve; the diffusivity is
// k / (rho cp) with the specific heat of magnesium (1.02 J/g-K at 293 K,
// 1.11 J/g-K at 523 K).
TEST(MgAlloysP05, AZ63ConductionAndResistivity) {
  const BlockOfData& rho = set(AZ63, P::ELECTRICAL_RESISTIVITY, 0, 0);
  FeAlloysTest::expectTwin(rho, set(AZ63, P::ELECTRICAL_CONDUCTIVITY, 0, 0), "F temper, sand cast");
  EXPECT_NEAR(1.2104e-7, at(rho, P::ELECTRICAL_RESISTIVITY, 293), 1e-11);
  const BlockOfData &k = set(AZ63, P::THERMAL_CONDUCTIVITY, 0, 0), &alpha = set(AZ63, P::THERMAL_DIFFUSIVITY, 0, 0);
  const BlockOfData& density = set(AZ63, P::DENSITY, 0);
  const std::pair<double, double> cpOfMg[] = {{293, 1.02}, {523.16, 1.11}};
  for (const auto& c : cpOfMg) {
    const double fromK = at(k, P::THERMAL_CONDUCTIVITY, c.first) / (c.second * at(density, P::DENSITY, c.first));
    EXPECT_NEAR(fromK, at(alpha, P::THERMAL_DIFFUSIVITY, c.first), 0.01 * fromK) << c.first;
  }
  EXPECT_EQ(523.16, k.getTemperature(1));
}

// Rupture and creep strength of the T6 sand castings: the test-temperature
// curves on their master curves, the master curves' metadata, and the
// slots (no 0.1 % curve at 500 F).
TEST(MgAlloysP05, AZ63RuptureAndCreepStrengthFollowTheirMasterCurves) {
  const int R = P::STRESS_RUPTURE, CS = P::CREEP_STRENGTH;
  const BlockOfData& rupture = set(AZ63, R, 0, 2);
  EXPECT_EQ(22.6, rupture.getLMP_Constant());
  EXPECT_EQ(308, rupture.getLMP_MinT());
  EXPECT_EQ(422, rupture.getLMP_MaxT());
  EXPECT_EQ(3, rupture.getLMP_info().percentSpread);
  for (int o = 0; o < 2; ++o) expectOnMasterCurve(set(AZ63, R, 0, o), rupture, R, 0.01);
  EXPECT_DOUBLE_EQ(fahrenheit(300), set(AZ63, R, 0, 1).getRefTemperatureK());
  const struct {
    double constant;
    int spread;
    double x0, x1;
  } masters[] = {{11.5, 4, 4.213, 6.13}, {12, 9, 4.396, 6.929}, {13.5, 7, 4.945, 7.729}, {14.3, 4, 5.239, 8.155}};
  const double strains[] = {0.1, 0.2, 0.5, 1.0};
  EXPECT_EQ(nullptr, run().find(AZ63, CS, 0, 3));
  for (int ph = 0; ph < 4; ++ph) {
    const BlockOfData& master = set(AZ63, CS, ph, 4);
    EXPECT_EQ(masters[ph].constant, master.getLMP_Constant());
    EXPECT_EQ(366, master.getLMP_MinT());
    EXPECT_EQ(533, master.getLMP_MaxT());
    EXPECT_EQ(masters[ph].spread, master.getLMP_info().percentSpread);
    EXPECT_EQ(masters[ph].x0, master.getTemperature(0));
    EXPECT_EQ(masters[ph].x1, master.getTemperature(1));
    EXPECT_EQ(nullptr, run().find(AZ63, CS, ph, 5));
    for (int o = 0; o < 4; ++o) {
      const BlockOfData* d = run().find(AZ63, CS, ph, o);
      if (!d) continue;
      EXPECT_EQ(strains[ph], extraValue(*d));
      expectOnMasterCurve(*d, master, CS, 0.03);
      if (ph && run().find(AZ63, CS, ph - 1, o)) {
        EXPECT_GT(at(*d, CS, 1), at(set(AZ63, CS, ph - 1, o), CS, 1)) << ph << "|" << o;
      }
    }
  }
}

// Isochronous creep: seven durations at 200 F and 300 F, three at 400 F and
// 500 F, each through the creep strengths; the 1,000 h curves carry 1000.
TEST(MgAlloysP05, AZ63IsochronousCurvesRunThroughTheCreepStrengths) {
  const int ISO = P::ISOCHRONOUS_CREEP;
  const int durations[] = {7, 7, 3, 3};
  for (int ph = 0; ph < 4; ++ph) expectIsochronousThroughCreepStrengths(run(), AZ63, ph, durations[ph], 0, ph);
  const BlockOfData& longest = set(AZ63, ISO, 1, 6);
  EXPECT_EQ(1000, extraValue(longest));
  EXPECT_EQ("1,000 h", run().orientationLabel(AZ63, ISO, 1, 6));
  EXPECT_NE(std::string::npos, str(longest.getNote()).find("data for 1,000 h, total (plastic + elastic) strain"));
  EXPECT_EQ(3, set(AZ63, ISO, 3, 0).getNumOfEqu());
  EXPECT_NE(std::string::npos, str(set(AZ63, ISO, 3, 2).getNote()).find("EE(2^-3)EE strain"));
  EXPECT_NE(std::string::npos, str(set(AZ63, ISO, 2, 2).getNote()).find("EE(1^-3)EE strain"));
  EXPECT_DOUBLE_EQ(fahrenheit(500), set(AZ63, ISO, 3, 0).getRefTemperatureK());
}

}  // namespace
