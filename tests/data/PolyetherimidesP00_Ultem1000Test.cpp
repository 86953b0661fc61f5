// ULTEM 1000, 1000E, 1000EF and 1000F (zDefinePolyetherimidesP00): counts,
// the relations the data sheet's sets keep (shear and bulk moduli from E and
// v, the resistivity pair, the expansion groups and their density lines), the
// labels of the values at their cross-head speeds, the sets the grades share,
// the test conditions converted at load, and the mended stress-strain curves
// and Poisson's ratio note.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PolyetherimidesTestSupport.h"

namespace {

using namespace PolyetherimidesTest;

constexpr long U1000 = 2223, U1000E = 10111, U1000EF = 10112, U1000F = 10113;
constexpr double KSI = 6.894757;  // MPa per ksi

const Polyetherimides& run() {
  static const Polyetherimides n(0, 0, 4, 4);
  return n;
}

TEST(PolyetherimidesP00_Ultem1000, AppendsFourRecords) {
  EXPECT_EQ((std::vector<RecordCount>{{U1000, 22, 9}, {U1000E, 11, 8}, {U1000EF, 11, 8}, {U1000F, 11, 10}}),
            recordCounts(run()));
  EXPECT_EQ(490.1, run().byId(U1000).getTg());
  for (long uid : {U1000E, U1000EF, U1000F}) EXPECT_EQ(490.15, run().byId(uid).getTg()) << uid;
  for (long uid : {U1000, U1000E, U1000EF, U1000F}) {
    EXPECT_EQ(0.0, run().byId(uid).getTmp()) << uid;
    EXPECT_EQ(0.0, run().byId(uid).getFillerContentWtPct()) << uid;
  }
  EXPECT_EQ(0u,
            str(run().byId(U1000).getMaterialNote()).find("UL 94: V-0 (0.41): RTIe (d = 1.5 mm) = 170C, melt flow"));
  const std::string f = str(run().byId(U1000F).getMaterialNote()), tail = ", at 1 kHz: Dk = 3.15, Df = 0.0013";
  ASSERT_GT(f.size(), tail.size());
  EXPECT_EQ(tail, f.substr(f.size() - tail.size()));
}

// Each grade's shear and bulk moduli are those of its own tensile modulus:
// ULTEM 1000EF's 3.59 GPa gives larger ones than the others' 3.58.
TEST(PolyetherimidesP00_Ultem1000, ShearAndBulkModuliFollowFromEAndV) {
  for (long uid : {U1000, U1000E, U1000EF, U1000F}) expectModuliFromEAndV(run(), uid);
  EXPECT_GT(run().value(U1000EF, P::SHEAR_MODULUS, 0, -1, 293), run().value(U1000E, P::SHEAR_MODULUS, 0, -1, 293));
}

// The data sheet names the resistivity method ASTM D257 on Poisson's ratio's
// line; the ratio's note names the room-temperature Poisson's ratio method.
TEST(PolyetherimidesP00_Ultem1000, PoissonsRatioNamesItsOwnMethod) {
  for (long uid : {U1000, U1000E, U1000EF, U1000F}) {
    EXPECT_EQ(0.36, run().value(uid, P::POISSONS_RATIO, 0, -1, 293)) << uid;
    EXPECT_EQ("ASTM(E132)ASTM", str(run().at(uid, P::POISSONS_RATIO, 0).note)) << uid;
  }
}

// ULTEM 1000 and 1000F hold one number for the pair; 1000E and 1000EF have
// neither set.
TEST(PolyetherimidesP00_Ultem1000, ResistivityPairs) {
  for (long uid : {U1000, U1000F}) expectResistivityPair(run(), uid, 1e15, "ASTM(D257)ASTM");
  for (long uid : {U1000E, U1000EF})
    for (int p : {(int)P::ELECTRICAL_RESISTIVITY, (int)P::ELECTRICAL_CONDUCTIVITY})
      EXPECT_EQ(nullptr, run().find(uid, p, 0)) << uid << " " << p;
}

// The speed sits in the orientation label of a value, or after the standard
// in the phase label of a value at break or to yield; ULTEM 1000EF's flexural
// values ran at half the others' speed, and ULTEM 1000's flexural modulus is
// the curve to ISO 178 alone.
TEST(PolyetherimidesP00_Ultem1000, LabelsOfTheValuesAtTheirSpeeds) {
  struct Row {
    long uid;
    int property;
    const char *phase, *orientation, *speed;
  };
  const Row rows[] = {
      {U1000, P::YIELD_STRENGTH, "ASTM D638", "5 mm/min", "5 mm/min"},
      {U1000, P::PERCENT_ELONGATION, "ASTM D638, 5 mm/min", "at break", "5 mm/min"},
      {U1000, P::FLEXURAL_STRENGTH, "ASTM D790", "2.6 mm/min", "2.6 mm/min"},
      {U1000E, P::ELASTIC_MODULUS, "ASTM D638", "5 mm/min", "5 mm/min"},
      {U1000E, P::FLEXURAL_STRENGTH, "ASTM D790, 2.6 mm/min", "tested to yield", "2.6 mm/min"},
      {U1000E, P::FLEXURAL_MODULUS, "ASTM D790", "2.6 mm/min", "2.6 mm/min"},
      {U1000EF, P::FLEXURAL_STRENGTH, "ASTM D790, 1.3 mm/min", "tested to yield", "1.3 mm/min"},
      {U1000EF, P::FLEXURAL_MODULUS, "ASTM D790", "1.3 mm/min", "1.3 mm/min"},
      {U1000F, P::FLEXURAL_STRENGTH, "ASTM D790, 2.6 mm/min", "tested to yield", "2.6 mm/min"},
  };
  for (const Row& r : rows) expectLabelsAtSpeed(run(), r.uid, r.property, r.phase, r.orientation, r.speed);
  EXPECT_EQ("ISO 178", run().phaseLabel(U1000, P::FLEXURAL_MODULUS, 0));
  EXPECT_FALSE(run().at(U1000, P::FLEXURAL_MODULUS, 0).isSinglePointData());
}

// The expansion groups keep their relations over their ranges, ULTEM
// 1000EF's weighted average over a narrower range than its two directions;
// every density line gives 1.27 g/cm3 at 293 K.
TEST(PolyetherimidesP00_Ultem1000, ExpansionGroupsAndDensityLines) {
  for (long uid : {U1000, U1000E, U1000F}) expectExpansionGroup(run(), {uid, 253, 423.16, 253, 423.16, 1.27}, 2e-6);
  expectExpansionGroup(run(), {U1000EF, 233, 424, 253, 423.16, 1.27}, 2e-6);
}

// ULTEM 1000E and 1000F share their expansion, density and conductivity
// sets; every grade's conductivity is one curve, 0.0022 W/(cm K) at 293 K
// (ULTEM 1000EF's 23/22 of it).
TEST(PolyetherimidesP00_Ultem1000, SharedThermalSets) {
  for (int o = 0; o < 3; ++o)
    for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE})
      EXPECT_TRUE(FeAlloysTest::sameCurve(run().at(U1000E, p, 0, o), run().at(U1000F, p, 0, o))) << p << " " << o;
  for (int p : {(int)P::DENSITY, (int)P::THERMAL_CONDUCTIVITY})
    EXPECT_TRUE(FeAlloysTest::sameCurve(run().at(U1000E, p, 0), run().at(U1000F, p, 0))) << p;
  EXPECT_TRUE(FeAlloysTest::sameCurve(run().at(U1000, P::THERMAL_CONDUCTIVITY, 0),
                                      run().at(U1000E, P::THERMAL_CONDUCTIVITY, 0)));
  for (double t : {293.0, 400.0, 557.0}) {
    const double k = run().value(U1000, P::THERMAL_CONDUCTIVITY, 0, -1, t);
    EXPECT_NEAR(k * 23 / 22, run().value(U1000EF, P::THERMAL_CONDUCTIVITY, 0, -1, t), 1e-9) << t;
  }
  EXPECT_NEAR(0.0022, run().value(U1000, P::THERMAL_CONDUCTIVITY, 0, -1, 293), 1e-7);
  EXPECT_NE(std::string::npos, str(run().at(U1000, P::THERMAL_CONDUCTIVITY, 0).getReference()).find("|||"));
}

// The test temperatures are Celsius and Fahrenheit values converted at load;
// the extra values are the strain rates and the fatigue curve's R ratio.
// The permittivity has no 120 F curve: its 180 F curve takes index 2.
TEST(PolyetherimidesP00_Ultem1000, TestConditionsOfTheCurves) {
  struct Row {
    int property, phase, orientation;
    double refT, extra;
  };
  const Row rows[] = {
      {P::ENG_STRESS_ENG_STRAIN, 0, 0, 293.15, 0.001667},
      {P::ENG_STRESS_ENG_STRAIN, 1, 0, 296.15, 0.015},
      {P::COMP_ENG_STRESS_ENG_STRAIN, 0, 0, 293.15, 0.001667},
      {P::FATIGUE_S_N_CURVE, 0, 0, 293.15, -1},
      {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 296.15, 1e10},
      {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 2, (180 - 32) / 1.8 + 273.15, 1e10},
      {P::DISSIPATION_FACTOR, 0, 0, 296.15, 1e10},
      {P::DISSIPATION_FACTOR, 0, 1, (120 - 32) / 1.8 + 273.15, 1e10},
      {P::DISSIPATION_FACTOR, 0, 2, (180 - 32) / 1.8 + 273.15, 1e10},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.property << "|" << r.phase << "|" << r.orientation);
    const BlockOfData& d = run().at(U1000, r.property, r.phase, r.orientation);
    EXPECT_DOUBLE_EQ(r.refT, d.getRefTemperatureK());
    FeAlloysTest::expectExtras(d, r.extra, 1e10, 1.0);
  }
  EXPECT_EQ(nullptr, run().orientation(U1000, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 1));
  EXPECT_EQ("tested at $$20C$$, R = -1, maximum stress", run().orientationLabel(U1000, P::FATIGUE_S_N_CURVE, 0, 0));
}

// The honours thesis's curves are given on the ksi scale; stored in MPa they
// start at zero with the slope of the grade's modulus, reach the thesis's
// yield (15.72 ksi at 0.07 in tension, 22.37 ksi near 0.057 in compression)
// and end at its last values; every stress-strain curve's segments meet.
TEST(PolyetherimidesP00_Ultem1000, ThesisCurvesAreInMegapascals) {
  constexpr int SS = P::ENG_STRESS_ENG_STRAIN, CS = P::COMP_ENG_STRESS_ENG_STRAIN;
  const double e = run().value(U1000, P::ELASTIC_MODULUS, 0, 0, 293) * 1000;
  EXPECT_NEAR(e, run().value(U1000, SS, 0, 0, 1e-4) / 1e-4, 0.01 * e);
  EXPECT_NEAR(15.72 * KSI, run().value(U1000, SS, 0, 0, 0.07), 0.05);
  EXPECT_NEAR(12.60 * KSI, run().value(U1000, SS, 0, 0, 0.93), 0.05);
  EXPECT_NEAR(395 * KSI, run().value(U1000, CS, 0, 0, 1e-4) / 1e-4, 0.01 * 395 * KSI);
  EXPECT_NEAR(22.37 * KSI, run().value(U1000, CS, 0, 0, 0.057), 0.05);
  EXPECT_NEAR(29.42 * KSI, run().value(U1000, CS, 0, 0, 0.26), 0.05);
  for (const auto& c : {std::vector<int>{SS, 0}, {SS, 1}, {CS, 0}}) {
    const BlockOfData& d = run().at(U1000, c[0], c[1], 0);
    EXPECT_EQ(0.0, valueAt(d, c[0], 0)) << c[0] << " " << c[1];
    const double x = d.getTemperature(1);
    EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(0), x), DataTest::polynomialValue(d.getEquation(1), x), 0.01)
        << c[0] << " " << c[1];
  }
}

}  // namespace
