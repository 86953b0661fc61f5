// Data sets of the boiler-tube, duplex, cast stainless and ultra-high-strength
// steel classes where a transcription fault would hide: shared sets, loop
// pairs, converted temperatures, metadata, buffer lengths and version
// histories.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/FeAlloysP046_P056Support.h"

using namespace FeAlloysTest;
using FeAlloysP046_P056::steelClass;

namespace {

// Test temperatures in kelvin that recur in the class 46 tests; the names give them in Celsius,
// 600 + 273.15 and 750 + 273.15.
const double C600 = 873.15, C750 = 1023.15;

// Property ids.
constexpr int NORMAL_TOTAL_EMISSIVITY = DefinePropNames::NORMAL_TOTAL_EMISSIVITY;
constexpr int DENSITY = DefinePropNames::DENSITY;
constexpr int STRESS_RUPTURE = DefinePropNames::STRESS_RUPTURE;
constexpr int ISOCHRONOUS_CREEP = DefinePropNames::ISOCHRONOUS_CREEP;
constexpr int TRUE_STRESS_TRUE_STRAIN = DefinePropNames::TRUE_STRESS_TRUE_STRAIN;
constexpr int FATIGUE_E_N_CURVE = DefinePropNames::FATIGUE_E_N_CURVE;
constexpr int CREEP_STRENGTH = DefinePropNames::CREEP_STRENGTH;
constexpr int CREEP_RATE = DefinePropNames::CREEP_RATE;
constexpr int DL_L = DefinePropNames::DL_L;
constexpr int MTE = DefinePropNames::MTE;
constexpr int CTE = DefinePropNames::CTE;
constexpr int THERMAL_CONDUCTIVITY = DefinePropNames::THERMAL_CONDUCTIVITY;
constexpr int ULTIMATE_TENSILE_STRENGTH = DefinePropNames::ULTIMATE_TENSILE_STRENGTH;
constexpr int YIELD_STRENGTH = DefinePropNames::YIELD_STRENGTH;
constexpr int PERCENT_ELONGATION = DefinePropNames::PERCENT_ELONGATION;
constexpr int ELECTRICAL_RESISTIVITY = DefinePropNames::ELECTRICAL_RESISTIVITY;
constexpr int ELECTRICAL_CONDUCTIVITY = DefinePropNames::ELECTRICAL_CONDUCTIVITY;
constexpr int SPECIFIC_HEAT = DefinePropNames::SPECIFIC_HEAT;
constexpr int COMP_TRUE_STRESS_STRAIN = DefinePropNames::COMP_TRUE_STRESS_STRAIN;
constexpr int FATIGUE_S_N_CURVE = DefinePropNames::FATIGUE_S_N_CURVE;
constexpr int ELASTIC_MODULUS = DefinePropNames::ELASTIC_MODULUS;
constexpr int THERMAL_DIFFUSIVITY = DefinePropNames::THERMAL_DIFFUSIVITY;
constexpr int SHEAR_MODULUS = DefinePropNames::SHEAR_MODULUS;
constexpr int BULK_MODULUS = DefinePropNames::BULK_MODULUS;
constexpr int POISSONS_RATIO = DefinePropNames::POISSONS_RATIO;
constexpr int VISCOSITY = DefinePropNames::VISCOSITY;
constexpr int VAPOR_PRESSURE = DefinePropNames::VAPOR_PRESSURE;
constexpr int SURFACE_TENSION = DefinePropNames::SURFACE_TENSION;
// A second, shorter name for the same id as FATIGUE_S_N_CURVE, used in the 300M tests. The two can
// be exchanged freely.
constexpr int FATIGUE_S_N = DefinePropNames::FATIGUE_S_N_CURVE;
constexpr int HEMI_TOTAL_EMISSIVITY = DefinePropNames::HEMI_TOTAL_EMISSIVITY;

}  // namespace

// ---- zDefineFeAlloysP046: the boiler-tube steels ----

TEST(FeAlloysP046, TheTwoLiquidEmissivitiesAreOneSetWithItsOwnComposition) {
  const Steels& s = steelClass(46);
  // The arguments of at() are record, property, phase and orientation. Phase 1 is the melt here,
  // as the label check below confirms. Without an orientation, the set attached to the phase
  // itself is meant.
  const BlockOfData& a = s.at(3212, NORMAL_TOTAL_EMISSIVITY, 1);
  const BlockOfData& b = s.at(3214, NORMAL_TOTAL_EMISSIVITY, 1);
  expectSameCurve(a, b);
  EXPECT_EQ(str(a.note), str(b.note));
  EXPECT_EQ(str(a.getComposition()), str(b.getComposition()));
  EXPECT_EQ("976", str(a.getAddEditHistoryVersionStr()));
  EXPECT_EQ("976", str(b.getAddEditHistoryVersionStr()));
  EXPECT_EQ("liquid", s.phaseLabel(3212, NORMAL_TOTAL_EMISSIVITY, 1));
  // HR3C has a liquid emissivity as well, but from another composition. This shows that the
  // equality above is a property of these two records and not of the whole class.
  EXPECT_NE(str(a.getComposition()), str(s.at(3216, NORMAL_TOTAL_EMISSIVITY, 1).getComposition()));
}

// The three counts together exclude further properties: 1 density and 5 rupture curves make up the
// 6 sets of the record, so a stray set under another property would raise the total.
TEST(FeAlloysP046, Mn25rHoldsOnlyAnEstimatedDensityBesidesItsRuptureData) {
  const Steels& s = steelClass(46);
  const Material& m = s.byId(3217);
  EXPECT_EQ(1, countSets(m, DENSITY).singles);
  EXPECT_EQ(5, countSets(m, STRESS_RUPTURE).curves);
  EXPECT_EQ(6, countSets(m).all());
  const BlockOfData& rho = s.at(3217, DENSITY, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  // A single value is stored as one segment whose lower and upper limits coincide, here both at
  // 293.15.
  EXPECT_EQ(1, rho.getNumOfEqu());
  EXPECT_DOUBLE_EQ(293.15, rho.getTemperature(0));
  EXPECT_DOUBLE_EQ(293.15, rho.getTemperature(1));
  EXPECT_DOUBLE_EQ(7.81, valueAt(rho, DENSITY, 293.15));
  EXPECT_EQ("", str(rho.getReference()));
  EXPECT_EQ("estimated value", str(rho.note));
}

// Isochronous curves of 2 segments follow curves of 4: exactly 3 breakpoints
// and 2 texts; the time text gives the label and the extra value.
TEST(FeAlloysP046, IsochronousCurvesKeepTheirOwnLengthAndTime) {
  const Steels& s = steelClass(46);
  // The cases include the neighbours at which the number of segments changes: orientations 5 and 6
  // go from 3 to 4, and 12 and 13 from 4 to 2. Values left over from the preceding curve would
  // show up there.
  const struct {
    int orientation, segments;
    const char* label;
    double hours;
  } cases[] = {{0, 3, "10 h", 10}, {5, 3, "40 h", 40}, {6, 4, "50 h", 50}, {12, 4, "200 h", 200},
               {13, 2, "250 h", 250}, {14, 2, "300 h", 300}, {15, 2, "350 h", 350}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const BlockOfData& d = s.at(3215, ISOCHRONOUS_CREEP, 0, c.orientation);
    EXPECT_EQ(c.segments, d.getNumOfEqu());
    // getTemperature(i) returns breakpoint i of whatever the curve is plotted against. For an
    // isochronous curve that is strain, so the first breakpoint is 0 and not a temperature; the
    // test temperature is in getRefTemperatureK().
    EXPECT_EQ(0.0, d.getTemperature(0));
    EXPECT_EQ(c.label, s.orientationLabel(3215, ISOCHRONOUS_CREEP, 0, c.orientation));
    expectExtras(d, c.hours, 1e10, 1.0);
    EXPECT_DOUBLE_EQ(C750, d.getRefTemperatureK());
    EXPECT_NE(std::string::npos, str(d.note).find(std::string("data for ") + c.label));
    EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr()));
    // every curve passes through the stress levels of the first at its breakpoints
    EXPECT_NEAR(60.0, valueAt(d, ISOCHRONOUS_CREEP, d.getTemperature(1)), 0.05);
  }
  // A curve of n segments has n + 1 breakpoints, numbered 0 to n. Orientation 13 has 2 segments
  // and so the 3 breakpoints 0, 1 and 2.
  EXPECT_EQ(3, s.at(3215, ISOCHRONOUS_CREEP, 0, 13).getNumOfEqu() + 1);
}

// Each row gives record, property, phase, orientation (-1 for none) and the expected reference
// temperature in kelvin. Curves measured at one temperature must have that temperature. Curves
// over temperature and master curves have 0, since no single temperature belongs to them. DL_L and
// MTE have 293, the temperature their expansion is counted from.
TEST(FeAlloysP046, TestTemperaturesAreConvertedAndCurvesAgainstTemperatureHaveNone) {
  const Steels& s = steelClass(46);
  const ReferenceTemperature cases[] = {
      {3212, STRESS_RUPTURE, 0, 0, C600},        {3214, STRESS_RUPTURE, 0, 5, 1123.15},
      {3215, STRESS_RUPTURE, 0, 7, 1223.15},     {3217, STRESS_RUPTURE, 0, 0, 823.15},
      {3215, TRUE_STRESS_TRUE_STRAIN, 0, 0, 293.15}, {3215, TRUE_STRESS_TRUE_STRAIN, 1, 4, 1173.15},
      {3215, FATIGUE_E_N_CURVE, 0, 0, C750},     {3215, CREEP_STRENGTH, 4, 0, C750},
      {3215, CREEP_RATE, 0, 0, 973.15},          {3215, CREEP_RATE, 0, 2, 1073.15},
      {3212, STRESS_RUPTURE, 0, 5, 0},           {3217, STRESS_RUPTURE, 0, 4, 0},
      {3212, DL_L, 0, -1, 293},                  {3216, MTE, 0, -1, 293},
      {3216, CTE, 0, -1, 0},                     {3216, THERMAL_CONDUCTIVITY, 0, -1, 0},
      {3215, ULTIMATE_TENSILE_STRENGTH, 0, 1, 0}, {3216, NORMAL_TOTAL_EMISSIVITY, 0, 0, 0}};
  for (const ReferenceTemperature& c : cases) s.expectReferenceTemperature(c);
}

TEST(FeAlloysP046, MasterCurvesCarryTheirLarsonMillerInformation) {
  const Steels& s = steelClass(46);
  // The first number of lmp is the constant C of the Larson-Miller parameter. The second and third
  // enclose the test temperatures in whole kelvin, rounded outwards: for record 3214, 873.15
  // becomes 873 and 1123.15 becomes 1124. The members first and last are the ends of the master
  // curve on the parameter axis.
  const struct {
    long uid;
    int orientation;
    ElementTest::Lmp lmp;
    double first, last;
  } cases[] = {{3212, 5, {20, 873, 1074, 3}, 18.38, 25.52}, {3214, 6, {20, 873, 1124, 8}, 20.89, 26.15},
               {3215, 8, {20, 873, 1224, 9}, 20.67, 28.45}, {3216, 5, {17, 873, 1074, 5}, 16.34, 23.58}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.uid);
    expectMasterCurve(s.find(c.uid, STRESS_RUPTURE, 0, c.orientation), s.orientation(c.uid, STRESS_RUPTURE, 0, c.orientation),
                      c.lmp, c.first, c.last);
    EXPECT_EQ("calculated from the stress-rupture data", str(s.at(c.uid, STRESS_RUPTURE, 0, c.orientation).getReference()));
  }
  // For MN25R the parameters and the upper end are checked. With 3 segments, breakpoint 3 is the
  // last one.
  const BlockOfData* mn = s.find(3217, STRESS_RUPTURE, 0, 4);
  ElementTest::expectLmp(mn, s.orientation(3217, STRESS_RUPTURE, 0, 4), {15, 823, 974, 5});
  ASSERT_TRUE(mn);
  EXPECT_EQ(3, mn->getNumOfEqu());
  EXPECT_EQ(19.23, mn->getTemperature(3));
}

// A rupture curve the class supplies lies on its steel's master curve.
TEST(FeAlloysP046, SuppliedRuptureCurvesFollowTheMasterCurve) {
  const Steels& s = steelClass(46);
  // Pairs a rupture curve at one temperature with the master curve of the same record. The
  // constant c must equal the one stored with that master curve, 20, 17 or 15, or the parameter
  // computed below points to the wrong place.
  const struct {
    long uid;
    int orientation, master;
    double c;
  } cases[] = {{3212, 3, 5, 20}, {3214, 2, 6, 20}, {3215, 4, 8, 20}, {3216, 1, 5, 17}, {3217, 1, 4, 15}};
  for (const auto& c : cases) {
    const BlockOfData& d = s.at(c.uid, STRESS_RUPTURE, 0, c.orientation);
    const BlockOfData& m = s.at(c.uid, STRESS_RUPTURE, 0, c.master);
    // Twice the lower limit and half the upper limit lie inside the curve, so neither sample
    // depends on how the ends are treated.
    for (double t : {d.getTemperature(0) * 2, d.getTemperature(1) / 2}) {
      // Larson-Miller parameter in thousands, T (C + log10 t) / 1000 with T in kelvin and t in
      // hours. For 873.15 K, C = 20 and t = 100 h it is 873.15 * 22 / 1000 = 19.21.
      const double lmp = d.getRefTemperatureK() * (c.c + std::log10(t)) / 1000;
      // The two curves are separate fits, so they are allowed to differ by 2% of the rupture
      // stress.
      EXPECT_NEAR(valueAt(m, STRESS_RUPTURE, lmp), valueAt(d, STRESS_RUPTURE, t), 0.02 * valueAt(d, STRESS_RUPTURE, t))
          << c.uid << " orientation " << c.orientation << " at " << t << " h";
    }
  }
}

TEST(FeAlloysP046, TestConditionsAreStoredAsExtraValues) {
  const Steels& s = steelClass(46);
  // The last three numbers are the extra values of a set, and what the first one means depends on
  // the property. It is the strain rate for tensile and flow data, the stress ratio for fatigue
  // (-1) and the strain in percent for creep strength. The strain-life row is the one here that
  // also uses the second value. A property without test conditions, such as the thermal
  // conductivity, has 1e10 in all three places.
  const Extras cases[] = {
      {3215, ULTIMATE_TENSILE_STRENGTH, 0, 0, 1e10, 1e10, 1.0}, {3215, YIELD_STRENGTH, 0, 1, 0.0001, 1e10, 1.0},
      {3215, PERCENT_ELONGATION, 0, 1, 0.0001, 1e10, 1.0},      {3215, TRUE_STRESS_TRUE_STRAIN, 0, 6, 0.001, 1e10, 1.0},
      {3215, TRUE_STRESS_TRUE_STRAIN, 1, 6, 1e-05, 1e10, 1.0},  {3215, FATIGUE_E_N_CURVE, 0, 0, -1, 0.002, 1.0},
      {3215, CREEP_STRENGTH, 0, 0, 0.1, 1e10, 1.0},             {3215, CREEP_STRENGTH, 4, 0, 5, 1e10, 1.0},
      {3215, CREEP_RATE, 0, 1, 1e10, 1e10, 1.0},                {3212, THERMAL_CONDUCTIVITY, 0, -1, 1e10, 1e10, 1e10}};
  for (const Extras& e : cases) s.expectExtras(e);
}

TEST(FeAlloysP046, CreepRatesKeepTheirMeasuredPoints) {
  const Steels& s = steelClass(46);
  const int points[] = {6, 6, 5};
  for (int o = 0; o < 3; ++o) {
    // The measured points belong to the orientation, next to the fitted curve, and are therefore
    // reached through orientation() and not through at().
    const Orientation* r = s.orientation(3215, CREEP_RATE, 0, o);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->hasRawData());
    EXPECT_EQ(points[o], r->getRawData().getNumDataPoints());
  }
  // A raw point is kept as text, creep rate first and stress second. The fitted curve starts at
  // the rounded rate 9.2e-11, just below this first point at 9.209263e-11.
  EXPECT_EQ("9.209263E-11 60.0", str(s.orientation(3215, CREEP_RATE, 0, 1)->getRawData().getDataPoints()[0]));
  EXPECT_DOUBLE_EQ(9.2e-11, s.at(3215, CREEP_RATE, 0, 1).getTemperature(0));
  EXPECT_DOUBLE_EQ(4.95e-06, s.at(3215, CREEP_RATE, 0, 2).getTemperature(1));
  EXPECT_EQ("hot forged at $$1100C$$, water quenched", s.phaseLabel(3215, CREEP_RATE, 0));
}

TEST(FeAlloysP046, VersionHistories) {
  // 3 liquid emissivities 976; HR3C's polished emissivity and Alloy 709's
  // 16 isochronous, 5 creep-strength and 3 creep-rate sets 994.
  steelClass(46).expectVersionCounts(105, {{"976", 3}, {"994", 25}});
}

TEST(FeAlloysP046, CreepLabelsAndNotesAreBuiltFromTheCatalogue) {
  const Steels& s = steelClass(46);
  EXPECT_EQ("0.3% plastic strain", s.phaseLabel(3215, CREEP_STRENGTH, 1));
  // The texts are compared as stored, with their markers: $$ around temperatures, LL around
  // lengths and SS around stresses. A label without the markers is a different string and fails.
  EXPECT_EQ("tested at $$750C$$, total strain, hot forged at $$1100C$$, water quenched", s.phaseLabel(3215, ISOCHRONOUS_CREEP, 0));
  EXPECT_EQ("tested at $$750C$$, R = -1, axial, total strain amplitude", s.orientationLabel(3215, FATIGUE_E_N_CURVE, 0, 0));
  EXPECT_EQ("plastic strain, elastic strain is not included, LL(25 mm)LL thick disk, hot forged at $$1100C$$, water quenched",
            str(s.at(3215, CREEP_STRENGTH, 2, 0).note));
  EXPECT_EQ("hot-forged plate, annealed at $$1100C$$ for 2 h, rapid cooling", s.phaseLabel(3215, TRUE_STRESS_TRUE_STRAIN, 1));
}

// ---- zDefineFeAlloysP047: austenitic, duplex and cast martensitic ----

// Each resistivity loop stores one curve or value twice: the same texts,
// reference and version; the conductivity note adds the reciprocal remark.
TEST(FeAlloysP047, ResistivityLoopsStoreOneCurveTwice) {
  const Steels& s = steelClass(47);
  // One row for each record whose resistivity and conductivity come from one source. The flag
  // single tells whether that source is one value or a curve over temperature, and expectTwin() is
  // given the note the pair starts from.
  const struct {
    long uid;
    const char* note;
    bool single;
  } cases[] = {{1854, "", true}, {3107, "", true}, {1204, "", false}, {9632, "approximate values", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.uid);
    const BlockOfData& rho = s.at(c.uid, ELECTRICAL_RESISTIVITY, 0);
    expectTwin(rho, s.at(c.uid, ELECTRICAL_CONDUCTIVITY, 0), c.note);
    EXPECT_EQ(c.single, rho.isSinglePointData());
  }
  EXPECT_DOUBLE_EQ(1.026e-6, valueAt(s.at(1854, ELECTRICAL_RESISTIVITY, 0), ELECTRICAL_RESISTIVITY, 293.15));
  // The conductivity is the reciprocal of the resistivity, so the expected number is written as 1
  // / 8.5e-7, about 1.1765e6.
  EXPECT_DOUBLE_EQ(1.0 / 8.5e-7, valueAt(s.at(3107, ELECTRICAL_CONDUCTIVITY, 0), ELECTRICAL_CONDUCTIVITY, 293.15));
  EXPECT_DOUBLE_EQ(1073.16, s.at(9632, ELECTRICAL_CONDUCTIVITY, 0).getTemperature(1));
}

TEST(FeAlloysP047, SingleValuesAndTheJouleConversion) {
  const Steels& s = steelClass(47);
  int singles = 0;
  // Adds a boolean for each set, so the sum is the number of single values. It must agree with the
  // 12 that the records table gives for class 47.
  s.forEachSet([&](const Material&, int, int, int, const BlockOfData& d) { singles += d.isSinglePointData(); });
  EXPECT_EQ(12, singles);
  // Specific heat is stored in calories, while this value was given in joules: 0.419 / 4.184 =
  // 0.10014.
  EXPECT_NEAR(0.419 / 4.184, valueAt(s.at(1854, SPECIFIC_HEAT, 0), SPECIFIC_HEAT, 293.15), 1e-9);
  EXPECT_EQ("calculated from the thermal conductivity, specific heat, and density", str(s.at(1854, THERMAL_DIFFUSIVITY, 0).note));
  EXPECT_EQ("calculated from E and v, errors may be large", str(s.at(1204, SHEAR_MODULUS, 0).note));
  EXPECT_DOUBLE_EQ(200, valueAt(s.at(3107, ELASTIC_MODULUS, 0), ELASTIC_MODULUS, 293.15));
}

TEST(FeAlloysP047, TemperaturesInFahrenheitAndCelsiusAreConverted) {
  const Steels& s = steelClass(47);
  // Fahrenheit temperatures are written out as formulas to keep the source value visible. 1350F is
  // (1350 - 32) / 1.8 + 273.15 = 1005.37 K and 800F is 699.82 K. Orientation 5 of record 9632 is
  // the master curve and has no test temperature.
  const ReferenceTemperature cases[] = {
      {3107, STRESS_RUPTURE, 0, 0, (1350 - 32) / 1.8 + 273.15}, {9632, STRESS_RUPTURE, 0, 0, (800 - 32) / 1.8 + 273.15},
      {9632, STRESS_RUPTURE, 0, 4, (1000 - 32) / 1.8 + 273.15}, {9632, STRESS_RUPTURE, 0, 5, 0},
      {1204, COMP_TRUE_STRESS_STRAIN, 0, 0, 1073.15},           {1204, COMP_TRUE_STRESS_STRAIN, 0, 3, 1373.15},
      {9632, FATIGUE_S_N_CURVE, 0, 0, 293.15},                  {9632, FATIGUE_S_N_CURVE, 1, 3, 293.15},
      {8963, DL_L, 0, -1, 293},                                 {1204, MTE, 0, -1, 293},
      {9632, CTE, 0, -1, 0}};
  for (const ReferenceTemperature& c : cases) s.expectReferenceTemperature(c);
}

TEST(FeAlloysP047, FatigueCurvesWithAMeanStressCarryNoRatio) {
  const Steels& s = steelClass(47);
  // Orientation 0 of both phases is fully reversed and has the stress ratio -1. At a fixed mean
  // stress the ratio changes along the curve: with a mean of -200 MPa, an amplitude of 400 gives
  // -600 / 200 = -3 and an amplitude of 300 gives -500 / 100 = -5. No single ratio describes such
  // a curve, so the first place holds 1e10.
  const Extras cases[] = {{9632, FATIGUE_S_N_CURVE, 0, 0, -1, 1e10, 1.0}, {9632, FATIGUE_S_N_CURVE, 1, 0, -1, 1e10, 1.0},
                          {9632, FATIGUE_S_N_CURVE, 1, 1, 1e10, 1e10, 1.0}, {9632, FATIGUE_S_N_CURVE, 1, 3, 1e10, 1e10, 1.0},
                          {1204, COMP_TRUE_STRESS_STRAIN, 0, 2, 1.0, 1e10, 1.0}};
  for (const Extras& e : cases) s.expectExtras(e);
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = s.at(9632, FATIGUE_S_N_CURVE, 1, o);
    EXPECT_EQ(2, d.getNumOfEqu());
    // Breakpoint 2 is the upper end of a curve of two segments; the four curves measured in air
    // all run to 1e8 cycles.
    EXPECT_EQ(1e8, d.getTemperature(2));
  }
  EXPECT_EQ("tested in water, at room temperature: UTS = SS(849.00 MPa)SS, YS = SS(765.00 MPa)SS, 31% elongation, 60% reduction in area, "
            "hardness HV0.5 = 269, impact energy = 155 J, rotating beam, samples machined to ASTM E606, stress amplitude",
            str(s.at(9632, FATIGUE_S_N_CURVE, 0, 0).note));
  EXPECT_EQ("tested at $$20C$$, axial, SS(-200 MPa)SS mean stress, stress amplitude", s.orientationLabel(9632, FATIGUE_S_N_CURVE, 1, 2));
}

// One record carries several phase-0 labels, one per property's data.
TEST(FeAlloysP047, PhaseLabelsBelongToEachPropertysData) {
  const Steels& s = steelClass(47);
  EXPECT_EQ("solid", s.phaseLabel(3107, ELASTIC_MODULUS, 0));
  EXPECT_EQ("solution annealed & quenched", s.phaseLabel(3107, ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ("annealed", s.phaseLabel(3107, STRESS_RUPTURE, 0));
  EXPECT_EQ("solid", s.phaseLabel(9632, ULTIMATE_TENSILE_STRENGTH, 0));
  // The same condition can stand at two levels. The tensile data call the phase "solid" and name
  // the heat treatment on the orientation, whereas the rupture data name it on the phase. A lookup
  // by label has to consider both.
  EXPECT_EQ("hardened & tempered", s.orientationLabel(9632, YIELD_STRENGTH, 0, 0));
  EXPECT_EQ("hardened & tempered", s.phaseLabel(9632, STRESS_RUPTURE, 0));
  EXPECT_EQ("tested in water", s.phaseLabel(9632, FATIGUE_S_N_CURVE, 0));
  EXPECT_EQ("tested in air", s.phaseLabel(9632, FATIGUE_S_N_CURVE, 1));
  // The enclosing temperatures come from the Fahrenheit tests above: 800F is 699.82 K, rounded
  // down to 699, and 1000F is 810.93 K, rounded up to 811.
  ElementTest::expectLmp(s.find(9632, STRESS_RUPTURE, 0, 5), s.orientation(9632, STRESS_RUPTURE, 0, 5), {24.5, 699, 811, 5});
  // the duplex mean coefficient ends in a constant; its dL/L and CTE span the range in one segment
  EXPECT_EQ(2, s.at(1204, MTE, 0).getNumOfEqu());
  EXPECT_EQ(1, s.at(1204, DL_L, 0).getNumOfEqu());
  EXPECT_DOUBLE_EQ(1.35e-5, valueAt(s.at(1204, MTE, 0), MTE, 550));
  EXPECT_EQ(0.0, s.at(1204, COMP_TRUE_STRESS_STRAIN, 0, 1).getTemperature(0));
  EXPECT_EQ(0.78, s.at(1204, COMP_TRUE_STRESS_STRAIN, 0, 1).getTemperature(1));
}

TEST(FeAlloysP047, VersionHistories) { steelClass(47).expectVersionCounts(71, {}); }

// ---- zDefineFeAlloysP048: the cast 12Cr and copper-bearing stainless steels ----

// Expects every data set of record a to be stored alike in record b at the
// same place, note and reference included.
void expectSameSets(const Steels& s, long a, long b, int count) {
  int compared = 0;
  // Walks the sets of record a, with p, q and r as property, phase and orientation, and looks each
  // one up in b. A set that b has in addition is not noticed here; the counts in the records table
  // cover that.
  DataTest::forEachDataSet(s.byId(a), [&](int p, int q, int r, const BlockOfData& d) {
    const BlockOfData* o = s.find(b, p, q, r);
    // A failed ASSERT leaves the lambda and not the test, so the remaining sets are still
    // compared. The missing one then also shows in the final count.
    ASSERT_TRUE(o) << b << " lacks " << p << "|" << q << "|" << r;
    // Single values have to exist in both records but may differ, so they are neither compared nor
    // counted.
    if (d.isSinglePointData()) return;
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << r);
    expectSameCurve(d, *o);
    EXPECT_EQ(str(d.note), str(o->note));
    EXPECT_EQ(str(d.getComposition()), str(o->getComposition()));
    EXPECT_EQ(str(d.getAddEditHistoryVersionStr()), str(o->getAddEditHistoryVersionStr()));
    ++compared;
  });
  // Ensures that the walk met the expected number of curves. Without it, a record with no data
  // sets would pass.
  EXPECT_EQ(count, compared);
}

TEST(FeAlloysP048, TheTwoCopperBearingCastingsShareEveryCurve) {
  const Steels& s = steelClass(48);
  // 21 is the number of curves that both records have in the records table; their 3 single values
  // each are checked one by one below.
  expectSameSets(s, 9635, 9636, 21);
  // only the shear and bulk values (and their references) tell them apart
  EXPECT_DOUBLE_EQ(77.4, valueAt(s.at(9635, SHEAR_MODULUS, 1), SHEAR_MODULUS, 293.15));
  // The first casting has the rounded 77.4 and this one 77.43240157, so the tolerance of 1e-6 is
  // narrow enough to tell the two apart.
  EXPECT_NEAR(77.43240157, valueAt(s.at(9636, SHEAR_MODULUS, 1), SHEAR_MODULUS, 293.15), 1e-6);  // stored with 8 decimals
  EXPECT_NEAR(142.5205072, valueAt(s.at(9636, BULK_MODULUS, 1), BULK_MODULUS, 293.15), 1e-6);
  EXPECT_NE(str(s.at(9635, BULK_MODULUS, 1).getReference()), str(s.at(9636, BULK_MODULUS, 1).getReference()));
  EXPECT_EQ(str(s.at(9635, POISSONS_RATIO, 1).getReference()), str(s.at(9636, POISSONS_RATIO, 1).getReference()));
  EXPECT_EQ("", str(s.at(9636, POISSONS_RATIO, 1).note));
  EXPECT_EQ("in tension", s.orientationLabel(9635, ELASTIC_MODULUS, 1, 0));
  EXPECT_EQ("in compression", s.orientationLabel(9636, ELASTIC_MODULUS, 1, 1));
  EXPECT_EQ("overaged", s.phaseLabel(9636, ELASTIC_MODULUS, 0));
  EXPECT_EQ("wrought", s.orientationLabel(9635, SPECIFIC_HEAT, 0, 1));
}

TEST(FeAlloysP048, CA15AndCA40ShareTheirPhysicalSetsAndResistivity) {
  const Steels& s = steelClass(48);
  // Seven properties that CA15 and CA40 have in common, compared between the two records. The
  // pairing of resistivity and conductivity within one record is a separate matter, checked after
  // the loop.
  for (int p : {DL_L, MTE, CTE, DENSITY, THERMAL_CONDUCTIVITY, ELECTRICAL_RESISTIVITY, ELECTRICAL_CONDUCTIVITY}) {
    SCOPED_TRACE(p);
    expectSameCurve(s.at(9633, p, 0), s.at(9634, p, 0));
    EXPECT_EQ(str(s.at(9633, p, 0).note), str(s.at(9634, p, 0).note));
  }
  expectTwin(s.at(9633, ELECTRICAL_RESISTIVITY, 0), s.at(9633, ELECTRICAL_CONDUCTIVITY, 0), "approximate values");
  const BlockOfData& sigma = s.at(9634, ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_NEAR(1.787e6, valueAt(sigma, ELECTRICAL_CONDUCTIVITY, 293), 0.001e6);
  EXPECT_NEAR(2.177e5, valueAt(sigma, ELECTRICAL_CONDUCTIVITY, 1073.16), 0.001e5);
  // the liquid emissivities start between solidus and liquidus, each with its own batch
  for (long uid : {9633L, 9634L}) {
    const BlockOfData& e = s.at(uid, NORMAL_TOTAL_EMISSIVITY, 1);
    // The records table puts solidus and liquidus of both castings at 1753.15 and 1803.15, so 1783
    // lies between them.
    EXPECT_EQ(1783, e.getTemperature(0));
    EXPECT_EQ("976", str(e.getAddEditHistoryVersionStr()));
  }
  EXPECT_NE(str(s.at(9633, NORMAL_TOTAL_EMISSIVITY, 1).getComposition()), str(s.at(9634, NORMAL_TOTAL_EMISSIVITY, 1).getComposition()));
  // 85 is the class's 79 curves plus 6 single values. The total has to follow whenever a data set
  // is added to or removed from the class.
  steelClass(48).expectVersionCounts(85, {{"976", 2}});
}

TEST(FeAlloysP048, HeatTreatedCA15KeepsItsTemperingOrientations) {
  const Steels& s = steelClass(48);
  const char* labels[] = {"tempered at $$600F$$", "tempered at $$1100F$$", "tempered at $$1200F$$", "tempered at $$1450F$$"};
  for (int o = 0; o < 4; ++o) {
    EXPECT_EQ(labels[o], s.orientationLabel(9633, ULTIMATE_TENSILE_STRENGTH, 0, o));
    EXPECT_EQ(labels[o], s.orientationLabel(9633, YIELD_STRENGTH, 0, o));
    // Elongation exists for the temper at 1200F alone. Comparing the two booleans demands the set
    // at orientation 2 and demands that it be absent at 0, 1 and 3.
    EXPECT_EQ(o == 2, s.find(9633, PERCENT_ELONGATION, 0, o) != nullptr);
  }
  EXPECT_EQ(3, s.at(9633, PERCENT_ELONGATION, 0, 2).getNumOfEqu());
  EXPECT_EQ(4, s.at(9633, SPECIFIC_HEAT, 0).getNumOfEqu());
  EXPECT_EQ(20, s.at(9633, ELASTIC_MODULUS, 0).getTemperature(0));
}

// ---- zDefineFeAlloysP049: the cast stainless steels CB30 to CF3 ----

TEST(FeAlloysP049, RoomTemperatureValuesAndTheirResistivityPairs) {
  const Steels& s = steelClass(49);
  EXPECT_EQ(4, countSets(s.byId(9640)).singles);
  EXPECT_EQ(2, countSets(s.byId(9641)).singles);
  expectTwin(s.at(9640, ELECTRICAL_RESISTIVITY, 0), s.at(9640, ELECTRICAL_CONDUCTIVITY, 0), "");
  expectTwin(s.at(9641, ELECTRICAL_RESISTIVITY, 0), s.at(9641, ELECTRICAL_CONDUCTIVITY, 0), "");
  // Expected values are reciprocals again: 1 / 8.5e-7 is 1.1765e6, and 1 / 7.62e-7 in the next
  // line is 1.3123e6. The tolerance of 100 covers the rounding to five digits.
  EXPECT_NEAR(1.1765e6, valueAt(s.at(9640, ELECTRICAL_CONDUCTIVITY, 0), ELECTRICAL_CONDUCTIVITY, 293.15), 100);
  EXPECT_NEAR(1.3123e6, valueAt(s.at(9641, ELECTRICAL_CONDUCTIVITY, 0), ELECTRICAL_CONDUCTIVITY, 293.15), 100);
  EXPECT_EQ("", str(s.at(9640, SPECIFIC_HEAT, 0).note));
  EXPECT_EQ("", str(s.at(9639, MTE, 0).note));
  EXPECT_EQ("calculated from the mean coefficient of thermal expansion", str(s.at(9639, DL_L, 0).note));
  EXPECT_EQ("limited data, calculated from the mean coefficient of thermal expansion", str(s.at(9640, CTE, 0).note));
}

TEST(FeAlloysP049, CF3TensileDataOfOneCastingAsCastAndAged) {
  const Steels& s = steelClass(49);
  // The composition of one set serves as the reference for the fifteen sets below, five phases
  // with three properties each. It must not be empty, or sets without a composition would agree
  // with each other and pass.
  const std::string batch = str(s.at(9641, ULTIMATE_TENSILE_STRENGTH, 0).getComposition());
  EXPECT_FALSE(batch.empty());
  for (int phase = 0; phase < 5; ++phase)
    for (int p : {ULTIMATE_TENSILE_STRENGTH, YIELD_STRENGTH, PERCENT_ELONGATION}) {
      SCOPED_TRACE(testing::Message() << "phase " << phase << " property " << p);
      const BlockOfData& d = s.at(9641, p, phase);
      EXPECT_EQ(batch, str(d.getComposition()));
      expectExtras(d, 0.0011, 1e10, 1e10);
      // The as-cast state, phase 0, was fitted from 173 on, the four aged states from 293 on.
      // Asking for an aged state below 293 leaves its range.
      EXPECT_EQ(phase == 0 ? 173.0 : 293.0, d.getTemperature(0));
      // The remark on scatter belongs to the elongation and must not appear in the strength notes,
      // which is why the expectation depends on p.
      EXPECT_EQ(p == PERCENT_ELONGATION, str(d.note).find("significant scatter") != std::string::npos);
    }
  const BlockOfData& aged330 = s.at(9641, YIELD_STRENGTH, 2);
  EXPECT_EQ(2, aged330.getNumOfEqu());
  EXPECT_DOUBLE_EQ(140.22, valueAt(aged330, YIELD_STRENGTH, 650));
  EXPECT_EQ("cast, aged at $$360C$$ for 1500 h", s.phaseLabel(9641, PERCENT_ELONGATION, 3));
  EXPECT_NE(std::string::npos, str(s.at(9641, YIELD_STRENGTH, 4).note).find("aged at $$400C$$ for 1500 h"));
}

TEST(FeAlloysP049, SolidAndLiquidEmissivitiesAndTheMelt) {
  const Steels& s = steelClass(49);
  for (long uid : {9638L, 9641L}) {
    EXPECT_EQ("liquid", s.phaseLabel(uid, NORMAL_TOTAL_EMISSIVITY, 1));
    EXPECT_EQ("solid", s.phaseLabel(uid, NORMAL_TOTAL_EMISSIVITY, 0));
  }
  EXPECT_EQ("surface finish #8", s.orientationLabel(9638, NORMAL_TOTAL_EMISSIVITY, 0, 1));
  EXPECT_EQ("surface finish #1", s.orientationLabel(9638, NORMAL_TOTAL_EMISSIVITY, 0, 0));
  EXPECT_EQ("oxidized", s.orientationLabel(9641, HEMI_TOTAL_EMISSIVITY, 0, 1));
  EXPECT_EQ("bal. Fe, 17.98 Cr, 0.056 C, 9.01 Ni, 0.48 Mn, 0.38 Si, 0.016 P, 0.019 S (wt %)",
            str(s.at(9641, NORMAL_TOTAL_EMISSIVITY, 1).getComposition()));
  const BlockOfData& mu = s.at(9641, VISCOSITY, 1);
  EXPECT_EQ(9, (int)mu.getEquationType());
  // The two limits, 1700 and 2300, are the temperature range of the viscosity of the melt, covered
  // by one equation.
  EXPECT_EQ(1700, mu.getTemperature(0));
  EXPECT_EQ(2300, mu.getTemperature(1));
  EXPECT_EQ(6, s.at(9641, SPECIFIC_HEAT, 0).getNumOfEqu());
  // Histories are counted by their whole text: a set with "948 976" has an entry of its own and
  // does not add to the three under "976". The entries make 11 of the 68 sets.
  steelClass(49).expectVersionCounts(68, {{"974", 6}, {"976", 3}, {"948 976", 1}, {"994", 1}});
}

// ---- zDefineFeAlloysP050: the cast austenitic steels CF3M and CF8 ----

TEST(FeAlloysP050, TheTwoCastingsShareTheirPhysicalAndElasticSets) {
  const Steels& s = steelClass(50);
  // Nine properties at phase 0 that both castings share, compared curve by curve together with
  // their notes.
  for (int p : {DL_L, MTE, CTE, DENSITY, THERMAL_CONDUCTIVITY, ELASTIC_MODULUS, SHEAR_MODULUS, POISSONS_RATIO, BULK_MODULUS}) {
    SCOPED_TRACE(p);
    expectSameCurve(s.at(9642, p, 0), s.at(9643, p, 0));
    EXPECT_EQ(str(s.at(9642, p, 0).note), str(s.at(9643, p, 0).note));
  }
  // The upper limits of these neighbouring elastic sets differ, 300 for the bulk modulus and 295
  // for the shear modulus, so a limit copied from one to the other would be caught.
  EXPECT_EQ(300, s.at(9643, BULK_MODULUS, 0).getTemperature(1));
  EXPECT_EQ(295, s.at(9643, SHEAR_MODULUS, 0).getTemperature(1));
}

TEST(FeAlloysP050, SingleValuesIdentifiersAndTheResistivityPairs) {
  const Steels& s = steelClass(50);
  const struct {
    long uid;
    int property;
    // A single value is stored as the text of its equation, with eight decimals. For the
    // conductivity this text is the resistivity, 7.62E-07; the reciprocal is formed when the set
    // is evaluated.
    const char* text;
  } singles[] = {{9642, SPECIFIC_HEAT, "1.20000000E-01"}, {9642, THERMAL_DIFFUSIVITY, "3.85303100E-02"},
                 {9642, ELECTRICAL_RESISTIVITY, "8.20000000E-07"}, {9643, ELECTRICAL_CONDUCTIVITY, "7.62000000E-07"}};
  for (const auto& c : singles) {
    const BlockOfData& d = s.at(c.uid, c.property, 0);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ(c.text, str(d.getEquation(0)));
    EXPECT_EQ("974", str(d.getAddEditHistoryVersionStr()));
  }
  expectTwin(s.at(9642, ELECTRICAL_RESISTIVITY, 0), s.at(9642, ELECTRICAL_CONDUCTIVITY, 0), "");
  // The stored 8.2E-07 gives 1 / 8.2e-7 = 1.2195e6, here asked for at 500.
  EXPECT_NEAR(1.2195e6, valueAt(s.at(9642, ELECTRICAL_CONDUCTIVITY, 0), ELECTRICAL_CONDUCTIVITY, 500), 100);
  // The identifier consists of record, property id, phase and orientation, joined by bars. The -1
  // at the end marks a set that hangs on the phase and not on an orientation, as in at(9642,
  // SPECIFIC_HEAT, 0).
  EXPECT_EQ("9642|9|0|-1", str(s.at(9642, SPECIFIC_HEAT, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("9642|28|0|2", str(s.at(9642, NORMAL_TOTAL_EMISSIVITY, 0, 2).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("9643|22|0|3", str(s.at(9643, STRESS_RUPTURE, 0, 3).getDatasetUniqueIdentifierStr()));
}

TEST(FeAlloysP050, CF8LabelsRuptureAndMeltData) {
  const Steels& s = steelClass(50);
  EXPECT_EQ("entire range", s.phaseLabel(9643, VAPOR_PRESSURE, 0));
  EXPECT_EQ(3, s.at(9643, VAPOR_PRESSURE, 0).getNumOfEqu());
  EXPECT_EQ(8, (int)s.at(9643, VAPOR_PRESSURE, 0).getEquationType());
  EXPECT_EQ("annealed", s.phaseLabel(9643, STRESS_RUPTURE, 0));
  EXPECT_EQ("2 h at $$2050F$$ & water quenched", s.phaseLabel(9643, ULTIMATE_TENSILE_STRENGTH, 5));
  // Phase 5, the water-quenched state, belongs to CF8 alone; CF3M must not have inherited it along
  // with the shared sets.
  EXPECT_EQ(nullptr, s.find(9642, ULTIMATE_TENSILE_STRENGTH, 5));
  const char* hemi[] = {"polished", "oxidized", "grit blasted black oxidized"};
  for (int o = 0; o < 3; ++o) EXPECT_EQ(hemi[o], s.orientationLabel(9643, HEMI_TOTAL_EMISSIVITY, 0, o));
  EXPECT_EQ(nullptr, s.find(9643, SURFACE_TENSION, 1));  // orientations only
  for (int o = 0; o < 5; ++o) {
    const BlockOfData& d = s.at(9643, SURFACE_TENSION, 1, o);
    EXPECT_NE(std::string::npos, str(d.note).find("for an inert atmosphere"));
    // The first three surface-tension curves name the composition they were measured on and the
    // last two do not. The comparison demands both.
    EXPECT_EQ(o < 3, !str(d.getComposition()).empty()) << o;
  }
  const ReferenceTemperature temperatures[] = {{9643, STRESS_RUPTURE, 0, 0, (1000 - 32) / 1.8 + 273.15},
                                               {9643, STRESS_RUPTURE, 0, 2, 1033.15}, {9643, STRESS_RUPTURE, 0, 3, 0}};
  for (const ReferenceTemperature& t : temperatures) s.expectReferenceTemperature(t);
  // The range follows from the test temperatures above: 1000F is 810.93 K, rounded down to 810,
  // and 1033.15 is rounded up to 1034.
  ElementTest::expectLmp(s.find(9643, STRESS_RUPTURE, 0, 3), s.orientation(9643, STRESS_RUPTURE, 0, 3), {19, 810, 1034, 5});
  for (long uid : {9642L, 9643L})
    for (int phase = 0; phase < 5; ++phase) {
      // Both castings follow the pattern of CF3 in class 49: the first phase starts at 173, the
      // others at 293. Each of the ten elongation curves ends at 673.16.
      const BlockOfData& d = s.at(uid, PERCENT_ELONGATION, phase);
      expectExtras(d, 0.0011, 1e10, 1e10);
      EXPECT_EQ(phase ? 293.0 : 173.0, d.getTemperature(0));
      EXPECT_EQ(673.16, d.getTemperature(1));
    }
  // The tensile sets of the two castings have the same layout but come from different batches, so
  // their compositions must differ.
  EXPECT_NE(str(s.at(9642, YIELD_STRENGTH, 3).getComposition()), str(s.at(9643, YIELD_STRENGTH, 3).getComposition()));
  EXPECT_NE(std::string::npos, str(s.at(9643, YIELD_STRENGTH, 0).note).find("5.5 vol % delta-ferrite"));
  steelClass(50).expectVersionCounts(79, {{"974", 6}, {"976", 3}, {"994", 1}, {"948 976", 1}, {"948 990", 1}});
}

// ---- zDefineFeAlloysP051: the cast austenitic steels CF8C, CF8M and CF12M ----

TEST(FeAlloysP051, CF12MCarriesTheCF8MSetsButItsOwnDiffusivityFit) {
  const Steels& s = steelClass(51);
  int compared = 0;
  DataTest::forEachDataSet(s.byId(9646), [&](int p, int q, int r, const BlockOfData& d) {
    // Using at() with the place of the CF12M set requires CF8M to have a set at exactly that
    // property, phase and orientation.
    const BlockOfData& o = s.at(9645, p, q, r);
    // The diffusivity is the exception: the equations differ, yet their values must agree within
    // 0.02% at four temperatures. The return ends the work on this one set, which is therefore not
    // counted.
    if (p == THERMAL_DIFFUSIVITY) {
      EXPECT_NE(str(d.getEquation(0)), str(o.getEquation(0)));
      for (double T : {293.0, 450.0, 600.0, 811.0})
        EXPECT_NEAR(valueAt(o, p, T), valueAt(d, p, T), 2e-4 * valueAt(o, p, T)) << T;
      return;
    }
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << r);
    expectSameCurve(d, o);
    EXPECT_EQ(str(d.note), str(o.note));
    ++compared;
  });
  // CF12M has 15 curves and 2 single values, 17 sets; without the diffusivity, 16 are compared.
  EXPECT_EQ(16, compared);
  EXPECT_EQ(nullptr, s.find(9646, ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ(nullptr, s.find(9646, STRESS_RUPTURE, 0, 0));
  expectTwin(s.at(9644, ELECTRICAL_RESISTIVITY, 0), s.at(9644, ELECTRICAL_CONDUCTIVITY, 0), "");
  EXPECT_NEAR(1.4085e6, valueAt(s.at(9644, ELECTRICAL_CONDUCTIVITY, 0), ELECTRICAL_CONDUCTIVITY, 293.15), 100);
  EXPECT_EQ(300, s.at(9645, BULK_MODULUS, 0).getTemperature(1));
  EXPECT_EQ(295, s.at(9645, POISSONS_RATIO, 0).getTemperature(1));
  // the emittances that say "same data as for 316L" are CF3M's own sets
  const Steels& cf3m = steelClass(50);
  for (int o = 0; o < 3; ++o) expectSameCurve(cf3m.at(9642, NORMAL_TOTAL_EMISSIVITY, 0, o), s.at(9645, NORMAL_TOTAL_EMISSIVITY, 0, o));
  // The shared set sits at another place in CF8C: orientation 1 of CF3M is orientation 0 there.
  expectSameCurve(cf3m.at(9642, NORMAL_TOTAL_EMISSIVITY, 0, 1), s.at(9644, NORMAL_TOTAL_EMISSIVITY, 0, 0));
}

TEST(FeAlloysP051, RuptureCurvesOfTheCastAndAnnealedStates) {
  const Steels& s = steelClass(51);
  // Together with the check for orientation 8 this fixes the number of as-cast rupture entries at
  // exactly eight, numbered 0 to 7, the last being the master curve.
  for (int o = 0; o < 8; ++o) EXPECT_TRUE(s.orientation(9644, STRESS_RUPTURE, 0, o)) << o;
  EXPECT_FALSE(s.orientation(9644, STRESS_RUPTURE, 0, 8));
  EXPECT_TRUE(s.orientation(9644, STRESS_RUPTURE, 1, 3));
  EXPECT_FALSE(s.orientation(9644, STRESS_RUPTURE, 1, 4));
  EXPECT_EQ("as-cast", s.phaseLabel(9644, STRESS_RUPTURE, 0));
  EXPECT_EQ("annealed", s.phaseLabel(9645, STRESS_RUPTURE, 0));
  ElementTest::expectLmp(s.find(9644, STRESS_RUPTURE, 0, 7), s.orientation(9644, STRESS_RUPTURE, 0, 7), {20, 823, 1124, 99999});
  ElementTest::expectLmp(s.find(9644, STRESS_RUPTURE, 1, 3), s.orientation(9644, STRESS_RUPTURE, 1, 3), {23.5, 810, 1034, 5});
  ElementTest::expectLmp(s.find(9645, STRESS_RUPTURE, 0, 3), s.orientation(9645, STRESS_RUPTURE, 0, 3), {25, 810, 1034, 5});
  const ReferenceTemperature cases[] = {{9644, STRESS_RUPTURE, 0, 0, 823.15}, {9644, STRESS_RUPTURE, 0, 6, 1123.15},
                                        {9644, STRESS_RUPTURE, 1, 0, (1000 - 32) / 1.8 + 273.15}, {9645, STRESS_RUPTURE, 0, 1, (1200 - 32) / 1.8 + 273.15},
                                        {9644, STRESS_RUPTURE, 0, 7, 0}, {9645, STRESS_RUPTURE, 0, 3, 0}};
  for (const ReferenceTemperature& t : cases) s.expectReferenceTemperature(t);
  // The upper limit is a computed time, not a measured one. At 823.15 K, 5e11 h corresponds to the
  // parameter 823.15 * (20 + 11.70) / 1000 = 26.09. At 973.15 K the same parameter is reached
  // after about 6.5e6 h, so the colder the curve, the longer the times it spans.
  EXPECT_EQ(5e11, s.at(9644, STRESS_RUPTURE, 0, 0).getTemperature(1));
  EXPECT_EQ(1, s.at(9644, STRESS_RUPTURE, 0, 4).getTemperature(0));
  EXPECT_EQ(7, (int)s.at(9644, STRESS_RUPTURE, 0, 2).getEquationType());
  EXPECT_EQ(str(s.at(9644, STRESS_RUPTURE, 0, 3).getComposition()), str(s.at(9644, STRESS_RUPTURE, 0, 7).getComposition()));
  // the as-cast curves are the master curve at their temperature, as their note says
  const BlockOfData& master = s.at(9644, STRESS_RUPTURE, 0, 7);
  const BlockOfData& at700 = s.at(9644, STRESS_RUPTURE, 0, 3);
  for (double t : {100.0, 10000.0}) {
    // 973.15 is 700C in kelvin and 20 the constant of this master curve. 100 h gives 973.15 * 22 /
    // 1000 = 21.41, and 10000 h gives 23.36.
    double lmp = 973.15 * (20 + std::log10(t)) / 1000;
    // The allowed difference is 3% of the value on the master curve, as the curve at one
    // temperature is a fit of its own.
    EXPECT_NEAR(valueAt(master, STRESS_RUPTURE, lmp), valueAt(at700, STRESS_RUPTURE, t), 0.03 * valueAt(master, STRESS_RUPTURE, lmp)) << t;
  }
  EXPECT_EQ("water quenched from $$2050F$$", s.orientationLabel(9644, YIELD_STRENGTH, 0, 0));
  for (int phase = 0; phase < 6; ++phase) EXPECT_TRUE(s.find(9645, PERCENT_ELONGATION, phase)) << phase;
  expectExtras(s.at(9645, YIELD_STRENGTH, 3), 0.0011, 1e10, 1e10);
  steelClass(51).expectVersionCounts(87, {{"974", 6}, {"976", 3}});
}

// ---- zDefineFeAlloysP052: the cast stainless steels CF16F to CN7M ----

TEST(FeAlloysP052, RoomTemperatureValuesOnlyWhereTheirSourceGivesThem) {
  const Steels& s = steelClass(52);
  // CG8M has no single values at all, so it has no resistivity either. That is why it is left out
  // of the list of pairs below.
  EXPECT_EQ(0, countSets(s.byId(9649)).singles);
  EXPECT_EQ(nullptr, s.find(9649, ELECTRICAL_RESISTIVITY, 0));
  const BlockOfData& k = s.at(9652, THERMAL_CONDUCTIVITY, 0);
  EXPECT_TRUE(k.isSinglePointData());
  EXPECT_DOUBLE_EQ(0.21, valueAt(k, THERMAL_CONDUCTIVITY, 293.15));
  for (long uid : {9647L, 9648L, 9650L, 9651L, 9652L})
    expectTwin(s.at(uid, ELECTRICAL_RESISTIVITY, 0), s.at(uid, ELECTRICAL_CONDUCTIVITY, 0), "");
  // 1 / 7.2e-7 is about 1.389e6.
  EXPECT_NEAR(1.389e6, valueAt(s.at(9647, ELECTRICAL_CONDUCTIVITY, 0), ELECTRICAL_CONDUCTIVITY, 293.15), 1e3);
  EXPECT_EQ("9648|22|0|1", str(s.at(9648, STRESS_RUPTURE, 0, 1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("9648|22|0|3", str(s.at(9648, STRESS_RUPTURE, 0, 3).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("9647|28|1|-1", str(s.at(9647, NORMAL_TOTAL_EMISSIVITY, 1).getDatasetUniqueIdentifierStr()));
}

TEST(FeAlloysP052, CurvesWithTheirOwnShape) {
  const Steels& s = steelClass(52);
  EXPECT_EQ(0, s.at(9647, ELASTIC_MODULUS, 0).getTemperature(0));
  const BlockOfData& ys = s.at(9650, YIELD_STRENGTH, 0);
  EXPECT_EQ(3, ys.getNumOfEqu());
  EXPECT_DOUBLE_EQ(110.347896, valueAt(ys, YIELD_STRENGTH, 980));
  // The rupture entries of CH20 end at orientation 2, so there is no fourth entry and no master
  // curve at the place where CF20 and CK20 have theirs.
  EXPECT_FALSE(s.orientation(9650, STRESS_RUPTURE, 0, 3));
  ElementTest::expectLmp(s.find(9648, STRESS_RUPTURE, 0, 3), s.orientation(9648, STRESS_RUPTURE, 0, 3), {23.5, 810, 1034, 10});
  ElementTest::expectLmp(s.find(9651, STRESS_RUPTURE, 0, 3), s.orientation(9651, STRESS_RUPTURE, 0, 3), {14.5, 922, 1145, 15});
  // 1600F is (1600 - 32) / 1.8 + 273.15 = 1144.26 K.
  s.expectReferenceTemperature({9650, STRESS_RUPTURE, 0, 2, (1600 - 32) / 1.8 + 273.15});
  // Returns the last version of the history as a number. Of the histories counted at the end of
  // this test, "948 982" is the one that ends in 982.
  EXPECT_EQ(982, s.at(9651, SPECIFIC_HEAT, 0).getLastAddEditHistoryVersion());
  EXPECT_EQ(2, s.at(9651, THERMAL_DIFFUSIVITY, 0).getNumOfEqu());
  EXPECT_EQ("grit blasted & oxidized", s.orientationLabel(9651, HEMI_TOTAL_EMISSIVITY, 0, 2));
  EXPECT_EQ("water quenched from $$2000F$$", s.phaseLabel(9651, PERCENT_ELONGATION, 0));
  EXPECT_EQ(3, s.at(9651, PERCENT_ELONGATION, 0).getNumOfEqu());
  EXPECT_EQ(5, s.at(9649, SPECIFIC_HEAT, 0).getNumOfEqu());
  // the derived conductivities are k = 4.184 cp rho D of their record's own sets
  for (long uid : {9649L, 9651L})
    for (double T : {300.0, 550.0, 800.0}) {
      // The factor 4.184 turns the calories of the specific heat into joules. With 0.12 for the
      // specific heat, a density of 8 and a diffusivity of 0.0385, the conductivity is 4.184 *
      // 0.12 * 8 * 0.0385 = 0.155.
      double k = 4.184 * valueAt(s.at(uid, SPECIFIC_HEAT, 0), SPECIFIC_HEAT, T) * valueAt(s.at(uid, DENSITY, 0), DENSITY, T) *
                 valueAt(s.at(uid, THERMAL_DIFFUSIVITY, 0), THERMAL_DIFFUSIVITY, T);
      // The stored conductivity is a curve of its own, fitted separately from its three factors,
      // so the product may be off by 3%.
      EXPECT_NEAR(k, valueAt(s.at(uid, THERMAL_CONDUCTIVITY, 0), THERMAL_CONDUCTIVITY, T), 0.03 * k) << uid << " at " << T;
    }
  steelClass(52).expectVersionCounts(94, {{"974", 17}, {"976", 3}, {"994", 1}, {"948 982", 2}});
}

// ---- zDefineFeAlloysP053: HG10MnN, the plate and tool steels, HY-180 ----

TEST(FeAlloysP053, RuptureCurvesPhaseLabelsAndOrientationsWithinPhases) {
  const Steels& s = steelClass(53);
  for (int o = 0; o < 8; ++o) EXPECT_TRUE(s.orientation(9655, STRESS_RUPTURE, 0, o)) << o;
  ElementTest::expectLmp(s.find(9655, STRESS_RUPTURE, 0, 7), s.orientation(9655, STRESS_RUPTURE, 0, 7), {20, 823, 1124, 99999});
  EXPECT_EQ("as-cast", str(s.at(9655, STRESS_RUPTURE, 0, 7).note));
  EXPECT_EQ("as-cast", s.phaseLabel(9655, STRESS_RUPTURE, 0));
  EXPECT_EQ("solid", s.phaseLabel(9655, ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ("as-cast", s.orientationLabel(9655, YIELD_STRENGTH, 0, 0));
  // As with the as-cast curves of class 51, the coldest temperature reaches extremely long times,
  // here 1.8e13 h at 823.15 K, while the curve at orientation 6 starts at 1 h.
  EXPECT_EQ(1.8e13, s.at(9655, STRESS_RUPTURE, 0, 0).getTemperature(1));
  EXPECT_EQ(1, s.at(9655, STRESS_RUPTURE, 0, 6).getTemperature(0));
  const ReferenceTemperature temps[] = {{9655, STRESS_RUPTURE, 0, 0, 823.15}, {10196, TRUE_STRESS_TRUE_STRAIN, 0, 4, 173.15},
                                        {10200, COMP_TRUE_STRESS_STRAIN, 6, 1, 1173.15}, {1206, COMP_TRUE_STRESS_STRAIN, 1, 0, 293.15}};
  for (const ReferenceTemperature& t : temps) s.expectReferenceTemperature(t);
  // orientation indices count within each phase of the 45CrNiMoVA compression curves
  const int orientations[] = {1, 1, 3, 1, 3, 3, 2};
  for (int phase = 0; phase < 7; ++phase) {
    // Counts upwards until orientation() finds nothing. The count is therefore right only if the
    // orientations of a phase are numbered from 0 without gaps, which this check thereby also
    // requires.
    int n = 0;
    while (s.orientation(10200, COMP_TRUE_STRESS_STRAIN, phase, n)) ++n;
    EXPECT_EQ(orientations[phase], n) << phase;
  }
  EXPECT_EQ("tested at $$600C$$", s.orientationLabel(10200, COMP_TRUE_STRESS_STRAIN, 6, 0));
  // The strain rates of these flow curves reach from 0.0001 up to 8000. Hardox 400 at orientation
  // 2 has 1e10 in that place because its rate is not known, as its label below says.
  const Extras extras[] = {{10200, COMP_TRUE_STRESS_STRAIN, 0, 0, 0.0001, 1e10, 1.0}, {10200, COMP_TRUE_STRESS_STRAIN, 6, 1, 8000, 1e10, 1.0},
                           {10196, TRUE_STRESS_TRUE_STRAIN, 0, 2, 1e10, 1e10, 1.0}, {1206, TRUE_STRESS_TRUE_STRAIN, 1, 0, 0.004, 1e10, 1.0}};
  for (const Extras& e : extras) s.expectExtras(e);
  EXPECT_EQ("tested at $$-50C$$, unknown strain rate", s.orientationLabel(10196, TRUE_STRESS_TRUE_STRAIN, 0, 2));
  EXPECT_EQ("solution annealed & aged", s.phaseLabel(10196, ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ("tempered martensite-bainite", s.phaseLabel(10196, TRUE_STRESS_TRUE_STRAIN, 0));
}

TEST(FeAlloysP053, SingleValuesAndTheirPlaces) {
  const Steels& s = steelClass(53);
  // Densities that are estimates: they have to say so in their note and must not name a reference.
  const struct {
    long uid;
    double density;
  } estimated[] = {{10196, 7.86}, {10198, 7.86}, {10200, 7.8}, {1206, 7.76}};
  for (const auto& e : estimated) {
    const BlockOfData& d = s.at(e.uid, DENSITY, 0);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_DOUBLE_EQ(e.density, valueAt(d, DENSITY, 293.15));
    EXPECT_EQ("", str(d.getReference()));
    EXPECT_EQ("estimated value", str(d.note));
  }
  EXPECT_EQ("LL(2 inch to 4 inch)LL thick", s.orientationLabel(1206, YIELD_STRENGTH, 0, 1));
  EXPECT_EQ("FMS-1111 grade", s.phaseLabel(1206, PERCENT_ELONGATION, 0));
  EXPECT_DOUBLE_EQ(1255, valueAt(s.at(1206, YIELD_STRENGTH, 0, 1), YIELD_STRENGTH, 293.15));
  EXPECT_TRUE(s.at(1206, ELASTIC_MODULUS, 0).isSinglePointData());
  EXPECT_EQ("", str(s.at(1206, ELASTIC_MODULUS, 0).note));
  // the Toolox expansion: a constant mean coefficient, so the CTE is the same constant
  expectSameSegments(s.at(10199, MTE, 0), s.at(10199, CTE, 0));
  EXPECT_EQ("as-received", s.phaseLabel(10197, THERMAL_CONDUCTIVITY, 0));
  EXPECT_EQ(2, s.at(10197, YIELD_STRENGTH, 0).getNumOfEqu());
  // With two segments, breakpoint 2 is the upper limit of the curve.
  EXPECT_EQ(773.16, s.at(10197, YIELD_STRENGTH, 0).getTemperature(2));
  steelClass(53).expectVersionCounts(73, {});
}

// ---- zDefineFeAlloysP054: HY-TUF and Super HY-TUF ----

TEST(FeAlloysP054, SuperHyTufTakesTheHyTufModulusAndHasItsOwnFatigueCurve) {
  const Steels& s = steelClass(54);
  for (int o = 0; o < 2; ++o) {
    expectSameCurve(s.at(1207, ELASTIC_MODULUS, 0, o), s.at(8927, ELASTIC_MODULUS, 0, o));
    // The curve is taken over unchanged, but the note must tell where it comes from: it is the
    // HY-TUF note with ", data for HY-TUF" added.
    EXPECT_EQ(str(s.at(1207, ELASTIC_MODULUS, 0, o).note) + ", data for HY-TUF", str(s.at(8927, ELASTIC_MODULUS, 0, o).note));
  }
  EXPECT_EQ("in compression", s.orientationLabel(8927, ELASTIC_MODULUS, 0, 1));
  const BlockOfData& a = s.at(1207, FATIGUE_S_N_CURVE, 0, 0);
  const BlockOfData& b = s.at(8927, FATIGUE_S_N_CURVE, 0, 0);
  // The two fatigue curves are told apart by their shape, 2 segments against 1. The expected value
  // at 5e6 cycles and the end at 1e7 belong to the HY-TUF curve.
  EXPECT_EQ(2, a.getNumOfEqu());
  EXPECT_EQ(1, b.getNumOfEqu());
  EXPECT_DOUBLE_EQ(620.2175394, valueAt(a, FATIGUE_S_N_CURVE, 5e6));
  EXPECT_EQ(1e7, a.getTemperature(2));
  expectExtras(a, -1, 1e10, 1.0);
  EXPECT_DOUBLE_EQ(293.15, b.getRefTemperatureK());
  // The tensile properties of the samples are part of the Super HY-TUF note only, so one note must
  // lack the word and the other must have the full text.
  EXPECT_EQ(std::string::npos, str(a.note).find("elongation"));
  EXPECT_NE(std::string::npos, str(b.note).find("YS = SS(210.00 ksi)SS, 33% elongation, 8 samples"));
  EXPECT_EQ("tested at $$20C$$, R = -1, rotating beam, maximum stress", s.orientationLabel(1207, FATIGUE_S_N_CURVE, 0, 0));
  EXPECT_EQ("", str(s.at(8927, DENSITY, 0).getReference()));
  steelClass(54).expectVersionCounts(10, {});
}

// ---- zDefineFeAlloysP056: AMS 5700 and 19-9 DL ----

TEST(FeAlloysP056, TwoConditionsOf19_9DlAndTheTestedBatches) {
  const Steels& s = steelClass(56);
  for (int p : {ULTIMATE_TENSILE_STRENGTH, YIELD_STRENGTH}) {
    EXPECT_EQ("warm rolled", s.phaseLabel(1210, p, 0));
    EXPECT_EQ("stress relieved at $$1350F$$", s.orientationLabel(1210, p, 0, 0));
    // The warm-rolled state has its curve on orientation 0 and nothing on the phase itself, while
    // the annealed state, phase 1, has its curve directly on the phase. A caller that uses the
    // wrong form finds no set.
    EXPECT_EQ(nullptr, s.find(1210, p, 0));
    const BlockOfData& annealed = s.at(1210, p, 1);
    // The breakpoint with the number of segments as its index is the upper limit, whatever that
    // number is. This lets the same line serve tensile and yield strength, which in the rolled
    // state have 4 and 3 segments.
    EXPECT_EQ(1268.16, annealed.getTemperature(annealed.getNumOfEqu()));
    const BlockOfData& rolled = s.at(1210, p, 0, 0);
    EXPECT_EQ(1088.71, rolled.getTemperature(rolled.getNumOfEqu()));
  }
  EXPECT_EQ(4, s.at(1210, ULTIMATE_TENSILE_STRENGTH, 0, 0).getNumOfEqu());
  EXPECT_EQ(3, s.at(1210, YIELD_STRENGTH, 0, 0).getNumOfEqu());
  const BlockOfData& k = s.at(1209, THERMAL_CONDUCTIVITY, 0, 0);
  EXPECT_EQ(273, k.getTemperature(0));
  EXPECT_EQ("solution annealed", s.orientationLabel(1209, THERMAL_CONDUCTIVITY, 0, 0));
  EXPECT_FALSE(str(k.getComposition()).empty());
  EXPECT_FALSE(str(s.at(1209, SPECIFIC_HEAT, 0).getComposition()).empty());
  EXPECT_EQ("calculated from E and G, errors may be large, Carpenter Technology", str(s.at(1210, BULK_MODULUS, 0).note));
  EXPECT_EQ(std::string::npos, str(s.at(1210, ULTIMATE_TENSILE_STRENGTH, 1).getReference()).find("|||"));
  EXPECT_NE(std::string::npos, str(s.at(1210, ELASTIC_MODULUS, 0).getReference()).find("|||"));
  // Poisson's ratio and shear modulus are those E and the stored bulk modulus imply
  for (double T : {300.0, 700.0, 1050.0}) {
    // E and the bulk modulus B only enter as a ratio, so they must be in the same unit. For
    // example, E = 200 and B = 160 give (1 - 200 / 480) / 2 = 0.292 for Poisson's ratio.
    double E = valueAt(s.at(1210, ELASTIC_MODULUS, 0), ELASTIC_MODULUS, T), B = valueAt(s.at(1210, BULK_MODULUS, 0), BULK_MODULUS, T);
    EXPECT_NEAR((1 - E / (3 * B)) / 2, valueAt(s.at(1210, POISSONS_RATIO, 0), POISSONS_RATIO, T), 0.003) << T;
  }
  steelClass(56).expectVersionCounts(24, {});
}

// ---- zDefineFeAlloysP055: 300M ----

TEST(FeAlloysP055, FlowCurvesByTemperatureDirectionAndRate) {
  const Steels& s = steelClass(55);
  // The number of orientations expected in each of the six compression phases. The last three
  // phases have four each, which the comparison of the peaks below relies on.
  const int compressionOrientations[] = {8, 5, 5, 4, 4, 4};
  for (int phase = 0; phase < 6; ++phase) {
    int n = 0;
    while (s.orientation(1208, COMP_TRUE_STRESS_STRAIN, phase, n)) ++n;
    EXPECT_EQ(compressionOrientations[phase], n) << phase;
  }
  for (int o = 0; o < 8; ++o) EXPECT_TRUE(s.orientation(1208, TRUE_STRESS_TRUE_STRAIN, 0, o)) << o;
  EXPECT_EQ("1208|0|0|-1", str(s.at(1208, DL_L, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("1208|12|2|4", str(s.at(1208, COMP_TRUE_STRESS_STRAIN, 2, 4).getDatasetUniqueIdentifierStr()));
  // 250F is (250 - 32) / 1.8 + 273.15 = 394.26 K.
  EXPECT_DOUBLE_EQ((250 - 32) / 1.8 + 273.15, s.at(1208, TRUE_STRESS_TRUE_STRAIN, 0, 5).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(1413.15, s.at(1208, COMP_TRUE_STRESS_STRAIN, 2, 4).getRefTemperatureK());
  EXPECT_NE(std::string::npos, str(s.at(1208, TRUE_STRESS_TRUE_STRAIN, 0, 3).note).find("22% elongation, in LL(2 inch)LL"));
  EXPECT_NE(std::string::npos, str(s.at(1208, TRUE_STRESS_TRUE_STRAIN, 0, 2).note).find("at $$400F$$: UTS = SS(295.00 ksi)SS, YS = SS(209.00 ksi)SS, 21% elongation in"));
  EXPECT_NE(std::string::npos, str(s.at(1208, COMP_TRUE_STRESS_STRAIN, 1, 0).note).find("at 10;deg;C/s"));
  // Further examples of the first extra value: the hours of an isochronous curve (1000) and the
  // strain in percent of a creep strength (1.0). The third value is 1.0 except in the row for
  // phase 2 of the fatigue data, where it is 3.
  const Extras extras[] = {{1208, TRUE_STRESS_TRUE_STRAIN, 0, 7, 0.00167, 1e10, 1.0}, {1208, COMP_TRUE_STRESS_STRAIN, 0, 3, 8.3e-5, 1e10, 1.0},
                           {1208, COMP_TRUE_STRESS_STRAIN, 5, 3, 25, 1e10, 1.0}, {1208, FATIGUE_S_N, 2, 5, 0.1, 1e10, 3},
                           {1208, FATIGUE_S_N, 0, 6, 0.1, 1e10, 1.0}, {1208, FATIGUE_E_N_CURVE, 0, 0, -1, 1e10, 1.0},
                           {1208, CREEP_STRENGTH, 2, 0, 1.0, 1e10, 1.0}, {1208, ISOCHRONOUS_CREEP, 0, 3, 1000, 1e10, 1.0},
                           {1208, STRESS_RUPTURE, 0, 0, 1.0, 1e10, 1.0}};
  for (const Extras& e : extras) s.expectExtras(e);
  // the faster and colder, the stronger: the hot-working law orders the flow curves
  const auto peak = [&](int phase, int o) {
    double p = 0;
    const BlockOfData& d = s.at(1208, COMP_TRUE_STRESS_STRAIN, phase, o);
    // Samples the curve at 51 equally spaced strains, from 0 to its upper limit, and keeps the
    // highest stress. Sampling is needed because a flow curve can have its maximum inside the
    // range instead of at its end.
    for (int k = 0; k <= 50; ++k) p = std::max(p, valueAt(d, COMP_TRUE_STRESS_STRAIN, d.getTemperature(d.getNumOfEqu()) * k / 50));
    return p;
  };
  // Within phases 3 to 5 the peak stress must fall from each orientation to the next. The inner
  // loop stops at 2 because o + 1 may not go beyond 3, the last orientation of these phases.
  for (int phase = 3; phase <= 5; ++phase)
    for (int o = 0; o < 3; ++o) EXPECT_GT(peak(phase, o), peak(phase, o + 1)) << phase << " " << o;
  // Across the phases the order is the other way round: at orientation 0 the peak rises from phase
  // 3 over phase 4 to phase 5.
  EXPECT_GT(peak(5, 0), peak(4, 0));
  EXPECT_GT(peak(4, 0), peak(3, 0));
}

TEST(FeAlloysP055, FatigueCreepAndRuptureOfTheForgings) {
  const Steels& s = steelClass(55);
  // The number of fatigue curves in each of the four phases, 21 in all, again counted up to the
  // first missing orientation.
  const int orientations[] = {8, 3, 7, 3};
  for (int phase = 0; phase < 4; ++phase) {
    int n = 0;
    while (s.orientation(1208, FATIGUE_S_N, phase, n)) ++n;
    EXPECT_EQ(orientations[phase], n) << phase;
  }
  // Some of the fatigue curves name the composition of the tested batch and others do not; both
  // cases are fixed here so that a composition does not spread to its neighbours.
  EXPECT_TRUE(str(s.at(1208, FATIGUE_S_N, 0, 4).getComposition()).empty());
  EXPECT_FALSE(str(s.at(1208, FATIGUE_S_N, 0, 7).getComposition()).empty());
  EXPECT_FALSE(str(s.at(1208, FATIGUE_S_N, 2, 6).getComposition()).empty());
  EXPECT_EQ("notched, Kt = 5", s.phaseLabel(1208, FATIGUE_S_N, 3));
  EXPECT_EQ("1,000 h", s.orientationLabel(1208, ISOCHRONOUS_CREEP, 0, 3));
  EXPECT_NE(std::string::npos, str(s.at(1208, ISOCHRONOUS_CREEP, 0, 3).note).find("data for 1,000 h"));
  EXPECT_EQ("0.2% plastic strain, heated to $$1600F$$, oil quenched, tempered at $$575F$$", s.phaseLabel(1208, CREEP_STRENGTH, 0));
  // each isochronous curve passes through the creep strengths of its time
  for (int o = 1; o < 4; ++o) {
    const BlockOfData& iso = s.at(1208, ISOCHRONOUS_CREEP, 0, o);
    // This getter returns the first extra value, whose meaning changes with the property. For an
    // isochronous curve it is the time in hours, so orientation 3 gives 1000.
    const double hours = iso.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
    // Two views of the same tests must meet. Phase 0 of the creep strength is for 0.2% plastic
    // strain, so its value at the given time must equal the isochronous stress at strain 0.002,
    // within 2.
    EXPECT_NEAR(valueAt(s.at(1208, CREEP_STRENGTH, 0, 0), CREEP_STRENGTH, hours), valueAt(iso, ISOCHRONOUS_CREEP, 0.002), 2.0) << hours;
    // Phase 2 is for 1% strain and is compared at 0.01, with a tolerance of 0.01 * 1700 = 17.
    EXPECT_NEAR(valueAt(s.at(1208, CREEP_STRENGTH, 2, 0), CREEP_STRENGTH, hours), valueAt(iso, ISOCHRONOUS_CREEP, 0.01), 0.01 * 1700) << hours;
  }
  // at one life, a higher stress ratio allows a higher maximum stress, a sharper notch a lower one
  EXPECT_GT(valueAt(s.at(1208, FATIGUE_S_N, 0, 2), FATIGUE_S_N, 1e5), valueAt(s.at(1208, FATIGUE_S_N, 0, 1), FATIGUE_S_N, 1e5));
  // With the next line this forms a chain at 1e5 cycles: phase 1 must lie above phase 2, and phase
  // 2 above phase 3, whose label gives Kt = 5.
  EXPECT_GT(valueAt(s.at(1208, FATIGUE_S_N, 1, 0), FATIGUE_S_N, 1e5), valueAt(s.at(1208, FATIGUE_S_N, 2, 0), FATIGUE_S_N, 1e5));
  EXPECT_GT(valueAt(s.at(1208, FATIGUE_S_N, 2, 0), FATIGUE_S_N, 1e5), valueAt(s.at(1208, FATIGUE_S_N, 3, 0), FATIGUE_S_N, 1e5));
  EXPECT_GT(valueAt(s.at(1208, FATIGUE_S_N, 0, 5), FATIGUE_S_N, 1e6), valueAt(s.at(1208, FATIGUE_S_N, 0, 7), FATIGUE_S_N, 1e6));
  steelClass(55).expectVersionCounts(80, {{"954", 8}});
}

// ---- Sets the classes share word for word ----

TEST(FeAlloysP046_P056, SharedSetsAreOneSetInEveryRecordThatCarriesThem) {
  // Six groups of places that should hold one and the same set, declared as arrays of one unnamed
  // struct. The field part tells which class to load for a record, and orientation -1 means the
  // set on the phase itself.
  const struct {
    int part;
    long uid;
    int property, phase, orientation;
  } polished[] = {{46, 3216, NORMAL_TOTAL_EMISSIVITY, 0, 0}, {49, 9641, NORMAL_TOTAL_EMISSIVITY, 0, 0},
                  {50, 9643, NORMAL_TOTAL_EMISSIVITY, 0, 0}, {52, 9648, NORMAL_TOTAL_EMISSIVITY, 0, 0}},
    melt18_9[] = {{49, 9641, NORMAL_TOTAL_EMISSIVITY, 1, -1}, {50, 9643, NORMAL_TOTAL_EMISSIVITY, 1, -1}, {52, 9648, NORMAL_TOTAL_EMISSIVITY, 1, -1}},
    melt316[] = {{50, 9642, NORMAL_TOTAL_EMISSIVITY, 1, -1}, {51, 9645, NORMAL_TOTAL_EMISSIVITY, 1, -1},
                 {51, 9646, NORMAL_TOTAL_EMISSIVITY, 1, -1}, {52, 9649, NORMAL_TOTAL_EMISSIVITY, 1, -1}},
    melt347[] = {{46, 3212, NORMAL_TOTAL_EMISSIVITY, 1, -1}, {46, 3214, NORMAL_TOTAL_EMISSIVITY, 1, -1}, {51, 9644, NORMAL_TOTAL_EMISSIVITY, 1, -1}},
    viscosity[] = {{49, 9641, VISCOSITY, 1, -1}, {50, 9643, VISCOSITY, 1, -1}},
    hemi[] = {{49, 9641, HEMI_TOTAL_EMISSIVITY, 0, 1}, {50, 9643, HEMI_TOTAL_EMISSIVITY, 0, 1}};
  // A generic lambda, because the struct has no name and the groups have different lengths, from
  // two to four entries. Taking the array by reference keeps its length, which the loop over the
  // group needs.
  const auto expectAlike = [](const auto& group) {
    const auto& first = group[0];
    // The first entry is the yardstick for its group. This reference stays in use while
    // steelClass() fetches other classes, so a class once loaded has to stay alive and in place.
    const BlockOfData& a = steelClass(first.part).at(first.uid, first.property, first.phase, first.orientation);
    for (const auto& c : group) {
      SCOPED_TRACE(testing::Message() << c.uid << "|" << c.property);
      const BlockOfData& b = steelClass(c.part).at(c.uid, c.property, c.phase, c.orientation);
      expectSameCurve(a, b);
      // Composition and version history must agree as well. The notes are not compared here.
      EXPECT_EQ(str(a.getComposition()), str(b.getComposition()));
      EXPECT_EQ(str(a.getAddEditHistoryVersionStr()), str(b.getAddEditHistoryVersionStr()));
    }
  };
  expectAlike(polished);
  expectAlike(melt18_9);
  expectAlike(melt316);
  expectAlike(melt347);
  expectAlike(viscosity);
  expectAlike(hemi);
}
