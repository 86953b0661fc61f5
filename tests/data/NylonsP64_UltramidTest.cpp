// The polyamide 610 Ultramid S3WG6 Balance reinforced, the separator and the
// polyamide 6T/6 Ultramid T KR 4340 G6, 4350 and 4355 G5
// (zDefineNylonsPolyamidesP64): counts and metadata, the grades named
// polyamides where their source says polyimide, T KR 4340 G6's
// weighted-average expansion mended, the labels of the elongations and
// flexural moduli, and the electrical, thermal and expansion values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP47_Support.h"

namespace {

using namespace NylonsP47Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(64, 64, 4, 5);
  return n;
}

constexpr long S3WG6 = 11828, T4340 = 11848, T4350 = 11829, T4355 = 11830;

TEST(NylonsP64_Ultramid, AppendsTheGradesAndTheSeparator) {
  expectRecordCounts(run(), {{S3WG6, 10, 15}, {-1, 0, 0}, {T4340, 10, 16}, {T4350, 4, 15}, {T4355, 10, 15}}, 95);
  expectGradeMetadata(run(), {{S3WG6, 0, 493.15, 30, 34, true},
                              {T4340, 0, 563.15, 30, 33, true},
                              {T4350, 0, 568.15, 0, 33, true},
                              {T4355, 0, 568.15, 25, 33, true}});
  for (long uid : {S3WG6, T4340, T4350, T4355}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(std::string::npos, str(run().byId(uid).getComposition()).find("polyimide"));
    for (int o = 0; o < 2; ++o) expectResistivityPair(run(), uid, 0, o);
    EXPECT_EQ("conditioned", run().phaseLabel(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
  }
  expectNamedPolyamide(run(), T4340);
  EXPECT_EQ("moist", run().orientationLabel(T4340, P::ELECTRICAL_RESISTIVITY, 0, 1));
}

// The elongation in three layouts and the flexural modulus in three:
// S3WG6's speed in the phase and the yield in its one orientation, the T KR
// grades' yield in the phase; 4340 G6 dry and moist, 4350 conditioned at
// the first place, 4355 G5 held by the phase.
TEST(NylonsP64_Ultramid, ElongationAndFlexuralLayouts) {
  EXPECT_EQ("ISO 527, 50 mm/min", run().phaseLabel(S3WG6, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ("at yield", run().orientationLabel(S3WG6, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ(nullptr, run().find(S3WG6, P::PERCENT_ELONGATION, 0, 1));
  for (long uid : {T4350, T4355}) {
    EXPECT_EQ("ISO 527, at yield", run().phaseLabel(uid, P::PERCENT_ELONGATION, 0)) << uid;
    EXPECT_EQ("conditioned, 50 mm/min", run().orientationLabel(uid, P::PERCENT_ELONGATION, 0, 1)) << uid;
  }
  EXPECT_EQ("moist, at break", run().orientationLabel(T4340, P::PERCENT_ELONGATION, 0, 1));
  EXPECT_EQ("moist", run().orientationLabel(T4340, P::FLEXURAL_MODULUS, 0, 1));
  EXPECT_EQ("conditioned", run().orientationLabel(T4350, P::FLEXURAL_MODULUS, 0, 0));
  EXPECT_EQ(nullptr, run().find(T4350, P::FLEXURAL_MODULUS, 0, 1));
  EXPECT_EQ(nullptr, run().orientation(T4355, P::FLEXURAL_MODULUS, 0, 0));
  EXPECT_EQ("ISO 178", run().phaseLabel(T4355, P::FLEXURAL_MODULUS, 0));
  EXPECT_TRUE(run().at(T4355, P::FLEXURAL_MODULUS, 0).isSinglePointData());
}

// The sheets' densities follow the weighted dL/L, T KR 4340 G6's weighted
// average the source's 6.0E-05 1/K, not (2.25e-5 + 2 x 7.0e-5) / 3 =
// 5.4167E-05 of its own coefficients; T KR 4350 expands along the flow only
// with the sheet's straight density line (within 0.4 % of the density its
// expansion makes); every diffusivity follows the conductivity, specific
// heat and density.
TEST(NylonsP64_Ultramid, ExpansionDensityAndThermalValues) {
  expectUltramidExpansionAndThermal(run(), {{S3WG6, 1.31, 0.0031, 1.3, 328.16}, {T4355, 1.35, 0.0025, 1.4, 328.16}});
  const UltramidGrade t4340 = {T4340, 1.46, 0.0037, 1.2, 328.16};
  expectUltramidExpansionAveraging(run(), t4340, 6.0e-5, 1e-15);
  expectUltramidThermal(run(), t4340);
  for (int o = 0; o < 2; ++o)
    EXPECT_EQ(0u, str(run().at(T4340, P::MTE, 0, o).note).find(o == 0 ? "+/- 10% range" : "+/- 15% range")) << o;
  expectUltramidThermal(run(), {T4350, 1.16, 0.0023, 1.5, 328.16});
  expectExpansionFollowsDlL(run(), T4350, {0, 0, 0, 0}, 1e-5);
  EXPECT_EQ(nullptr, run().find(T4350, P::DL_L, 0, 1));
  const BlockOfData& rho = run().at(T4350, P::DENSITY, 0);
  for (double t = 293; t <= 328.16; t += 5) {
    const double d = valueOf(run(), T4350, P::DL_L, 0, 0, t);
    EXPECT_NEAR(1.16 / std::pow(1 + d, 3), valueAt(rho, P::DENSITY, t), 5e-3) << t;
  }
}

}  // namespace
