// The 40 % glass-fibre Ultramid A3WG8 and A3WG8 LFX grades
// (zDefineNylonsPolyamidesP52): counts and metadata, the grades named
// polyamides where their source says polyimide, A3WG8's electrical values
// and the expansion sets with their densities.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP47_Support.h"

namespace {

using namespace NylonsP47Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(52, 52, 4, 2);
  return n;
}

constexpr long A3WG8 = 11812, A3WG8_LFX = 11849;

TEST(NylonsP52_Ultramid, AppendsTheTwoGrades) {
  expectRecordCounts(run(), {{A3WG8, 10, 12}, {A3WG8_LFX, 10, 7}}, 39);
  expectGradeMetadata(run(), {{A3WG8, 0, 533.15, 40, 36, true}, {A3WG8_LFX, 0, 533.15, 40, 36, false}});
  EXPECT_EQ("", str(run().byId(A3WG8_LFX).getMaterialNote()));
  for (int p : {P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY,
                P::SURFACE_ELECTRICAL_RESISTIVITY})
    EXPECT_FALSE(DataTest::dataSet(run().byId(A3WG8_LFX), p, 0, -1) || run().find(A3WG8_LFX, p, 0, 0)) << p;
  for (long uid : {A3WG8, A3WG8_LFX}) {
    expectNamedPolyamide(run(), uid);
    EXPECT_EQ("ISO 527, 50 mm/min", run().phaseLabel(uid, P::YIELD_STRENGTH, 0));
  }
}

// A3WG8's surface resistivity is conditioned only; its volume resistivity
// 3e14 ohm-m dry and 5e10 conditioned, stored as the pair.
TEST(NylonsP52_Ultramid, ElectricalValues) {
  EXPECT_EQ("conditioned", run().phaseLabel(A3WG8, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(nullptr, run().find(A3WG8, P::SURFACE_ELECTRICAL_RESISTIVITY, 1, -1));
  for (int o = 0; o < 2; ++o) expectResistivityPair(run(), A3WG8, 0, o);
  expectValuesAt(run(), {{A3WG8, P::ELECTRICAL_RESISTIVITY, 0, 0, 293.15, 3e14, 1e8},
                         {A3WG8, P::ELECTRICAL_RESISTIVITY, 0, 1, 293.15, 5e10, 1e4}});
}

// The sheets' densities follow the weighted dL/L from 1.46 and 1.469 g/cm3.
TEST(NylonsP52_Ultramid, ExpansionDensityAndThermalValues) {
  const UltramidGrade a3wg8 = {A3WG8, 1.46, 0.0041, 1.2, 328.16};
  expectUltramidExpansion(run(), a3wg8, 1e-12);
  expectUltramidThermal(run(), a3wg8);
  expectUltramidExpansion(run(), {A3WG8_LFX, 1.469, 0.0041, 0, 328.16}, 1e-12);
}

}  // namespace
