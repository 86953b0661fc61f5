// Six mineral- and glass-reinforced Minlon grades
// (zDefineNylonsPolyamidesP21): their records and set counts, the product
// guide's values and IEC dielectric curves, the resistivity loops, the
// melts, 22C's expansion by direction and the joins of the quoted curves.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP19_Support.h"

namespace {

using namespace NylonsP19Test;
using P = DefinePropNames;

// All tests of the six grades share this one const instance, built when the first of them asks for
// it. None can change it, so their order does not matter.
const Nylons& run() {
  static const Nylons n(21, 21, 12, 6);
  return n;
}

// Shorthand for reading a set and evaluating it at x. The property is passed twice, once to find
// the set and once to evaluate it, and the two must agree.
double at(long uid, int property, int phase, int orientation, double x) {
  return valueAt(run().at(uid, property, phase, orientation), property, x);
}

TEST(NylonsP21_MinlonGrades, AppendsSixGradesAndNoSeparator) {
  // The two counts of the six rows add up to the total: 15 + 11 + 20 + 26 + 8 + 2 = 82.
  expectRecordCounts(run(), {{11876, 8, 7}, {11877, 4, 7}, {2027, 13, 7}, {2028, 20, 6}, {2029, 7, 1}, {2030, 1, 1}},
                     82);
  // The number before 36 is the whole reinforcement in percent, so a grade with two fillers lists
  // their sum: 28% mineral and 9% glass give 37 for 23B1.
  const Identity rows[] = {
      {11876, "Minlon 13T2 GY282", "30% mineral reinforced, nylon 66 PA66", "30% mineral reinforced, nylon 66", {}, 0,
       533.15, 30, 36, "Vicat softening temperature (50 N) = $$230C$$, breakdown strength (DAM) = DS(37 kV/mm)DS"},
      {11877, "Minlon 14D1 BK113", "26% mineral reinforced, nylon 66 PA66", "26% mineral reinforced, nylon 66", {}, 0,
       533.15, 26, 36, "Vicat softening temperature (50 N) = $$235C$$, breakdown strength (DAM) = DS(29 kV/mm)DS"},
      {2027, "Minlon 20B", "36% glass mineral reinforced, heat stabilized, nylon 66",
       "36% glass and mineral reinforced, heat stabilized, nylon 66", {}, 0, 535.15, 36, 36,
       "breakdown strength (DAM, short time) = DS(19.3 kV/mm)DS, breakdown strength (50% RH, short time) = DS(17.3 kV/mm)DS"},
      {2028, "Minlon 22C", "38% mineral glass reinforced, heat stabilized nylon 66 PA66-(MD+GF)38",
       "38% mineral and glass reinforced, heat stabilized, nylon 66", {}, 0, 536.15, 38, 36,
       "breakdown strength (DAM, short time) = DS(17.3 kV/mm)DS, breakdown strength (50% RH, short time) = DS(15.8 kV/mm)DS"},
      {2029, "Minlon 23B1", "28% mineral 9% glass reinforced nylon 66", "28% mineral, 9% glass reinforced, nylon 66", {},
       0, 533.15, 37, 36, ""},
      {2030, "Minlon 73GM30", "30% mineral glass reinforced nylon 66", "30% mineral and glass reinforced, nylon 66", {},
       0, 0, 30, 36, ""},
  };
  for (const Identity& id : rows) {
    SCOPED_TRACE(id.fullName);
    expectIdentity(run().byId(id.uid), id);
    expectVersions(run(), id.uid, "948");
    // 22C's density is the curve of its expansion block; the others state one value.
    if (id.uid != 2028) {
      EXPECT_EQ("", str(run().at(id.uid, P::DENSITY, 0).note));
    }
  }
  // 73GM30 has no density in phase 1, where the melts of other grades sit. find() returns a
  // pointer, so a missing set can be tested for, whereas at() yields a reference.
  EXPECT_EQ(nullptr, run().find(2030, P::DENSITY, 1));
}

// The guide's grades: dry above conditioned in strength and modulus, below
// it in elongation; the IEC curves from 100 Hz, the ASTM ones from 1 kHz.
TEST(NylonsP21_MinlonGrades, GuideValuesAndDielectricCurves) {
  for (long uid : {11876L, 11877L}) {
    SCOPED_TRACE(uid);
    // Phase 0 holds the dry values and phase 1 the conditioned ones. Only the direction of the
    // difference is checked, so the test does not depend on the values themselves.
    EXPECT_GT(at(uid, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15), at(uid, P::ULTIMATE_TENSILE_STRENGTH, 1, -1, 293.15));
    EXPECT_GT(at(uid, P::ELASTIC_MODULUS, 0, -1, 293.15), at(uid, P::ELASTIC_MODULUS, 1, -1, 293.15));
    EXPECT_LT(at(uid, P::PERCENT_ELONGATION, 0, 0, 293.15), at(uid, P::PERCENT_ELONGATION, 1, 0, 293.15));
    EXPECT_EQ("IEC 60250, 50% RH", run().phaseLabel(uid, P::DISSIPATION_FACTOR, 1));
    // For these curves getTemperature(0) is the lowest frequency in Hz: the getter returns the
    // first x of a set, whatever quantity x stands for.
    for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR})
      for (int q = 0; q < 2; ++q) EXPECT_EQ(100, run().at(uid, p, q, 0).getTemperature(0));
  }
  // The middle point shows that the permittivity is interpolated over ln f. From 100 Hz to 1e6 Hz
  // it drops 0.1 over four decades, or 0.025 per decade, which gives 4.2 - 0.025 = 4.175 at 1 kHz.
  // A line in f itself would still be at about 4.2 there.
  expectValuesAt(run(), {{11876, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 100, 4.2, 1e-4},
                         {11876, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e3, 4.175, 1e-4},
                         {11876, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e6, 4.1, 1e-4},
                         {11876, P::DISSIPATION_FACTOR, 1, 0, 100, 0.36, 1e-4},
                         {11876, P::DISSIPATION_FACTOR, 1, 0, 1e6, 0.055, 1e-4}});
  for (long uid : {2027L, 2028L}) EXPECT_EQ(1000, run().at(uid, P::DISSIPATION_FACTOR, 1, 0).getTemperature(0));
  // The count covers all six records together, so a set that gains or loses its temperature label
  // in one of them changes this number.
  EXPECT_EQ(20, expectTestedAtTheirLabelTemperature(run(), {11876, 11877, 2027, 2028, 2029, 2030}));
}

TEST(NylonsP21_MinlonGrades, ResistivityLoopsAndMelts) {
  for (long uid : {2027L, 2028L})
    for (int o = 0; o < 2; ++o) expectResistivityPair(run(), uid, 0, o);
  // Each tolerance is 1e-12 of its expected value, so it has to be scaled along with the value.
  // Orientation 1, at 50% humidity, conducts a thousand times better than the dry orientation 0.
  EXPECT_NEAR(1e-12, at(2027, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-24);
  EXPECT_NEAR(1e-9, at(2027, P::ELECTRICAL_CONDUCTIVITY, 0, 1, 293.15), 1e-21);
  EXPECT_NEAR(1e-13, at(2028, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-25);
  EXPECT_EQ("50% relative humidity, ASTM(D257)ASTM", str(run().at(2027, P::ELECTRICAL_RESISTIVITY, 0, 1).note));
  // These melts are held at phase level, so -1 is passed. The helper then leaves out the
  // orientation label check, and its default label plays no part.
  for (long uid : {11876L, 2029L}) expectMinlonMelt(run(), uid, -1);
  EXPECT_NEAR(1.17, at(11876, P::DENSITY, 1, -1, 540), 1e-12);
  // A position of 0 requires the note to begin with this phrase. Further text may follow it, but
  // none may come before it.
  EXPECT_EQ(0, str(run().at(11876, P::DENSITY, 1).note).find("data for Minlon 13T2, "));
  EXPECT_EQ("average value for melts", str(run().at(2029, P::DENSITY, 1).note));
}

// 22C's expansion: each coefficient the slope of its dL/L and each mean
// coefficient dL/L / (T - 293), within the rounding of the quoted texts.
TEST(NylonsP21_MinlonGrades, ExpansionByDirection) {
  // The helper compares the mean coefficient only more than 20 K away from 293 K, because dL/L /
  // (T - 293) becomes 0 / 0 at that temperature. The slope is checked over the whole range.
  for (int o = 0; o < 3; ++o) expectExpansionFollowsDlL(run(), 2028, {0, o, o, o}, 2e-3);
  EXPECT_NEAR(0.0, at(2028, P::DL_L, 0, 0, 293), 1e-10);
  EXPECT_NEAR(5.1748e-3, at(2028, P::DL_L, 0, 0, 433.16), 1e-7);
  // 140.16 is 433.16 - 293, the distance from the temperature at which dL/L is zero. The mean
  // coefficient there is about 5.1748e-3 / 140.16 = 3.692e-5 per K.
  EXPECT_NEAR(at(2028, P::DL_L, 0, 0, 433.16), at(2028, P::MTE, 0, 0, 433.16) * 140.16, 1e-6);
  EXPECT_NEAR(3.9008e-5, at(2028, P::CTE, 0, 0, 293), 1e-9);
  EXPECT_EQ("DAM, transverse to the flow direction", run().orientationLabel(2028, P::CTE, 0, 1));
  EXPECT_EQ("DAM, BK086", run().orientationLabel(2028, P::DENSITY, 0, 0));
}

// The quoted curves of several segments meet where their source says.
TEST(NylonsP21_MinlonGrades, QuotedCurvesJoin) {
  // x changes its meaning with the property: kelvins for the flexural modulus, cycles for fatigue,
  // strain for compression. It must equal the stored breakpoint exactly, while the two segments
  // need only meet within the tolerance.
  expectJoins(run(), 2027,
              {{P::FLEXURAL_MODULUS, 0, -1, 0, 296, 6.4573, 1e-4},
               {P::FLEXURAL_MODULUS, 0, -1, 1, 319, 3.7444, 1e-4},
               {P::FATIGUE_S_N_CURVE, 0, 0, 0, 14100, 34.726, 2e-3},
               {P::COMP_ENG_STRESS_ENG_STRAIN, 0, 0, 0, 0.026, 88.339, 2e-3}});
  expectJoins(run(), 2028, {{P::PERCENT_ELONGATION, 0, 0, 0, 296, 4, 1e-4}});
  // These values are taken away from the joins, so an error in a segment that still passes through
  // its breakpoint shows up here. The tensile curve has to start at zero stress for zero strain.
  expectValuesAt(run(), {{2027, P::FLEXURAL_MODULUS, 0, -1, 233, 7.7239, 1e-4},
                         {2027, P::FLEXURAL_MODULUS, 0, -1, 418.16, 1.7365, 1e-4},
                         {2027, P::FATIGUE_S_N_CURVE, 0, 0, 220, 43.029, 2e-3},
                         {2027, P::FATIGUE_S_N_CURVE, 0, 0, 1e6, 31.884, 2e-3},
                         {2027, P::COMP_ENG_STRESS_ENG_STRAIN, 0, 0, 0.039, 124.82, 0.01},
                         {2027, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0, 0, 1e-12},
                         {2027, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0.032, 124.32, 0.01},
                         {2028, P::PERCENT_ELONGATION, 0, 0, 233, 3, 1e-4},
                         {2028, P::PERCENT_ELONGATION, 0, 0, 394, 17, 1e-3}});
  EXPECT_EQ(-1, run().at(2027, P::FATIGUE_S_N_CURVE, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(1.0, run().at(2029, P::FATIGUE_S_N_CURVE, 0, 0).getKtForFatigue());
}

}  // namespace
