// The filled Ultramid polyamide 6 grades B3WGM24 HP, B3ZG3, B3ZG6 and B3ZG8
// and the unfilled B35 (zDefineNylonsPolyamidesP61): counts and metadata,
// B3WGM24 HP's conditioned yield values, the specific heats by their notes,
// the electrical, thermal and expansion values with their densities, and
// B35's density and melt.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP47_Support.h"

namespace {

using namespace NylonsP47Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(61, 61, 4, 5);
  return n;
}

constexpr long B3WGM24_HP = 11823, B3ZG3 = 11820, B3ZG6 = 11821, B3ZG8 = 11822, B35 = 3074;

TEST(NylonsP61_Ultramid, AppendsTheFiveGrades) {
  expectRecordCounts(run(), {{B3WGM24_HP, 10, 12}, {B3ZG3, 10, 16}, {B3ZG6, 10, 15}, {B3ZG8, 10, 16}, {B35, 1, 1}},
                     101);
  expectGradeMetadata(run(), {{B3WGM24_HP, 0, 493.15, 30, 30, true},
                              {B3ZG3, 0, 493.15, 15, 30, true},
                              {B3ZG6, 0, 493.15, 30, 30, true},
                              {B3ZG8, 0, 493.15, 40, 30, true},
                              {B35, 0, 0, 0, 30, false}});
  for (long uid : {B3WGM24_HP, B3ZG3, B3ZG6, B3ZG8}) {
    SCOPED_TRACE(uid);
    expectNamedPolyamide(run(), uid);
    for (int o = 0; o < 2; ++o) expectResistivityPair(run(), uid, 0, o);
    EXPECT_EQ(uid == B3ZG6 ? "dry" : "conditioned", run().phaseLabel(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
    EXPECT_EQ(uid == B3ZG6, run().find(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 1, -1) != nullptr);
  }
  EXPECT_EQ("", str(run().byId(B35).getMaterialNote()));
}

// B3WGM24 HP gives its yield strength conditioned only, at the first place,
// a dry tensile strength, and its elongation dry at break and conditioned at
// yield; no conductivity, diffusivity or flexural modulus.
TEST(NylonsP61_Ultramid, B3WGM24HPValues) {
  EXPECT_EQ("conditioned", run().orientationLabel(B3WGM24_HP, P::YIELD_STRENGTH, 0, 0));
  EXPECT_EQ(nullptr, run().find(B3WGM24_HP, P::YIELD_STRENGTH, 0, 1));
  EXPECT_EQ(nullptr, run().find(B3WGM24_HP, P::ULTIMATE_TENSILE_STRENGTH, 0, 1));
  EXPECT_EQ("dry, at break", run().orientationLabel(B3WGM24_HP, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ("conditioned, at yield", run().orientationLabel(B3WGM24_HP, P::PERCENT_ELONGATION, 0, 1));
  EXPECT_NE(std::string::npos, str(run().at(B3WGM24_HP, P::PERCENT_ELONGATION, 0, 1).note).find("50 mm/min"));
  for (int p : {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY})
    EXPECT_EQ(nullptr, run().find(B3WGM24_HP, p, 0, -1)) << p;
  for (long uid : {B3WGM24_HP, B3ZG6}) EXPECT_EQ(nullptr, run().find(uid, P::FLEXURAL_MODULUS, 0, 0)) << uid;
  EXPECT_NEAR(1.3 / 4.184, valueOf(run(), B3WGM24_HP, P::SPECIFIC_HEAT, 0, -1, 293.15), 1e-9);
  EXPECT_EQ("ISO(527)ISO", str(run().at(B3WGM24_HP, P::SPECIFIC_HEAT, 0).note));
}

// The impact-modified glass-fibre grades give estimated specific heats; the
// sheets' densities follow the weighted dL/L and the diffusivities the
// conductivity, specific heat and density.
TEST(NylonsP61_Ultramid, ExpansionDensityAndThermalValues) {
  expectUltramidExpansionAndThermal(
      run(),
      {{B3ZG3, 1.22, 0.0034, 1.6, 328.16}, {B3ZG6, 1.33, 0.0035, 1.4, 328.16}, {B3ZG8, 1.40, 0.0036, 1.4, 328.16}});
  expectUltramidExpansion(run(), {B3WGM24_HP, 1.37, 0, 0, 328.16}, 1e-12);
  for (long uid : {B3ZG3, B3ZG6, B3ZG8})
    EXPECT_EQ("estimated value", str(run().at(uid, P::SPECIFIC_HEAT, 0).note)) << uid;
}

// B35's density 1.13 g/cm3 is a single value; its melt at 250 C is level
// within 2 % below 30 1/s, where the source's curve bulges, and thins from
// there to 300,000 1/s.
TEST(NylonsP61_Ultramid, B35DensityAndMelt) { expectUnfilledDensityAndMelt(run(), B35, 523.15, 10, 300000, 30, 0.02); }

}  // namespace
