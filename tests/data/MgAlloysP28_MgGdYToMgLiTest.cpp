// The Mg-Gd-Y-(Zn)-Zr, die-cast rare-earth and Mg-Li alloys
// (zDefineMgAlloysP28): the records behind their separators, the quoted
// curves, the isochronous creep curves through 60 and 100 MPa, the tensile
// values the notes repeat, and the Mg-Li expansion and conduction relations.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "catalog/DefinePropNames.h"
#include "data/FunctionsForDataInput.h"
#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

// Unique IDs in the order of the records. Most tests fetch data sets by these IDs, so they still
// find them when a record moves; only the tests that use run().record(i) depend on the position.
constexpr long GD9 = 18946, GD10 = 18954, GD10T4 = 18944, GW103K = 18926, GK140 = 18952, HP2 = 18938, RE5 = 18937,
               LI5 = 18449, LI10 = 18450, LI127 = 3293, LI17 = 17548, LI21 = 18962, LI23 = 17368, LI25 = 18963,
               LI30 = 18564;
constexpr int F = P::TRUE_STRESS_TRUE_STRAIN, ISO = P::ISOCHRONOUS_CREEP;
// 17 is the 15 alloys plus the 2 separators, so record indices run from 0 to 16.
const WeightedClassRun& run() { return classRun(28, 40, 17); }
// An orientation of -1 stands for a property stored without orientations, such as the density of
// the Mg-Li alloys.
const BlockOfData& set(long uid, int p, int phase, int o = -1) { return run().at(uid, p, phase, o); }

TEST(MgAlloysP28, AppendsFifteenAlloysBehindTwoSeparators) {
  expectOnlyItsRecords(run());
  // The separators split the list into the Mg-Gd alloys (0 to 4), the die-cast ones (6 and 7) and
  // Mg-Li (9 to 16). An alloy inserted ahead of them shifts these indices and the ones in the
  // tables below.
  for (int i : {5, 8}) expectSeparator(run().record(i));
  const struct {
    int at;
    long uid;
    const char *name, *family, *other;
  } records[] = {{0, GD9, "Mg - 9 Gd - 4 Y - 2 Zn - 0.5 Zr (wt %)", "Mg", ""},
                 {1, GD10, "Mg - 10 Gd - 1.7 Y - 1 Zn - 0.5 Zr (wt %)", "Mg", ""},
                 {2, GD10T4, "Mg - 10 Gd - 3 Y - 0.1 Zn - 0.4 Zr (wt %)", "Mg", ""},
                 {3, GW103K, "Mg - 10 Gd - 3 Y - 0.5 Zr (wt %)", "Mg", "GW103K"},
                 {4, GK140, "Mg - 14 Gd - 0.4 Zr (wt %)", "Mg", "GK140"},
                 {6, HP2, "Mg + 4 wt% Rare earths", "Mg", "HP2+"},
                 {7, RE5, "Mg + 5 wt% Rare earths", "Mg", ""},
                 {9, LI5, "Mg - 5 Li (at %)", "Mg", "Mg95Li5"},
                 {10, LI10, "Mg - 10 Li (at %)", "Mg", "Mg90Li10"},
                 {11, LI127, "Mg - 12.7 Li (at %)", "Mg", ""},
                 {12, LI17, "Mg - 17 Li (at %)", "Mg", "Mg83Li17"},
                 {13, LI21, "Mg - 21 Li (at %)", "Mg Li", "Mg79Li21"},
                 {14, LI23, "Mg - 23 Li (at %)", "Mg Li", "Mg77Li23"},
                 {15, LI25, "Mg - 25 Li (at %)", "Mg Li", "Mg75Li25 Mg3Li"},
                 {16, LI30, "Mg - 30 Li (at %)", "Mg Li", "Mg70Li30"}};
  // The family changes from "Mg" to "Mg Li" between 17 and 21 at % Li. Several other names share
  // one string, parted by a blank, as in "Mg75Li25 Mg3Li".
  for (const auto& r : records) expectMaterialRecord(run().record(r.at), r.uid, r.name, r.family, r.other);
  const std::pair<int, const char*> compositions[] = {
      {0, "84.5 Mg, 9 Gd, 4 Y, 2 Zn, 0.5 Zr (wt %) or 96.17 Mg, 1.58 Gd, 1.24 Y, 0.846 Zn, 0.152 Zr (at %)"},
      {4, "85.6 Mg, 14 Gd, 0.4 Zr (wt %) or 97.42 Mg, 2.46 Gd, 0.121 Zr (at %)"},
      {6,
       "95.9 Mg, 1.6 La, 1 Ce, 1 Nd, 0.45 Zn, 0.05 Al (wt %) or 99.14 Mg, 0.289 La, 0.179 Ce, 0.174 Nd, 0.173 Zn, "
       "0.0466 Al (at %)"},
      {7,
       "94.03 Mg, 1.62 La, 1.38 Gd, 0.91 Nd, 0.89 Ce, 0.52 Al, 0.32 Zn, 0.24 Mn, 0.09 Y (wt %) or 98.41 Mg, 0.297 La, "
       "0.223 Gd, 0.16 Nd, 0.162 Ce, 0.49 Al, 0.124 Zn, 0.111 Mn, 0.0257 Y (at %)"},
      {11, "96 Mg, 4 Li (wt %) or 87.27 Mg, 12.73 Li (at %)"},
      {14, "92.14 Mg, 7.86 Li (wt %) or 77 Mg, 23 Li (at %)"}};
  // Weight and atomic percent must describe the same alloy: 4 wt % Li gives 4/6.94 = 0.576 mol
  // against 96/24.305 = 3.950 mol Mg, and 0.576/4.526 is the 12.73 at % of record 11.
  for (const auto& c : compositions) EXPECT_EQ(c.second, str(run().record(c.first).getComposition())) << c.first;
  // The eutectic alone carries a material note, the one of the Mg-Ca eutectics.
  EXPECT_NE("", str(run().record(14).getMaterialNote()));
  EXPECT_EQ("", str(run().record(13).getMaterialNote()));
  // Each row is record, solidus and liquidus in K, with 0 and 0 where the record gives no melting
  // range. The two coincide at 860 K for the eutectic, and also at 865 K for Mg - 30 Li.
  expectMelting(run(), {{0, 0, 0},
                        {6, 0, 0},
                        {9, 902, 908},
                        {10, 884, 895},
                        {11, 875, 888},
                        {12, 860, 877},
                        {13, 860, 865},
                        {14, 860, 860},
                        {15, 860, 863},
                        {16, 865, 865}});
  // Each row is record, property (-1 for the whole record), number of curves and number of single
  // values. The modulus shows the difference: one single value for record 2, one curve for record
  // 7.
  expectSetCounts(run(), {{0, -1, 3, 12},
                          {1, -1, 4, 30},
                          {2, -1, 1, 4},
                          {3, -1, 6, 0},
                          {4, -1, 18, 0},
                          {6, -1, 7, 0},
                          {7, -1, 8, 1},
                          {9, -1, 4, 0},
                          {10, -1, 4, 0},
                          {11, -1, 17, 0},
                          {12, -1, 4, 0},
                          {13, -1, 1, 0},
                          {14, -1, 6, 0},
                          {15, -1, 1, 0},
                          {16, -1, 1, 0},
                          {2, P::ELASTIC_MODULUS, 0, 1},
                          {7, P::ELASTIC_MODULUS, 1, 0},
                          {4, ISO, 14, 0}});
}

// Every curve of the class meets itself at its inner breakpoints, to 0.01 %
// of its largest value.
TEST(MgAlloysP28, CurvesAreContinuous) {
  for (int i = 0; i < 17; ++i) {
    DataTest::forEachDataSet(run().record(i), [&](int p, int ph, int o, const BlockOfData& d) {
      // A single value has no segments and a one-segment curve has no inner breakpoint. The return
      // leaves only the lambda, so the walk goes on with the next data set.
      if (d.isSinglePointData() || d.getNumOfEqu() < 2) return;
      double scale = 0;
      // n segments have n + 1 breakpoints, 0 to n. All of them enter the scale, while the loop
      // after it takes only the inner ones, 1 to n - 1.
      for (int k = 0; k <= d.getNumOfEqu(); ++k)
        scale = std::fmax(scale, std::fabs(valueAt(d, p, d.getTemperature(k))));
      for (int k = 1; k < d.getNumOfEqu(); ++k) {
        const double x = d.getTemperature(k);
        // The step to either side is relative because x may be a temperature, a strain, a creep
        // rate or a number of cycles. At 1e9 cycles it is 0.001, whereas a fixed 1e-12 would
        // vanish in rounding and both calls would land on the same segment.
        EXPECT_NEAR(valueAt(d, p, x * (1 - 1e-12)), valueAt(d, p, x * (1 + 1e-12)), 1e-4 * scale)
            << run().record(i).getUniqueID() << " " << p << "|" << ph << "|" << o << " at " << x;
      }
    });
  }
}

// The quoted curves give what their source states.
TEST(MgAlloysP28, QuotedCurves) {
  const BlockOfData& uts = set(GW103K, P::ULTIMATE_TENSILE_STRENGTH, 0, 0);
  // Pairs of temperature in K and strength in MPa. The strength rises up to 473 K and falls
  // steeply after it, so the points cover both sides of the maximum.
  const std::pair<double, double> along[] = {
      {293, 323.51}, {373, 344.59}, {473, 349.74}, {523, 329.55}, {573.15, 204.2}};
  for (const auto& v : along)
    EXPECT_NEAR(v.second, valueAt(uts, P::ULTIMATE_TENSILE_STRENGTH, v.first), 0.01) << v.first;
  const BlockOfData& sn = set(GD10T4, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_NEAR(150.07, valueAt(sn, P::FATIGUE_S_N_CURVE, 2e5), 0.01);
  // The curve has come down to 110 MPa within the tolerance at 1e9 cycles, and must give exactly
  // 110 a decade later.
  EXPECT_NEAR(110, valueAt(sn, P::FATIGUE_S_N_CURVE, 1e9), 0.01);
  EXPECT_EQ(110, valueAt(sn, P::FATIGUE_S_N_CURVE, 1e10));
  EXPECT_EQ(-1, extraValue(sn));
  const BlockOfData& rate = set(GK140, P::CREEP_RATE, 0, 0);
  // The creep rate is the argument and the stress the result, the reverse of the usual power law.
  // From 7.35e-09 to 4.26e-08 the rate grows 5.8 times while the stress goes from 60 to 100 MPa, a
  // stress exponent of about 3.4.
  EXPECT_NEAR(59.96, valueAt(rate, P::CREEP_RATE, 7.35e-09), 0.01);
  EXPECT_NEAR(100.04, valueAt(rate, P::CREEP_RATE, 4.26e-08), 0.01);
  EXPECT_DOUBLE_EQ(523.15, rate.getRefTemperatureK());
  expectCreepRatePoints(run(), GK140, {3}, {0}, 0.002);
}

// The 14 isochronous curves of GK140: t hours in label and extra, a line
// through the origin to 60 MPa at x1 (the strain the note names), then 100
// MPa at x2; the curves lie further to the right the longer the time.
TEST(MgAlloysP28, IsochronousCreepThroughSixtyAndHundredMPa) {
  const double hours[] = {1, 2, 5, 10, 20, 30, 50, 75, 100, 120, 140, 160, 180, 200};
  // Orientations 0 to 13 are the 14 durations; the next one must be absent, or hours[] would no
  // longer cover every curve.
  EXPECT_EQ(nullptr, run().find(GK140, ISO, 0, 14));
  for (int o = 0; o < 14; ++o) {
    const BlockOfData& d = set(GK140, ISO, 0, o);
    EXPECT_EQ(hours[o], expectIsochronousDuration(run(), GK140, 0, o));
    EXPECT_DOUBLE_EQ(523.15, d.getRefTemperatureK());
    // This has to stop the test on failure, since breakpoint 2, read next, exists only with two
    // segments.
    ASSERT_EQ(2, d.getNumOfEqu());
    const double x1 = d.getTemperature(1), x2 = d.getTemperature(2);
    // Together with the next check this proves the line passes through the origin: a straight line
    // giving 30 MPa at x1/2 and 60 at x1 has no intercept.
    EXPECT_NEAR(30, valueAt(d, ISO, x1 / 2), 0.05) << o;
    EXPECT_NEAR(60, valueAt(d, ISO, x1), 0.1) << o;
    EXPECT_NEAR(100, valueAt(d, ISO, x2), 0.1) << o;
    // The end of the note is rebuilt from the curve's own breakpoint and the label's text before
    // its first blank. Changing x1 or the label without the note therefore fails here.
    const std::string tail = str(FunctionsForDataInput::getTotalStrain_IC_Note_no_LMP(
        x1, FXString(run().orientationLabel(GK140, ISO, 0, o).c_str()).before(' ')));
    const std::string note = str(d.note);
    // Without this guard a note shorter than the tail would wrap the unsigned difference below,
    // and substr would throw.
    ASSERT_GE(note.size(), tail.size());
    EXPECT_EQ(tail, note.substr(note.size() - tail.size())) << o;
    if (o > 0) {
      EXPECT_GT(x1, set(GK140, ISO, 0, o - 1).getTemperature(1)) << o;
      EXPECT_GT(x2, set(GK140, ISO, 0, o - 1).getTemperature(2)) << o;
    }
  }
}

// The tensile notes repeat the single values of their condition; every
// supplied tension curve runs from its stated yield to the UTS as true stress,
// and the die-cast strength curves pass the values their curves' notes state.
TEST(MgAlloysP28, TensileValuesAndCurves) {
  // The strain-life curves are numbered one behind the strengths: curve 0 belongs to strength
  // orientation 1, curve 2 to orientation 3.
  for (int o = 0; o < 3; ++o) {
    const std::string note = str(set(GD9, P::FATIGUE_E_N_CURVE, 0, o).note);
    EXPECT_EQ(noteValue(note, "UTS"),
              valueAt(set(GD9, P::ULTIMATE_TENSILE_STRENGTH, 0, o + 1), P::ULTIMATE_TENSILE_STRENGTH, 293));
    EXPECT_EQ(-1, extraValue(set(GD9, P::FATIGUE_E_N_CURVE, 0, o)));
  }
  EXPECT_EQ(0.001, extraValue(set(GD9, P::YIELD_STRENGTH, 0, 3)));
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = set(GD10, F, 0, o);
    // The tension curves are phase 0 but their yield strengths are phase 2, with the same
    // orientation. Note and single value must be the same number, hence no tolerance.
    EXPECT_EQ(noteValue(str(d.note), "YS"), valueAt(set(GD10, P::YIELD_STRENGTH, 2, o), P::YIELD_STRENGTH, 293));
    // A value this large means that the curve states no strain rate.
    EXPECT_GT(extraValue(d), 5e9);
    expectStatedTension(d, 0.01);
  }
  EXPECT_EQ(nullptr, run().find(GD10, P::YIELD_STRENGTH, 0, 2));
  for (long uid : {HP2, RE5}) {
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& d = set(uid, F, 0, o);
      expectStatedTension(d, 0.01);
      const double T = d.getRefTemperatureK();
      // Here the strength is one curve over temperature, read at the temperature of each tension
      // curve. The note holds a rounded number, so 0.2 MPa is allowed instead of equality.
      EXPECT_NEAR(noteValue(str(d.note), "UTS"),
                  valueAt(set(uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0), P::ULTIMATE_TENSILE_STRENGTH, T), 0.2);
      EXPECT_NEAR(noteValue(str(d.note), "YS"), valueAt(set(uid, P::YIELD_STRENGTH, 0, 0), P::YIELD_STRENGTH, T), 0.2);
      EXPECT_EQ(0.0002, extraValue(d));
    }
  }
  for (int ph = 0; ph < 2; ++ph) {
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& d = set(LI127, F, ph, o);
      // The indices change roles: the phase of the tension curve is the orientation of the yield
      // strength, and the tension curve's orientation selects the temperature. The flow stress at
      // zero strain must be the yield.
      EXPECT_NEAR(valueAt(set(LI127, P::YIELD_STRENGTH, 0, ph), P::YIELD_STRENGTH, d.getRefTemperatureK()),
                  valueAt(d, F, 0), 0.2);
      EXPECT_EQ(0.00026, extraValue(d));
    }
  }
}

// The Mg-Li alloys: dL/L is 0 at 293 K, the coefficients follow from it, the
// density from the density at 293 K and dL/L, the eutectic's diffusivity from
// its conductivity, specific heat and density.
TEST(MgAlloysP28, MgLiRelations) {
  // Mg - 21, 25 and 30 Li are left out because each of their records holds a single data set.
  for (long uid : {LI5, LI10, LI127, LI17, LI23}) {
    const BlockOfData& dll = set(uid, P::DL_L, 0);
    const BlockOfData& rho = set(uid, P::DENSITY, 0);
    EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 2e-6) << uid;
    for (double T : {350.0, 450.0, 600.0}) {
      const double e = valueAt(dll, P::DL_L, T);
      // MTE is the mean slope from 293 K, so T must not be 293 itself. With 27e-6 per K at 373 K,
      // dL/L is 80 times that, 0.00216.
      EXPECT_NEAR(e / (T - 293), valueAt(set(uid, P::MTE, 0), P::MTE, T), 0.003 * e / (T - 293)) << uid << " " << T;
      // The mass stays and the volume grows with the cube of the length: 1.69 g/cm3 at dL/L =
      // 0.00216 becomes 1.69/1.00649 = 1.679.
      EXPECT_NEAR(valueAt(rho, P::DENSITY, 293) / std::pow(1 + e, 3), valueAt(rho, P::DENSITY, T), 2e-4)
          << uid << " " << T;
      // The eutectic's six data sets are all used in this test, and none of them is a CTE.
      if (uid != LI23) {
        // CTE is the local slope of dL/L, taken here as a central difference over 0.02 K, unlike
        // the mean slope of MTE.
        EXPECT_NEAR((valueAt(dll, P::DL_L, T + 0.01) - valueAt(dll, P::DL_L, T - 0.01)) / 0.02,
                    valueAt(set(uid, P::CTE, 0), P::CTE, T), 2e-7)
            << uid << " " << T;
      }
    }
  }
  for (double T : {220.0, 293.0, 500.0, 690.0}) {
    // The factor 4.184 turns the specific heat from cal/g-K into J/g-K. With 0.7 W/cm-K, 1.22
    // J/g-K and 1.51 g/cm3 the diffusivity is about 0.38 cm2/s.
    const double d = valueAt(set(LI23, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, T) /
                     (4.184 * valueAt(set(LI23, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, T) *
                      valueAt(set(LI23, P::DENSITY, 0), P::DENSITY, T));
    EXPECT_NEAR(d, valueAt(set(LI23, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, T), 0.003 * d) << T;
  }
  // The two-source references join their sources.
  EXPECT_NE(std::string::npos, str(set(LI30, P::SPECIFIC_HEAT, 0).getReference()).find("|||"));
  EXPECT_EQ("988 994", str(set(LI30, P::SPECIFIC_HEAT, 0).getAddEditHistoryVersionStr()));
  // Version tags belong to the data set and not to the record: this alloy's density carries two,
  // its yield strength one.
  EXPECT_EQ("948 992", str(set(LI127, P::DENSITY, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("948", str(set(LI127, P::YIELD_STRENGTH, 0, 1).getAddEditHistoryVersionStr()));
}

}  // namespace
