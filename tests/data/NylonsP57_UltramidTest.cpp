// The Ultramid polyamide 6 grades B3GK24, B3GM35, B3K, B3L and B3M6
// (zDefineNylonsPolyamidesP57): counts and metadata, B3K's melting
// temperature and composition mended, the grades named polyamides where
// their source says "PI", the flexural values by grade, the yield labels of
// B3K and B3L, the shear modulus curves, and the expansion sets with their
// densities.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP47_Support.h"

namespace {

using namespace NylonsP47Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(57, 57, 4, 5);
  return n;
}

constexpr long B3GK24 = 11825, B3GM35 = 11824, B3K = 3052, B3L = 11815, B3M6 = 3053;

// Every grade, B3K too, melts as polyamide 6 does.
TEST(NylonsP57_Ultramid, AppendsTheFiveGrades) {
  expectRecordCounts(run(), {{B3GK24, 10, 16}, {B3GM35, 10, 14}, {B3K, 1, 16}, {B3L, 10, 13}, {B3M6, 12, 15}}, 117);
  expectGradeMetadata(run(), {{B3GK24, 0, 493.15, 30, 30, true},
                              {B3GM35, 0, 493.15, 40, 30, true},
                              {B3K, 0, 493.15, 0, 30, true},
                              {B3L, 0, 493.15, 0, 30, true},
                              {B3M6, 0, 493.15, 30, 30, true}});
  for (long uid : {B3GK24, B3GM35, B3K, B3L, B3M6}) {
    SCOPED_TRACE(uid);
    expectNamedPolyamide(run(), uid);
    for (int o = 0; o < 2; ++o) expectResistivityPair(run(), uid, 0, o);
    EXPECT_EQ("conditioned", run().phaseLabel(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
    EXPECT_EQ(nullptr, run().find(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 1, -1));
  }
  EXPECT_EQ(std::string::npos, str(run().byId(B3K).getComposition()).find("polyamidepolyamide"));
}

// B3GK24 gives its flexural modulus dry and conditioned, B3K and B3L dry,
// B3M6 the conditioned value beside the brochure's dry curve, B3GM35 none.
TEST(NylonsP57_Ultramid, FlexuralValuesByGrade) {
  const struct {
    long uid;
    bool dry, conditioned;
  } grades[] = {
      {B3GK24, true, true}, {B3GM35, false, false}, {B3K, true, false}, {B3L, true, false}, {B3M6, true, true}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    EXPECT_EQ(g.dry, run().find(g.uid, P::FLEXURAL_MODULUS, 0, 0) != nullptr);
    EXPECT_EQ(g.conditioned, run().find(g.uid, P::FLEXURAL_MODULUS, 0, 1) != nullptr);
    if (g.dry) {
      EXPECT_EQ("ISO 178", run().phaseLabel(g.uid, P::FLEXURAL_MODULUS, 0));
    }
  }
  const BlockOfData& curve = run().at(B3M6, P::FLEXURAL_MODULUS, 0, 0);
  EXPECT_EQ(3, curve.getNumOfEqu());
  EXPECT_TRUE(run().at(B3M6, P::FLEXURAL_MODULUS, 0, 1).isSinglePointData());
  expectValuesAt(run(), {{B3M6, P::FLEXURAL_MODULUS, 0, 0, 233, 5.5493, 1e-3},
                         {B3M6, P::FLEXURAL_MODULUS, 0, 0, 293, 4.9744, 1e-3},
                         {B3M6, P::FLEXURAL_MODULUS, 0, 0, 383.16, 0.86200, 1e-4}});
  for (int k = 1; k < 3; ++k) {
    const double x = curve.getTemperature(k), v = segmentValue(curve, k - 1, x);
    EXPECT_NEAR(v, segmentValue(curve, k, x), 1e-4 * v) << x;
  }
  // The dry curve lies above the conditioned value at room temperature.
  EXPECT_GT(valueAt(curve, P::FLEXURAL_MODULUS, 296.15), valueOf(run(), B3M6, P::FLEXURAL_MODULUS, 0, 1, 293.15));
}

// B3K names the speed in the phase and the state in the orientations, with
// its elongation at yield; B3L names the yield in the phase and state and
// speed in the orientations, and gives no elongation.
TEST(NylonsP57_Ultramid, YieldLabels) {
  EXPECT_EQ("ISO 527, 50 mm/min", run().phaseLabel(B3K, P::YIELD_STRENGTH, 0));
  EXPECT_EQ("dry", run().orientationLabel(B3K, P::YIELD_STRENGTH, 0, 0));
  EXPECT_EQ("dry, at yield", run().orientationLabel(B3K, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ("at yield", run().phaseLabel(B3L, P::YIELD_STRENGTH, 0));
  EXPECT_EQ("conditioned, 50 mm/min", run().orientationLabel(B3L, P::YIELD_STRENGTH, 0, 1));
  EXPECT_EQ(nullptr, run().find(B3L, P::PERCENT_ELONGATION, 0, 0));
  for (long uid : {B3K, B3L}) EXPECT_EQ(nullptr, run().find(uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0)) << uid;
}

// The torsion moduli are held as ln G, fall throughout, and their segments
// agree in the logarithm within 3e-5 at their breakpoints.
TEST(NylonsP57_Ultramid, ShearModulusCurves) {
  expectValuesAt(run(), {{B3K, P::SHEAR_MODULUS, 0, -1, 223, 1.4115, 1e-3},
                         {B3K, P::SHEAR_MODULUS, 0, -1, 489, 0.017819, 1e-5},
                         {B3M6, P::SHEAR_MODULUS, 0, -1, 316, 1.1502, 1e-3},
                         {B3M6, P::SHEAR_MODULUS, 0, -1, 497, 0.019644, 1e-5}});
  for (long uid : {B3K, B3M6}) {
    SCOPED_TRACE(uid);
    const BlockOfData& g = run().at(uid, P::SHEAR_MODULUS, 0);
    EXPECT_EQ("dry", run().phaseLabel(uid, P::SHEAR_MODULUS, 0));
    EXPECT_EQ(8, (int)g.getEquationType());
    for (int k = 1; k < g.getNumOfEqu(); ++k) {
      const double x = g.getTemperature(k);
      EXPECT_NEAR(DataTest::polynomialValue(g.getEquation(k - 1), x), DataTest::polynomialValue(g.getEquation(k), x),
                  3e-5)
          << x;
    }
    const double lo = g.getTemperature(0), hi = g.getTemperature(g.getNumOfEqu());
    for (double t = lo + 4; t <= hi; t += 4)
      EXPECT_LT(valueAt(g, P::SHEAR_MODULUS, t), valueAt(g, P::SHEAR_MODULUS, t - 4)) << t;
  }
}

// B3K holds its density as a single value and no expansion; the others'
// sheets' densities follow the weighted dL/L, and every diffusivity the
// conductivity, specific heat and density.
TEST(NylonsP57_Ultramid, ExpansionDensityAndThermalValues) {
  const BlockOfData& rho = run().at(B3K, P::DENSITY, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ("", str(rho.note));
  for (int p : {P::DL_L, P::MTE, P::CTE}) EXPECT_EQ(nullptr, run().find(B3K, p, 0, 0)) << p;
  expectUltramidThermal(run(), {B3K, 1.13, 0.0033, 1.7, 328.16});
  expectUltramidExpansionAndThermal(run(), {{B3GK24, 1.34, 0.0034, 1.4, 328.16},
                                            {B3GM35, 1.48, 0.0038, 1.3, 328.16},
                                            {B3L, 1.10, 0.0032, 1.5, 328.16},
                                            {B3M6, 1.38, 0.0031, 1.4, 328.16}});
}

}  // namespace
