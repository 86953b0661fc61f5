// The glass-fibre, stabilized Ultramid A3HG5, A3HG6 HR, A3HG7 and A3WG7 HRX
// grades (zDefineNylonsPolyamidesP48): counts and metadata, the grades named
// polyamides where their source says polyimide, the curves A3HG5 shares with
// Ultramid A3EG5 and A3EG6, the resistivity pairs, the expansion sets with
// their densities and diffusivities, and the dissipation factors.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP47_Support.h"

namespace {

using namespace NylonsP47Test;
using P = DefinePropNames;

// The Ultramid grades from Ultramid A3EG5 on, to compare the shared curves.
const Nylons& run() {
  static const Nylons n(46, 48, 4, 14);
  return n;
}

double at(long uid, int p, int phase, int orientation, double x) {
  return valueOf(run(), uid, p, phase, orientation, x);
}

const UltramidGrade GRADES[] = {{3065, 1.32, 0.0034, 1.6, 328.16},
                                {11809, 1.37, 0.0034, 1.5, 328.16},
                                {11810, 1.41, 0.0035, 1.5, 328.16},
                                {11811, 1.42, 0.0037, 1.2, 353.16}};

TEST(NylonsP48_Ultramid, AppendsTheFourGrades) {
  const Nylons one(48, 48, 4, 4);
  expectRecordCounts(one, {{3065, 17, 11}, {11809, 11, 15}, {11810, 12, 19}, {11811, 10, 12}}, 107);
  expectGradeMetadata(
      one, {{3065, 0, 533.15, 25, 36, true}, {11809, 0, 533.15, 30, 36, true}, {11811, 0, 533.15, 35, 36, true}});
  // A3HG7's flexural singles come from the data sheet with its code.
  expectVersions(
      one, 11810, "948",
      {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"}, {P::FLEXURAL_MODULUS, "992"}, {P::FLEXURAL_STRENGTH, "992"}});
  for (const UltramidGrade& g : GRADES) {
    EXPECT_DOUBLE_EQ(533.15, one.byId(g.uid).getTmp());
    EXPECT_EQ(36, (int)one.byId(g.uid).getGenericPolymerType());
    EXPECT_EQ(nullptr, one.find(g.uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0));
  }
  // A3WG7 HRX gives its surface resistivity conditioned only, in phase 0.
  EXPECT_EQ("conditioned", one.phaseLabel(11811, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(nullptr, one.find(11811, P::SURFACE_ELECTRICAL_RESISTIVITY, 1, -1));
}

// The source calls the grades polyimides; they are polyamide 66.
TEST(NylonsP48_Ultramid, GradesAreNamedPolyamides) {
  for (const UltramidGrade& g : GRADES) expectNamedPolyamide(run(), g.uid);
}

// "Same data given for" grades hold the same curve: A3HG5's flexural modulus
// is A3EG5's, its resistivity over temperature A3EG6's, and each of those
// pairs holds the same curve twice, the wet one on its own breakpoints.
TEST(NylonsP48_Ultramid, SharedCurvesAreTheSame) {
  const struct {
    long other;
    int property, phase, orientation;
  } shared[] = {{3064, P::FLEXURAL_MODULUS, 0, 0},         {3051, P::ELECTRICAL_RESISTIVITY, 0, -1},
                {3051, P::ELECTRICAL_RESISTIVITY, 1, -1},  {3051, P::ELECTRICAL_RESISTIVITY, 2, -1},
                {3051, P::ELECTRICAL_CONDUCTIVITY, 0, -1}, {3051, P::ELECTRICAL_CONDUCTIVITY, 2, -1}};
  for (const auto& s : shared) expectSameCurve(run(), 3065, s.other, s.property, s.phase, s.orientation);
  for (int q = 0; q < 3; ++q) expectResistivityPair(run(), 3065, q, -1);
  const BlockOfData& wet = run().at(3065, P::ELECTRICAL_CONDUCTIVITY, 0, -1);
  EXPECT_EQ(293, wet.getTemperature(0));
  EXPECT_EQ(373.16, wet.getTemperature(1));
  for (long uid : {11809L, 11810L, 11811L})
    for (int o = 0; o < 2; ++o) expectResistivityPair(run(), uid, 0, o);
}

// A3WG7 HRX's expansion runs to 80 C; its directions cite the product range.
TEST(NylonsP48_Ultramid, ExpansionDensityAndDiffusivity) {
  for (const UltramidGrade& g : GRADES) {
    expectUltramidExpansion(run(), g, 1e-12);
    expectUltramidThermal(run(), g);
  }
  EXPECT_NE(str(run().at(11811, P::MTE, 0, 0).getReference()), str(run().at(11811, P::MTE, 0, 2).getReference()));
}

// The dissipation factors at 23 C from 100 Hz to 1 MHz: A3HG6 HR's
// conditioned 0.23 and 0.30 at the ends; A3HG7 conditioned lossier than dry
// at every frequency.
TEST(NylonsP48_Ultramid, DissipationFactors) {
  for (const auto& place : {std::make_pair(11809L, 0), std::make_pair(11810L, 0), std::make_pair(11810L, 1)}) {
    const BlockOfData& d = run().at(place.first, P::DISSIPATION_FACTOR, place.second, 0);
    EXPECT_EQ(296.15, d.getRefTemperatureK());
    EXPECT_EQ("tested at $$23C$$", run().orientationLabel(place.first, P::DISSIPATION_FACTOR, place.second, 0));
    EXPECT_EQ(100, d.getTemperature(0));
    EXPECT_EQ(1e6, d.getTemperature(1));
  }
  expectValuesAt(run(), {{11809, P::DISSIPATION_FACTOR, 0, 0, 100, 0.23, 1e-6},
                         {11809, P::DISSIPATION_FACTOR, 0, 0, 1e6, 0.30, 1e-6}});
  for (double f = 100; f <= 1e6; f *= 10) {
    const double dry = at(11810, P::DISSIPATION_FACTOR, 0, 0, f);
    EXPECT_GT(dry, 0) << f;
    EXPECT_GT(at(11810, P::DISSIPATION_FACTOR, 1, 0, f), dry) << f;
  }
}

}  // namespace
