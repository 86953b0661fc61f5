// Minlon EFE6053 (zDefineNylonsPolyamidesP22): one record of 97 sets, its
// expansion, melt and dielectric curves, the tensile curves by test
// temperature, and the creep families by condition, strain, time and
// stress.
#include <cmath>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP19_Support.h"

namespace {

using namespace NylonsP19Test;
using P = DefinePropNames;
// The uid of the only record under test. Because it is fixed, at() below takes the property as its
// first argument.
constexpr long EFE = 2031;

// The single record is built once and then shared, unchanged, by all tests in this file.
const Nylons& run() {
  static const Nylons n(22, 22, 7, 1);
  return n;
}

double at(int property, int phase, int orientation, double x) {
  return valueAt(run().at(EFE, property, phase, orientation), property, x);
}

TEST(NylonsP22_MinlonEfe6053, AppendsOneRecordOf97Sets) {
  expectRecordCounts(run(), {{EFE, 91, 6}}, 97);
  expectIdentity(run().byId(EFE), {EFE, "Minlon EFE6053", "16% mineral 24% glass reinforced nylon 66",
                                   "24% glass, 16% mineral reinforced, nylon 66", {}, 343.15, 536.15, 40, 36,
                                   "Vicat softening temperature (50 N) = $$250C$$, breakdown strength (DAM) = DS(28 kV/mm)DS"});
  expectVersions(run(), EFE, "948");
  // The table accounts for the whole record: its curves add up to 91 and its single values to 6,
  // the two counts expected above. A set moved from one property to another leaves those totals
  // alone but fails here.
  const struct {
    int property, curves, singles;
  } perProperty[] = {{P::DL_L, 3, 0}, {P::MTE, 3, 0}, {P::CTE, 3, 0}, {P::APPARENT_VISCOSITY, 3, 0},
                     {P::DENSITY, 2, 0}, {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 2, 0},
                     {P::DISSIPATION_FACTOR, 2, 0}, {P::THERMAL_CONDUCTIVITY, 1, 0}, {P::SPECIFIC_HEAT, 1, 0},
                     {P::THERMAL_DIFFUSIVITY, 1, 0}, {P::FLEXURAL_MODULUS, 1, 0}, {P::ENG_STRESS_ENG_STRAIN, 17, 0},
                     {P::ISOCHRONOUS_CREEP, 16, 0}, {P::CREEP_STRENGTH, 15, 0}, {P::CREEP_MODULUS_PLASTICS, 21, 0},
                     {P::ELASTIC_MODULUS, 0, 2}, {P::ULTIMATE_TENSILE_STRENGTH, 0, 2}, {P::PERCENT_ELONGATION, 0, 2}};
  for (const auto& r : perProperty) {
    const auto n = countSets(run().byId(EFE), r.property);
    EXPECT_EQ(r.curves, n.curves) << r.property;
    EXPECT_EQ(r.singles, n.singles) << r.property;
  }
  // The tensile and creep families supply 17 + 16 + 15 + 21 = 69 of these sets. A set is counted
  // once even if both its labels name a temperature, since the orientation label is read only when
  // the phase label names none.
  EXPECT_EQ(76, expectTestedAtTheirLabelTemperature(run(), {EFE}));
}

// Three constant coefficients, (flow + 2 cross-flow) / 3 the third, the
// density falling from 1.47 g/cm3; the melt of the BK165 resin.
TEST(NylonsP22_MinlonEfe6053, ExpansionMeltAndDielectricCurves) {
  for (int o = 0; o < 3; ++o) expectExpansionFollowsDlL(run(), EFE, {0, o, o, o}, 1e-6);
  EXPECT_EQ("solid, BK413", run().phaseLabel(EFE, P::DL_L, 0));
  // With constant coefficients dL/L can be checked by hand, 35.16 K above 293 K: 2.8e-5 * 35.16 =
  // 9.8448e-4 along the flow, and 8.7e-5 * 35.16 = 3.05892e-3 across it.
  EXPECT_NEAR(9.8448e-4, at(P::DL_L, 0, 0, 328.16), 1e-9);
  EXPECT_NEAR(3.05892e-3, at(P::DL_L, 0, 1, 328.16), 1e-8);
  // The cross-flow direction counts twice because it stands for two of the three axes: (2.8e-5 + 2
  // * 8.7e-5) / 3 = 6.733e-5 per K.
  EXPECT_NEAR((at(P::CTE, 0, 0, 300) + 2 * at(P::CTE, 0, 1, 300)) / 3, at(P::CTE, 0, 2, 300), 1e-13);
  EXPECT_NEAR(1.4699964, at(P::DENSITY, 0, 0, 293), 1e-7);
  // This melt carries a different resin label from the solid's BK413, so the label is passed in
  // place of the helper's default.
  expectMinlonMelt(run(), EFE, 0, "BK165");
  EXPECT_NEAR(0.6104207, at(P::SPECIFIC_HEAT, 1, 0, 540), 1e-9);
  const struct {
    int property, phase;
    double f, value, tolerance;
  } cases[] = {{P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 100, 4.90, 1e-3},
               {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 1e6, 4.80, 1e-3},
               {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1, 100, 13.9, 1e-3},
               {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1, 1e6, 5.0, 1e-3},
               {P::DISSIPATION_FACTOR, 0, 100, 0.0140, 1e-5},
               {P::DISSIPATION_FACTOR, 0, 1e6, 0.0130, 1e-5},
               {P::DISSIPATION_FACTOR, 1, 100, 0.54, 1e-4},
               {P::DISSIPATION_FACTOR, 1, 1e6, 0.070, 1e-4},
               {P::APPARENT_VISCOSITY, 1, 500, 386, 1},
               {P::APPARENT_VISCOSITY, 1, 7000, 106, 1}};
  // All the cases are read at orientation 0, and the phase chooses the condition or state. The
  // tolerance is set per row because the values range from 0.013 to 386.
  for (const auto& c : cases) EXPECT_NEAR(c.value, at(c.property, c.phase, 0, c.f), c.tolerance) << c.property << " " << c.f;
  expectJoins(run(), EFE, {{P::FLEXURAL_MODULUS, 0, -1, 0, 353, 7.662, 1e-3}});
  EXPECT_NEAR(11.12, at(P::FLEXURAL_MODULUS, 0, -1, 293), 0.005);
  EXPECT_NEAR(4.284, at(P::FLEXURAL_MODULUS, 0, -1, 423.16), 0.001);
  // The apparent viscosity belongs to the melt in phase 1, so phase 0 must hold none at the same
  // three orientations.
  for (int o = 0; o < 3; ++o) EXPECT_EQ(nullptr, run().find(EFE, P::APPARENT_VISCOSITY, 0, o));
}

// The tensile curves take the orientation of their test temperature in
// both phases (conditioned none at -40, 100 and 150 C); the dry ones from
// -20 to 60 C stop before fracture.
TEST(NylonsP22_MinlonEfe6053, TensileCurvesByTestTemperature) {
  // The index is the orientation, and it means the same temperature in both phases. A temperature
  // without a conditioned curve leaves a gap in phase 1 instead of shifting the later ones.
  const int temperatures[] = {-40, -20, 0, 23, 40, 60, 90, 100, 120, 150};
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 10; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << q << " orientation " << o);
      // find() is used because a null result is the expected answer for three of the twenty
      // combinations, which leaves the 17 curves counted below.
      const BlockOfData* d = run().find(EFE, P::ENG_STRESS_ENG_STRAIN, q, o);
      if (q == 1 && (o == 0 || o == 7 || o == 9)) {
        EXPECT_EQ(nullptr, d);
        continue;
      }
      // A fatal check, since the lines below dereference d.
      ASSERT_NE(nullptr, d);
      const int t = temperatures[o];
      // This holds for the five dry curves at -20, 0, 23, 40 and 60 C. The dry curve at -40 C was
      // tested to fracture, hence the lower bound.
      const bool stopped = q == 0 && t >= -20 && t <= 60;
      const std::string label = run().orientationLabel(EFE, P::ENG_STRESS_ENG_STRAIN, q, o);
      EXPECT_EQ("tested at $$" + std::to_string(t) + "C$$, " +
                    (stopped ? "test stopped before fracture" : "tested to fracture"),
                label);
      EXPECT_EQ(0.008, d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    }
  EXPECT_EQ(17, expectTensileCurves(run(), EFE));
  EXPECT_NEAR(203.1, at(P::ENG_STRESS_ENG_STRAIN, 0, 0, 0.023), 0.05);
}

// Creep: the isochronous curves by condition and time, the creep strength
// by strain and condition, the creep modulus by condition and stress, each
// time, strain or stress also the set's extra value.
TEST(NylonsP22_MinlonEfe6053, CreepFamilies) {
  // The order matters to all three families: the index is the phase of the isochronous curves and
  // of the creep modulus, but the orientation of the creep strength.
  const char* conditions[] = {"tested at $$23C$$, conditioned", "tested at $$60C$$, conditioned",
                              "tested at $$120C$$, dry", "tested at $$140C$$, dry"};
  const struct {
    double hours;
    const char* label;
  } times[] = {{1, "1 h"}, {10, "10 h"}, {100, "100 h"}, {1000, "1,000 h"}};
  for (int q = 0; q < 4; ++q) {
    // comma holds the text before the first comma. The expected label puts "total strain" between
    // the two halves: "tested at $$23C$$, conditioned" becomes "tested at $$23C$$, total strain,
    // conditioned".
    const std::string c = conditions[q], comma = c.substr(0, c.find(", "));
    EXPECT_EQ(comma + ", total strain" + c.substr(c.find(", ")), run().phaseLabel(EFE, P::ISOCHRONOUS_CREEP, q));
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& d = run().at(EFE, P::ISOCHRONOUS_CREEP, q, o);
      EXPECT_EQ(times[o].label, run().orientationLabel(EFE, P::ISOCHRONOUS_CREEP, q, o));
      EXPECT_EQ(times[o].hours, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(0.0, valueAt(d, P::ISOCHRONOUS_CREEP, 0));
    }
  }
  EXPECT_NEAR(51.1, at(P::ISOCHRONOUS_CREEP, 0, 0, 0.012), 0.05);
  // Strains by condition: 0.5 to 1.25 % at 23 C, to 1.5 % at 60 C, to 1 % hotter.
  const double strains[] = {0.5, 0.75, 1, 1.25, 1.5};
  const int strainsAt[] = {4, 5, 3, 3};
  // Here o is the condition and q the strain, the reverse of the loops above.
  for (int o = 0; o < 4; ++o)
    for (int q = 0; q < 5; ++q) {
      const BlockOfData* d = run().find(EFE, P::CREEP_STRENGTH, q, o);
      // Checks both ways: a strain listed for the condition must have a curve, and one beyond its
      // count must have none. The counts 4 + 5 + 3 + 3 give the 15 curves of the first test.
      ASSERT_EQ(q < strainsAt[o], d != nullptr) << q << " " << o;
      if (!d) continue;
      EXPECT_EQ(strains[q], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(conditions[o], run().orientationLabel(EFE, P::CREEP_STRENGTH, q, o));
      // These curves begin later than 1 h: the 1% ones at 120 and 140 C at 10 h, and the 1.5% one
      // at 60 C at 100 h. For creep strength getTemperature(0) is that first time.
      const bool late = (q == 2 && o >= 2) || (q == 4 && o == 1);
      EXPECT_EQ(late ? (q == 4 ? 100 : 10) : 1, d->getTemperature(0)) << q << " " << o;
    }
  EXPECT_NEAR(24.74, at(P::CREEP_STRENGTH, 0, 0, 1), 0.005);
  EXPECT_NEAR(18.35, at(P::CREEP_STRENGTH, 0, 0, 1000), 0.005);
  EXPECT_NEAR(35.88, at(P::CREEP_STRENGTH, 4, 1, 100), 0.005);
  EXPECT_NEAR(30.53, at(P::CREEP_STRENGTH, 4, 1, 1000), 0.005);
  // Stresses: 10 to 50 MPa at 23 C in orientations 1, 3, 5, 7 and 8; from
  // 5 MPa in steps of 5 at orientation stress / 5 - 1 hotter.
  int moduli = 0;
  for (int q = 0; q < 4; ++q) {
    EXPECT_EQ(conditions[q], run().phaseLabel(EFE, P::CREEP_MODULUS_PLASTICS, q));
    for (int o = 0; o < 10; ++o) {
      const BlockOfData* d = run().find(EFE, P::CREEP_MODULUS_PLASTICS, q, o);
      // Missing orientations are passed over here, so it is the total after the loops that notices
      // a lost curve.
      if (!d) continue;
      ++moduli;
      const double stress = d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
      // The rule 5 * (o + 1) gives 10, 20, 30 and 40 MPa for orientations 1, 3, 5 and 7. At 23 C
      // orientation 8 breaks it, holding 50 instead of 45.
      EXPECT_EQ(q == 0 ? (o == 8 ? 50 : 5 * (o + 1)) : 5 * (o + 1), stress) << q << " " << o;
      char shown[32];
      // The label writes the stress with four decimals, so 10 has to appear as "10.0000, MPA".
      std::snprintf(shown, sizeof shown, "%.4f, MPA", stress);
      const std::string label = run().orientationLabel(EFE, P::CREEP_MODULUS_PLASTICS, q, o);
      EXPECT_NE(std::string::npos, label.find(shown)) << label;
      // 11 is the length of " in tension" with its leading blank; substr needs a label at least
      // that long.
      EXPECT_EQ(" in tension", label.substr(label.size() - 11)) << label;
    }
  }
  EXPECT_EQ(21, moduli);
  // Orientation 1 at 23 C is the 10 MPa curve, read at 1 h and at 1,000 h as the modulus
  // decreases.
  EXPECT_NEAR(5.8906, at(P::CREEP_MODULUS_PLASTICS, 0, 1, 1), 1e-4);
  EXPECT_NEAR(3.711, at(P::CREEP_MODULUS_PLASTICS, 0, 1, 1000), 1e-3);
}

}  // namespace
