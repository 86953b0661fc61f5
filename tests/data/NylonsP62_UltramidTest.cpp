// The Ultramid polyamide 6 grades B35EG3, B35WZ4 and B4, the separator and
// the polyamide 66/6 grades C3U and C3U11 (zDefineNylonsPolyamidesP62):
// counts and metadata, B35EG3's flexural curve shared with B3EG3 and its
// shear modulus, B4's density and melt, the C3U grades' labels by property,
// and the electrical, thermal and expansion values with their densities.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP47_Support.h"

namespace {

using namespace NylonsP47Test;
using P = DefinePropNames;

// From Ultramid B3EG3 (zDefineNylonsPolyamidesP56) on, to compare the shared
// flexural curve.
const Nylons& run() {
  static const Nylons n(56, 62, 4, 4 + 5 + 4 + 4 + 3 + 5 + 6);
  return n;
}

constexpr long B35EG3 = 3054, B35WZ4 = 11847, B4 = 3075, C3U = 11835, C3U11 = 11836, B3EG3 = 3057;

TEST(NylonsP62_Ultramid, AppendsTheGradesAndTheSeparator) {
  const Nylons one(62, 62, 4, 6);
  expectRecordCounts(one, {{B35EG3, 12, 15}, {B35WZ4, 10, 5}, {B4, 1, 1}, {-1, 0, 0}, {C3U, 10, 15}, {C3U11, 0, 13}},
                     82);
  expectGradeMetadata(one, {{B35EG3, 0, 493.15, 15, 30, true},
                            {B35WZ4, 0, 493.15, 0, 30, false},
                            {B4, 0, 0, 0, 30, false},
                            {C3U, 0, 516.15, 0, 32, true},
                            {C3U11, 0, 513.15, 0, 32, true}});
  for (long uid : {B35EG3, B35WZ4, C3U, C3U11}) expectNamedPolyamide(one, uid);
  for (long uid : {B35EG3, C3U, C3U11})
    for (int o = 0; o < 2; ++o) expectResistivityPair(one, uid, 0, o);
  EXPECT_EQ("dry", one.phaseLabel(B35EG3, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ("conditioned", one.phaseLabel(B35EG3, P::SURFACE_ELECTRICAL_RESISTIVITY, 1));
  for (long uid : {C3U, C3U11}) {
    EXPECT_EQ("conditioned", one.phaseLabel(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0)) << uid;
    EXPECT_EQ(nullptr, one.find(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 1, -1)) << uid;
  }
}

// B35EG3's dry flexural curve is B3EG3's; its torsion modulus is held as ln
// G, falls throughout and is continuous.
TEST(NylonsP62_Ultramid, B35EG3Curves) {
  expectSameCurve(run(), B35EG3, B3EG3, P::FLEXURAL_MODULUS, 0, -1);
  const BlockOfData& g = run().at(B35EG3, P::SHEAR_MODULUS, 0);
  EXPECT_EQ(8, (int)g.getEquationType());
  EXPECT_EQ("dry", run().phaseLabel(B35EG3, P::SHEAR_MODULUS, 0));
  for (int k = 1; k < 3; ++k) {
    const double x = g.getTemperature(k), v = segmentValue(g, k - 1, x);
    EXPECT_NEAR(v, segmentValue(g, k, x), 1e-4 * v) << x;
  }
  for (double t = 227; t <= 501; t += 4)
    EXPECT_LT(valueAt(g, P::SHEAR_MODULUS, t), valueAt(g, P::SHEAR_MODULUS, t - 4)) << t;
  EXPECT_EQ("", str(run().at(B35EG3, P::SPECIFIC_HEAT, 0).note));
}

// The C3U grades label the second state moist in their moduli, yield
// strengths and resistivities but conditioned in their elongations at
// yield; C3U11 holds its density as a single value.
TEST(NylonsP62_Ultramid, C3UGradesLabelsByProperty) {
  for (long uid : {C3U, C3U11}) {
    SCOPED_TRACE(uid);
    for (int p : {P::ELASTIC_MODULUS, P::YIELD_STRENGTH, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY})
      EXPECT_EQ("moist", run().orientationLabel(uid, p, 0, 1)) << p;
    EXPECT_EQ("conditioned, at yield", run().orientationLabel(uid, P::PERCENT_ELONGATION, 0, 1));
    EXPECT_EQ("ISO 527, 5 mm/min", run().phaseLabel(uid, P::YIELD_STRENGTH, 0));
    EXPECT_EQ("ISO 527, 50 mm/min", run().phaseLabel(uid, P::PERCENT_ELONGATION, 0));
  }
  EXPECT_TRUE(run().at(C3U11, P::DENSITY, 0).isSinglePointData());
  expectValuesAt(run(), {{C3U11, P::ELECTRICAL_RESISTIVITY, 0, 0, 293.15, 1e14, 1e8},
                         {C3U, P::ELECTRICAL_RESISTIVITY, 0, 1, 293.15, 1e9, 1e3}});
}

// The sheets' densities follow the weighted dL/L (B35EG3's directions noted
// with their spread), and the diffusivities the conductivity, specific heat
// and density.
TEST(NylonsP62_Ultramid, ExpansionDensityAndThermalValues) {
  expectUltramidExpansionAndThermal(run(), {{B35EG3, 1.23, 0.0034, 1.6, 328.16}, {C3U, 1.16, 0.0033, 1.7, 328.16}});
  expectUltramidExpansion(run(), {B35WZ4, 1.07, 0, 0, 328.16}, 1e-12);
  for (int o = 0; o < 2; ++o)
    EXPECT_EQ(0u, str(run().at(B35EG3, P::DL_L, 0, o).note).find("+/- 10% spread in values, ")) << o;
  EXPECT_EQ(std::string::npos, str(run().at(B35EG3, P::DL_L, 0, 2).note).find("spread"));
  EXPECT_EQ("parallel", run().orientationLabel(C3U, P::DL_L, 0, 0));
  EXPECT_EQ("normal", run().orientationLabel(C3U, P::DL_L, 0, 1));
}

// B4's density 1.13 g/cm3 is a single value; its melt at 250 C is level
// within 2 % below 100 1/s, where the source's curve bulges, and thins
// from there to 300,000 1/s.
TEST(NylonsP62_Ultramid, B4DensityAndMelt) { expectUnfilledDensityAndMelt(run(), B4, 523.15, 10, 300000, 100, 0.02); }

}  // namespace
