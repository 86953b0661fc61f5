// The graphite and PTFE filled Torlon grades 4275, 4301 and 4435
// (zDefinePolyamideImideP01): records and counts, the resistivity pairs and
// version codes, the quoted tensile, fatigue, isochronous and dielectric
// lines, the expansion lines, the moduli from E and v, the isochronous
// curves with the creep strengths read off them, the diffusivity from its
// own lines, the test conditions converted at load, and the sets the grades
// share through the family's blocks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/PolyamideImideTestSupport.h"

namespace {

using namespace PolyamideImideTest;

constexpr long T4275 = 3097, T4301 = 3098, T4435 = 3099;

const PolyamideImides& run() { return classRun(1, 3); }

const Record RECORDS[] = {
    {T4275, "Torlon 4275", 0, 548.15, 23, 26, 9},
    {T4301, "Torlon 4301", 0, 0, NONE, 22, 10},
    {T4435, "Torlon 4435", 0, 548.15, NONE, 9, 9},
};

TEST(PolyamideImideP01_FilledTorlonGrades, AppendsThreeRecords) {
  expectRecords(run(), RECORDS);
  for (const Record& r : RECORDS) EXPECT_EQ("UL 94: V-0", str(run().byId(r.uid).getMaterialNote())) << r.uid;
  EXPECT_EQ(str(run().byId(T4301).getComposition()), str(run().byId(T4435).getComposition()));
}

// One volume resistivity per grade, stored twice, and a surface
// resistivity carrying the version code 992, the only set that does not
// carry the default.
TEST(PolyamideImideP01_FilledTorlonGrades, ResistivitiesAndVersionCodes) {
  const struct {
    long uid;
    double volume, surface;
  } rows[] = {{T4275, 8e13, 4e17}, {T4301, 8e13, 8e17}, {T4435, 2e5, 6e6}};
  for (const auto& row : rows) {
    expectResistivityPair(run(), row.uid, row.volume);
    EXPECT_NEAR(row.surface, run().value(row.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293), 1e-8 * row.surface);
    DataTest::forEachDataSet(run().byId(row.uid), [](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "948", str(d.getAddEditHistoryVersionStr()))
          << p << " " << q << " " << o;
    });
  }
  EXPECT_NEAR(1.25e-14, run().value(T4275, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293), 1e-22);
}

// 4275's quoted lines give the guide's values, from both segments where
// they meet; 4301's dielectric lines run through its values at 1 kHz and
// 1 MHz.
TEST(PolyamideImideP01_FilledTorlonGrades, QuotedLinesGiveTheirValues) {
  const BlockOfData& uts = run().at(T4275, P::ULTIMATE_TENSILE_STRENGTH, 0);
  // Left out of the family's trend check: it rises to 296 K, then falls.
  expectRisesThenFalls(uts, 129, 131, 56, 0.05);
  const BlockOfData& ic = run().at(T4275, P::ISOCHRONOUS_CREEP, 0, 0);
  EXPECT_EQ(0.0, segmentAt(ic, 0, 0));
  EXPECT_NEAR(34.6, segmentAt(ic, 0, 0.0051), 0.05);
  EXPECT_NEAR(34.6, segmentAt(ic, 1, 0.0051), 0.05);
  EXPECT_NEAR(103.5, segmentAt(ic, 1, 0.03), 0.05);
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  const CurvePoint points[] = {
      {T4275, P::FATIGUE_S_N_CURVE, 0, 1e4, 54.5, 0.05},
      {T4275, P::FATIGUE_S_N_CURVE, 0, 1e7, 26.7, 0.05},
      {T4275, DK, 0, 1e3, 7.3, 1e-6},
      {T4275, DK, 0, 1e6, 6.6, 1e-6},
      {T4275, DF, 0, 1e3, 0.059, 1e-5},
      {T4275, DF, 0, 1e6, 0.063, 1e-5},
      {T4301, DK, 0, 1e3, 6.0, 1e-6},
      {T4301, DK, 0, 1e6, 5.4, 1e-6},
      {T4301, DF, 0, 1e3, 0.037, 1e-6},
      {T4301, DF, 0, 1e6, 0.042, 1e-6},
  };
  expectCurvePoints(run(), points);
  for (long uid : {T4275, T4301}) {
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, run().at(uid, DK, 0, 0).getEquationType()) << uid;
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, run().at(uid, DF, 0, 0).getEquationType()) << uid;
    EXPECT_EQ(296.15, run().at(uid, DF, 0, 0).getRefTemperatureK()) << uid;
  }
}

// 4275 and 4435 carry a mean coefficient of extruded parts with its dL/L,
// coefficient and density lines (the last within 3e-8 g/cm3 of the room
// temperature density over (1 + dL/L)^3); 4301 keeps its density as a
// single value.
TEST(PolyamideImideP01_FilledTorlonGrades, ExpansionLines) {
  const struct {
    long uid;
    double a, rho;
  } rows[] = {{T4275, 2.5e-5, 1.51}, {T4435, 1.5e-5, 1.59}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.uid);
    PEEKsTest::expectMeanCoefficientLine(run(), row.uid, 0, 273, 373.16, 1e-12);
    EXPECT_EQ("extruded", run().orientationLabel(row.uid, P::DL_L, 0, 0));
    for (double t = 273; t <= 373.16; t += 5) {
      EXPECT_NEAR(row.a, run().value(row.uid, P::MTE, 0, 0, t), 1e-15) << t;
      const double e = run().value(row.uid, P::DL_L, 0, 0, t);
      EXPECT_NEAR(row.rho / std::pow(1 + e, 3), run().value(row.uid, P::DENSITY, 0, 0, t), 3e-8) << t;
    }
    EXPECT_EQ(373.16, run().at(row.uid, P::DENSITY, 0, 0).getTemperature(1));
    EXPECT_EQ(nullptr, run().find(row.uid, P::DENSITY, 0, -1));
  }
  EXPECT_TRUE(run().at(T4301, P::DENSITY, 0).isSinglePointData());
  EXPECT_EQ(1.45, run().value(T4301, P::DENSITY, 0, -1, 293));
  EXPECT_EQ(523.16, run().at(T4301, P::SPECIFIC_HEAT, 0).getTemperature(1));
  // Its specific heat has no note; its density and Poisson's ratio the same
  // (empty) one.
  EXPECT_EQ("", str(run().at(T4301, P::SPECIFIC_HEAT, 0).getNote()));
  EXPECT_EQ(str(run().at(T4301, P::DENSITY, 0).getNote()), str(run().at(T4301, P::POISSONS_RATIO, 0).getNote()));
}

// Shear and bulk moduli from the modulus in tension and Poisson's ratio;
// the modulus in compression sits at phase 1 beside it.
TEST(PolyamideImideP01_FilledTorlonGrades, ModuliFromEAndPoisson) {
  const struct {
    long uid;
    double e, v, compression;
  } rows[] = {{T4275, 7.8, 0.39, 4}, {T4301, 6.6, 0.39, 5.3}, {T4435, 9.7, 0.42, 8.5}};
  for (const auto& r : rows) {
    expectModuliFromEAndPoisson(run(), r.uid, r.e, r.v);
    EXPECT_EQ(r.compression, run().value(r.uid, P::ELASTIC_MODULUS, 1, -1, 293)) << r.uid;
  }
}

// The isochronous curves of 4275 (two pieces meeting, the note's
// interpolated strain the first breakpoint) and 4301 (one piece, the
// strain its own), with the creep strengths read off them.
TEST(PolyamideImideP01_FilledTorlonGrades, IsochronousCurvesAndCreepStrengths) {
  const double ends4275[] = {0.03, 0.0313, 0.0331, 0.0352, 0.038, 0.0407, 0.0439},
               ends4301[] = {0.022, 0.0224, 0.0231, 0.0241, 0.0252, 0.0262, 0.0272};
  const CreepLevel levels4275[] = {{0, 1, 1}, {1, 1.5, 1},  {2, 2, 1},  {3, 2.5, 1},
                                   {4, 3, 1}, {5, 3.5, 30}, {6, 4, 300}},
                   levels4301[] = {{0, 1, 1}, {1, 1.5, 1}, {2, 2, 1}, {3, 2.5, 100}};
  expectCreepFromIsochronous(run(), T4275, 0, 296.15, ends4275, 0, levels4275);
  expectCreepFromIsochronous(run(), T4301, 0, 296.15, ends4301, 0, levels4301);
  EXPECT_EQ(nullptr, run().find(T4275, P::CREEP_STRENGTH, 7, 0));
  EXPECT_EQ(nullptr, run().find(T4301, P::CREEP_STRENGTH, 4, 0));
  const double strains4301[] = {0.005, 0.0055, 0.0061, 0.0065, 0.007, 0.0075, 0.0081};
  for (int o = 0; o < 7; ++o) {
    const std::string time = creepTimeText(CREEP_HOURS[o]);
    const BlockOfData &a = run().at(T4275, P::ISOCHRONOUS_CREEP, 0, o),
                      &b = run().at(T4301, P::ISOCHRONOUS_CREEP, 0, o);
    const std::string head = "tensile creep, ASTM(D2990)ASTM, ";
    const FXString hours(time.c_str());
    EXPECT_EQ(head + str(FunctionsForDataInput::getTotalStrain_IC_Note_no_LMP(a.getTemperature(1), hours)),
              str(a.getNote()))
        << o;
    EXPECT_EQ(head + str(FunctionsForDataInput::getTotalStrain_IC_Note_no_LMP(strains4301[o], hours)), str(b.getNote()))
        << o;
    ASSERT_EQ(2, a.getNumOfEqu()) << o;
    EXPECT_EQ(1, b.getNumOfEqu()) << o;
    const double x1 = a.getTemperature(1), v = segmentAt(a, 0, x1);
    EXPECT_NEAR(v, segmentAt(a, 1, x1), 1e-6 * v) << o;
  }
}

// 4301's diffusivity is its conductivity over 4.184 times its specific heat
// and its density of 1.45 g/cm3, within 2e-7 cm2/s.
TEST(PolyamideImideP01_FilledTorlonGrades, DiffusivityFromItsOwnLines) {
  expectDiffusivityFromOwnLines(run(), T4301, 1.45, 293, 373.16);
}

// Test temperatures written in Celsius are converted at load; the fatigue
// set carries R = -1 with Kt 1, the stress-strain curves their strain rate.
TEST(PolyamideImideP01_FilledTorlonGrades, TestConditionsConvertedAtLoad) {
  FeAlloysTest::expectExtras(run().at(T4275, P::FATIGUE_S_N_CURVE, 0, 0), -1, 1e10, 1.0);
  EXPECT_EQ(296.15, run().at(T4275, P::FATIGUE_S_N_CURVE, 0, 0).getRefTemperatureK());
  const double temperatures[] = {296.15, 473.15}, ends[] = {0.0314, 0.033};
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& d = run().at(T4301, P::ENG_STRESS_ENG_STRAIN, 0, o);
    EXPECT_EQ(temperatures[o], d.getRefTemperatureK()) << o;
    EXPECT_EQ(ends[o], d.getTemperature(1)) << o;
    FeAlloysTest::expectExtras(d, 0.0015, 1e10, 1.0);
  }
  EXPECT_EQ("5 mm/min", run().phaseLabel(T4301, P::ENG_STRESS_ENG_STRAIN, 0));
  EXPECT_EQ(1.0, run().at(T4275, P::CREEP_STRENGTH, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

// The sets written through one block share their texts: the conductivity
// carried from 4203, the guide's curves of 4301 and 4435, the expansion of
// 4275 and 4435; 4275's flexural strength is one piece after a two-piece
// curve.
TEST(PolyamideImideP01_FilledTorlonGrades, SharedBlocksShareTheirTexts) {
  const struct {
    int property, phase, orientation;
    long a, b;
  } shared[] = {{P::THERMAL_CONDUCTIVITY, 0, -1, T4275, T4301},
                {P::THERMAL_CONDUCTIVITY, 0, -1, T4275, T4435},
                {P::ULTIMATE_TENSILE_STRENGTH, 0, -1, T4301, T4435},
                {P::PERCENT_ELONGATION, 0, 0, T4301, T4435},
                {P::FLEXURAL_STRENGTH, 0, -1, T4301, T4435},
                {P::FLEXURAL_MODULUS, 0, -1, T4301, T4435},
                {P::DL_L, 0, 0, T4275, T4435},
                {P::MTE, 0, 0, T4275, T4435},
                {P::CTE, 0, 0, T4275, T4435},
                {P::DENSITY, 0, 0, T4275, T4435},
                {P::COMPRESSIVE_STRENGTH, 0, -1, T4275, T4301},
                {P::SHEAR_MODULUS, 0, -1, T4301, T4435}};
  for (const auto& s : shared) {
    const BlockOfData &a = run().at(s.a, s.property, s.phase, s.orientation),
                      &b = run().at(s.b, s.property, s.phase, s.orientation);
    EXPECT_EQ(str(a.getNote()), str(b.getNote())) << s.property;
    EXPECT_EQ(str(a.getReference()), str(b.getReference())) << s.property;
    EXPECT_EQ(a.getTemperature(0), b.getTemperature(0)) << s.property;
  }
  EXPECT_EQ(1, run().at(T4275, P::FLEXURAL_STRENGTH, 0).getNumOfEqu());
  EXPECT_EQ(2, run().at(T4275, P::FLEXURAL_MODULUS, 0).getNumOfEqu());
  EXPECT_EQ(505.0, run().at(T4275, P::FLEXURAL_STRENGTH, 0).getTemperature(1));
}

}  // namespace
