// The last Ultramid polyamide 66 grades A3Z, A3XZG5, A3ZG6 and A4H, the
// separator and the first polyamide 6 grade, Ultramid B3
// (zDefineNylonsPolyamidesP55): counts and metadata, the grades named
// polyamides where their source says polyimide, their electrical and
// thermal values, the expansion sets with their densities (A3ZG6's weighted
// average the source's, not that of its own coefficients) and B3's melt.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP47_Support.h"

namespace {

using namespace NylonsP47Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(55, 55, 4, 6);
  return n;
}

constexpr long A3Z = 11807, A3XZG5 = 11839, A3ZG6 = 11814, A4H = 11808, B3 = 3073;

TEST(NylonsP55_Ultramid, AppendsTheGradesAndTheSeparator) {
  expectRecordCounts(run(), {{A3Z, 10, 15}, {A3XZG5, 10, 15}, {A3ZG6, 10, 14}, {A4H, 4, 12}, {-1, 0, 0}, {B3, 1, 1}},
                     92);
  expectGradeMetadata(run(), {{A3Z, 0, 533.15, 0, 36, true},
                              {A3XZG5, 0, 533.15, 25, 36, true},
                              {A3ZG6, 0, 533.15, 30, 36, true},
                              {A4H, 0, 533.15, 0, 36, true},
                              {B3, 0, 0, 0, 30, false}});
  for (long uid : {A3Z, A3XZG5, A3ZG6, A4H}) expectNamedPolyamide(run(), uid);
  EXPECT_EQ("", str(run().byId(B3).getMaterialNote()));
}

// A3Z gives its surface resistivity dry and conditioned, the others
// conditioned only; A3Z's volume pair is the sheet's by IEC 62631-3-1, and
// A3XZG5 names its second state moist.
TEST(NylonsP55_Ultramid, ElectricalValues) {
  EXPECT_EQ("dry", run().phaseLabel(A3Z, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ("conditioned", run().phaseLabel(A3Z, P::SURFACE_ELECTRICAL_RESISTIVITY, 1));
  for (long uid : {A3XZG5, A3ZG6, A4H}) {
    EXPECT_EQ("conditioned", run().phaseLabel(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 1, -1)) << uid;
  }
  for (long uid : {A3Z, A3XZG5, A3ZG6, A4H})
    for (int o = 0; o < 2; ++o) expectResistivityPair(run(), uid, 0, o);
  EXPECT_EQ("dry, IEC(62631-3-1)IEC", str(run().at(A3Z, P::ELECTRICAL_RESISTIVITY, 0, 0).note));
  EXPECT_EQ("moist", run().orientationLabel(A3XZG5, P::ELECTRICAL_RESISTIVITY, 0, 1));
  EXPECT_EQ("moist", run().orientationLabel(A3XZG5, P::ELASTIC_MODULUS, 0, 1));
  expectValuesAt(run(), {{A3Z, P::ELECTRICAL_RESISTIVITY, 0, 0, 293.15, 4e12, 1e6},
                         {A3Z, P::SURFACE_ELECTRICAL_RESISTIVITY, 1, -1, 293.15, 1e12, 1e6}});
}

// The unfilled grades give yield values at 50 mm/min, the glass-fibre ones
// break values at 5 mm/min; A3XZG5 a dry flexural modulus alone.
TEST(NylonsP55_Ultramid, MechanicalValues) {
  EXPECT_EQ("ISO 527, 50 mm/min", run().phaseLabel(A3Z, P::YIELD_STRENGTH, 0));
  for (long uid : {A3Z, A4H}) {
    EXPECT_EQ("ISO 527, 50 mm/min", run().phaseLabel(uid, P::PERCENT_ELONGATION, 0)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0)) << uid;
  }
  for (long uid : {A3XZG5, A3ZG6}) {
    EXPECT_EQ("ISO 527, 5 mm/min", run().phaseLabel(uid, P::ULTIMATE_TENSILE_STRENGTH, 0)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::YIELD_STRENGTH, 0, 0)) << uid;
  }
  EXPECT_EQ(nullptr, run().find(A4H, P::YIELD_STRENGTH, 0, 0));
  EXPECT_EQ(nullptr, run().find(A3XZG5, P::FLEXURAL_MODULUS, 0, 1));
  // Conditioning softens every grade.
  for (long uid : {A3Z, A3XZG5, A3ZG6, A4H})
    EXPECT_LT(valueOf(run(), uid, P::ELASTIC_MODULUS, 0, 1, 293.15),
              valueOf(run(), uid, P::ELASTIC_MODULUS, 0, 0, 293.15))
        << uid;
}

// The sheets' densities follow the weighted dL/L (A3XZG5's to 353.16 K), and
// the diffusivities the conductivity, specific heat and density; A3ZG6's
// weighted average is the one its source gives, A3XZG5's, not that of its
// own coefficients, and its density goes with it; A4H expands along the
// flow only with the sheet's straight density line.
TEST(NylonsP55_Ultramid, ExpansionDensityAndThermalValues) {
  expectUltramidExpansionAndThermal(run(), {{A3Z, 1.06, 0.0033, 1.7, 328.16}, {A3XZG5, 1.32, 0.0033, 1.5, 353.16}});
  const UltramidGrade a3zg6 = {A3ZG6, 1.33, 0.0035, 1.7, 328.16};
  const double sourceAverage = valueOf(run(), A3XZG5, P::MTE, 0, 2, 300);
  expectUltramidExpansionAveraging(run(), a3zg6, sourceAverage, 0);
  expectUltramidThermal(run(), a3zg6);
  const double ownAverage =
      (valueOf(run(), A3ZG6, P::MTE, 0, 0, 300) + 2 * valueOf(run(), A3ZG6, P::MTE, 0, 1, 300)) / 3;
  EXPECT_GT(std::fabs(sourceAverage - ownAverage), 1e-6);
  EXPECT_EQ("estimated value", str(run().at(A3XZG5, P::SPECIFIC_HEAT, 0).note));
  expectUltramidThermal(run(), {A4H, 1.13, 0.0033, 1.7, 328.16});
  expectExpansionFollowsDlL(run(), A4H, {0, 0, 0, 0}, 1e-5);
  EXPECT_EQ(nullptr, run().find(A4H, P::DL_L, 0, 1));
  const BlockOfData& rho = run().at(A4H, P::DENSITY, 0);
  EXPECT_EQ("calculated from the linear expansion and the room temperature density", str(rho.note));
  for (double t = 293; t <= 328.16; t += 5) {
    const double d = valueOf(run(), A4H, P::DL_L, 0, 0, t);
    EXPECT_NEAR(1.13 / std::pow(1 + d, 3), valueAt(rho, P::DENSITY, t), 2e-3) << t;
  }
}

// B3's density 1.13 g/cm3 is a single value; its melt at 250 C is level
// within 7 % below 200 1/s, where the source's curve bulges, and thins from
// there to 300,000 1/s.
TEST(NylonsP55_Ultramid, B3DensityAndMelt) { expectUnfilledDensityAndMelt(run(), B3, 523.15, 10, 300000, 200, 0.07); }

}  // namespace
