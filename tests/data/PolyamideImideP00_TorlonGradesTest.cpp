// The four unreinforced Torlon grades (zDefinePolyamideImideP00): records and
// counts, the resistivity pairs, the dielectric lines at their end
// frequencies, the expansion lines, the quoted conductivity, fatigue and
// isochronous lines, the moduli from E and v, the creep labels and
// strengths, the test temperatures converted at load, and the design guide's
// sets that 4203L shares with 4203.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/PolyamideImideTestSupport.h"

namespace {

using namespace PolyamideImideTest;

constexpr long T4200 = 12868, T4203 = 1997, T4203L = 3093, T4203LF = 3314;

const PolyamideImides& run() { return classRun(0, 4); }

const Record RECORDS[] = {
    {T4200, "Torlon 4200", 0, 548.15, NONE, 6, 15},
    {T4203, "Torlon 4203", 0, 0, NONE, 15, 7},
    {T4203L, "Torlon 4203L", 0, 0, NONE, 32, 8},
    {T4203LF, "Torlon 4203LF", 0, 0, NONE, 4, 1},
};

TEST(PolyamideImideP00_TorlonGrades, AppendsFourRecords) {
  expectRecords(run(), RECORDS);
  for (long uid : {T4203, T4203LF}) EXPECT_EQ("", str(run().byId(uid).getMaterialNote())) << uid;
  EXPECT_EQ(0u, str(run().byId(T4203L).getMaterialNote()).find("UL 94: V-0, "));
  EXPECT_EQ(str(run().byId(T4203L).getComposition()), str(run().byId(T4203LF).getComposition()));
}

// One resistivity, 2e15 ohm-m, stored twice: the conductivity reads its
// reciprocal, and only its note adds the reciprocal text.
TEST(PolyamideImideP00_TorlonGrades, ResistivityPairs) {
  const std::string reciprocal = ", calculated as the reciprocal of the resistivity";
  for (long uid : {T4200, T4203, T4203L}) {
    const BlockOfData &r = run().at(uid, P::ELECTRICAL_RESISTIVITY, 0),
                      &c = run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0);
    EXPECT_NEAR(2e15, valueAt(r, P::ELECTRICAL_RESISTIVITY, 293), 1e6) << uid;
    EXPECT_NEAR(5e-16, valueAt(c, P::ELECTRICAL_CONDUCTIVITY, 293), 1e-24) << uid;
    EXPECT_EQ(0u, str(c.getNote()).find("ASTM(D257)ASTM" + reciprocal)) << uid;
    EXPECT_EQ(std::string::npos, str(r.getNote()).find(reciprocal)) << uid;
    EXPECT_EQ(str(r.getReference()), str(c.getReference())) << uid;
  }
  for (long uid : {T4200, T4203L})
    EXPECT_EQ("992", str(run().at(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getAddEditHistoryVersionStr())) << uid;
}

// The dielectric lines at their end frequencies; 4200's dissipation line
// runs through 4203L's 1 kHz value and so gives 0.02396 at 60 Hz.
TEST(PolyamideImideP00_TorlonGrades, DielectricLinesAtTheirEnds) {
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  const CurvePoint points[] = {
      {T4200, DK, 0, 60, 4.2, 1e-6},     {T4200, DK, 0, 1e6, 3.9, 1e-6},    {T4200, DF, 0, 60, 0.02396, 1e-5},
      {T4200, DF, 0, 1e6, 0.031, 1e-6},  {T4203L, DK, 0, 1e3, 4.2, 1e-6},   {T4203L, DK, 0, 1e6, 3.9, 1e-6},
      {T4203L, DF, 0, 1e3, 0.026, 1e-6}, {T4203L, DF, 0, 1e6, 0.031, 1e-6},
  };
  expectCurvePoints(run(), points);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, run().at(T4200, DF, 0, 0).getEquationType());
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, run().at(T4203L, DF, 0, 0).getEquationType());
  for (long uid : {T4200, T4203L}) EXPECT_EQ(296.15, run().at(uid, DK, 0, 0).getRefTemperatureK()) << uid;
}

// 4200's data-sheet line is 3.1e-5 (T - 293 K) with its mean coefficient and
// coefficient; 4203's low-temperature dL/L is zero at 293 K on its last
// piece and its density carries 1.42 g/cm3 along it.
TEST(PolyamideImideP00_TorlonGrades, ExpansionLines) {
  PEEKsTest::expectMeanCoefficientLine(run(), T4200, 0, 273, 373.16, 1e-12);
  EXPECT_NEAR(3.1e-5, run().value(T4200, P::MTE, 0, 0, 350), 1e-15);
  const BlockOfData& dl = run().at(T4203, P::DL_L, 0);
  ASSERT_EQ(3, dl.getNumOfEqu());
  EXPECT_NEAR(0, DataTest::polynomialValue(dl.getEquation(2), 293), 1e-12);
  EXPECT_EQ(293.0, dl.getRefTemperatureK());
  for (double t : {4.0, 35.0, 145.0, 250.0, 300.0}) {
    const double e = run().value(T4203, P::DL_L, 0, -1, t);
    EXPECT_NEAR(1.42 / std::pow(1 + e, 3), run().value(T4203, P::DENSITY, 0, -1, t), 5e-5) << t;
    if (std::fabs(t - 293) > 20) {
      EXPECT_NEAR(e / (t - 293), run().value(T4203, P::MTE, 0, -1, t), 1e-8) << t;
    }
  }
}

// The quoted conductivity from 0.1 K, the 350 F flexural fatigue line and
// the 1 h isochronous curve: each meets itself at its inner breakpoints and
// gives the sources' values.
TEST(PolyamideImideP00_TorlonGrades, QuotedLinesMeetAndGiveTheirValues) {
  const BlockOfData& k = run().at(T4203, P::THERMAL_CONDUCTIVITY, 0);
  ASSERT_EQ(6, k.getNumOfEqu());
  for (int i = 1; i < 6; ++i) {
    const double x = k.getTemperature(i), a = segmentAt(k, i - 1, x);
    EXPECT_NEAR(a, segmentAt(k, i, x), 1e-3 * a) << x;
  }
  EXPECT_NEAR(1.7e-7, segmentAt(k, 0, 0.1), 0.1e-7);
  EXPECT_NEAR(0.00212, segmentAt(k, 5, 293), 1e-5);
  EXPECT_NEAR(0.00259, segmentAt(k, 5, 348.16), 1e-5);
  const BlockOfData& f = run().at(T4203, P::FATIGUE_S_N_CURVE, 0, 1);
  EXPECT_NEAR(26.11, segmentAt(f, 0, 186000), 0.01);
  EXPECT_NEAR(26.11, segmentAt(f, 1, 186000), 0.01);
  const BlockOfData& ic = run().at(T4203L, P::ISOCHRONOUS_CREEP, 0, 0);
  EXPECT_NEAR(34.62, segmentAt(ic, 0, 0.0071), 0.01);
  EXPECT_NEAR(34.62, segmentAt(ic, 1, 0.0071), 0.01);
}

// Shear and bulk moduli from E and v = 0.45: 4200's average 4.69 GPa, the
// guide's 4.9 GPa for 4203 and 4203L, to the nine digits a single value
// keeps.
TEST(PolyamideImideP00_TorlonGrades, ModuliFromEAndPoisson) {
  const struct {
    long uid;
    double e;
  } rows[] = {{T4200, 4.69}, {T4203, 4.9}, {T4203L, 4.9}};
  for (const auto& r : rows) {
    const double v = run().value(r.uid, P::POISSONS_RATIO, 0, -1, 293);
    EXPECT_EQ(0.45, v) << r.uid;
    const double g = r.e / (2 * (1 + v)), b = r.e / (3 * (1 - 2 * v));
    EXPECT_NEAR(g, run().value(r.uid, P::SHEAR_MODULUS, 0, -1, 293), 5e-9 * g) << r.uid;
    EXPECT_NEAR(b, run().value(r.uid, P::BULK_MODULUS, 0, -1, 293), 5e-9 * b) << r.uid;
  }
  EXPECT_NEAR(4.69, run().value(T4200, P::ELASTIC_MODULUS, 2, -1, 293), 1e-12);
}

// The isochronous curves carry their times (the last labelled "1,000 h"),
// each straight to its first breakpoint and meeting its cubic there; the
// creep strengths read those curves at their strains within 0.5 %.
TEST(PolyamideImideP00_TorlonGrades, IsochronousCurvesAndCreepStrengths) {
  const double hours[] = {1, 3, 10, 30, 100, 300, 1000};
  for (int o = 0; o < 7; ++o) {
    const BlockOfData& d = run().at(T4203L, P::ISOCHRONOUS_CREEP, 0, o);
    EXPECT_EQ(hours[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
    EXPECT_EQ(296.15, d.getRefTemperatureK()) << o;
    const double x1 = d.getTemperature(1), a = segmentAt(d, 0, x1);
    EXPECT_NEAR(a, segmentAt(d, 1, x1), 1e-6 * a) << o;
    EXPECT_EQ(0.0, segmentAt(d, 0, 0)) << o;
  }
  EXPECT_EQ("1,000 h", run().orientationLabel(T4203L, P::ISOCHRONOUS_CREEP, 0, 6));
  const double strains[] = {1, 1.5, 2, 2.5};
  for (int phase = 0; phase < 4; ++phase) {
    const BlockOfData& cs = run().at(T4203L, P::CREEP_STRENGTH, phase, 0);
    EXPECT_EQ(strains[phase], cs.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << phase;
    EXPECT_EQ(phase == 3 ? 10.0 : 1.0, cs.getTemperature(0)) << phase;
    for (int o = 0; o < 7; ++o) {
      const BlockOfData& ic = run().at(T4203L, P::ISOCHRONOUS_CREEP, 0, o);
      const double e = strains[phase] / 100;
      if (e > ic.getTemperature(2)) continue;
      const double want = valueAt(ic, P::ISOCHRONOUS_CREEP, e);
      EXPECT_NEAR(want, valueAt(cs, P::CREEP_STRENGTH, hours[o]), 5e-3 * want) << phase << " " << hours[o];
    }
  }
}

// Test temperatures written in Celsius and Fahrenheit are converted at load;
// the fatigue sets carry their R ratios; the stress-strain curves their
// strain rates with Kt 1.
TEST(PolyamideImideP00_TorlonGrades, TestConditionsConvertedAtLoad) {
  EXPECT_NEAR(449.8166666666666, run().at(T4203, P::FATIGUE_S_N_CURVE, 0, 1).getRefTemperatureK(), 1e-9);
  FeAlloysTest::expectExtras(run().at(T4203, P::FATIGUE_S_N_CURVE, 1, 0), 0.05, 1e10, 1.0);
  FeAlloysTest::expectExtras(run().at(T4203, P::FATIGUE_S_N_CURVE, 0, 0), -1, 1e10, 1.0);
  EXPECT_EQ(613.15, run().at(T4203, P::APPARENT_VISCOSITY, 1, 0).getRefTemperatureK());
  const double temperatures[] = {296.15, 373.15, 423.15, 473.15};
  for (int o = 0; o < 4; ++o) {
    const BlockOfData &iso = run().at(T4203L, P::ENG_STRESS_ENG_STRAIN, 0, o),
                      &astm = run().at(T4203LF, P::ENG_STRESS_ENG_STRAIN, 0, o);
    EXPECT_EQ(temperatures[o], iso.getRefTemperatureK()) << o;
    EXPECT_EQ(temperatures[o], astm.getRefTemperatureK()) << o;
    FeAlloysTest::expectExtras(iso, 0.009, 1e10, 1.0);
    FeAlloysTest::expectExtras(astm, 0.0015, 1e10, 1.0);
  }
  EXPECT_EQ("5 mm/min", run().phaseLabel(T4203LF, P::ENG_STRESS_ENG_STRAIN, 0));
}

// 4203L repeats 4203's design-guide sets whole; its conductivity and
// diffusivity are its own.
TEST(PolyamideImideP00_TorlonGrades, SharedDesignGuideSets) {
  const struct {
    int property, phase, orientation;
  } shared[] = {{P::COMPRESSIVE_STRENGTH, 0, -1},
                {P::ELECTRICAL_RESISTIVITY, 0, -1},
                {P::DL_L, 0, -1},
                {P::DENSITY, 0, -1},
                {P::MTE, 0, -1},
                {P::SPECIFIC_HEAT, 0, -1},
                {P::FLEXURAL_STRENGTH, 0, -1},
                {P::ULTIMATE_TENSILE_STRENGTH, 0, -1},
                {P::PERCENT_ELONGATION, 0, 0},
                {P::ELASTIC_MODULUS, 0, -1},
                {P::ELASTIC_MODULUS, 1, -1},
                {P::FLEXURAL_MODULUS, 0, -1},
                {P::FATIGUE_S_N_CURVE, 0, 0},
                {P::FATIGUE_S_N_CURVE, 0, 1},
                {P::FATIGUE_S_N_CURVE, 1, 0},
                {P::APPARENT_VISCOSITY, 1, 0}};
  for (const auto& s : shared) {
    const BlockOfData &a = run().at(T4203, s.property, s.phase, s.orientation),
                      &b = run().at(T4203L, s.property, s.phase, s.orientation);
    EXPECT_TRUE(FeAlloysTest::sameCurve(a, b)) << s.property;
    EXPECT_EQ(str(a.getNote()), str(b.getNote())) << s.property;
    EXPECT_EQ(str(a.getReference()), str(b.getReference())) << s.property;
  }
  for (int p : {(int)P::THERMAL_CONDUCTIVITY, (int)P::THERMAL_DIFFUSIVITY})
    EXPECT_FALSE(FeAlloysTest::sameCurve(run().at(T4203, p, 0), run().at(T4203L, p, 0))) << p;
}

}  // namespace
