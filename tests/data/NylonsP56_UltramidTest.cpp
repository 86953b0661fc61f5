// The glass-fibre Ultramid polyamide 6 grades B3EG3, B3EG5, B3EG6 and B3G8
// (zDefineNylonsPolyamidesP56): counts and metadata, the grades named
// polyamides where their source says "PI 6", the flexural modulus in its
// three forms, B3EG6's shear modulus and specific volume, and the
// electrical, thermal and expansion values with their densities.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP47_Support.h"

namespace {

using namespace NylonsP47Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(56, 56, 4, 4);
  return n;
}

constexpr long B3EG3 = 3057, B3EG5 = 11816, B3EG6 = 3055, B3G8 = 11819;

TEST(NylonsP56_Ultramid, AppendsTheFourGrades) {
  expectRecordCounts(run(), {{B3EG3, 11, 14}, {B3EG5, 10, 14}, {B3EG6, 13, 14}, {B3G8, 10, 16}}, 102);
  expectGradeMetadata(run(), {{B3EG3, 0, 493.15, 15, 30, true},
                              {B3EG5, 0, 493.15, 25, 30, true},
                              {B3EG6, 0, 493.15, 30, 30, true},
                              {B3G8, 0, 493.15, 40, 30, true}});
  for (long uid : {B3EG3, B3EG5, B3EG6, B3G8}) {
    expectNamedPolyamide(run(), uid);
    for (int o = 0; o < 2; ++o) expectResistivityPair(run(), uid, 0, o);
    EXPECT_EQ("dry, at break", run().orientationLabel(uid, P::PERCENT_ELONGATION, 0, 0)) << uid;
    EXPECT_EQ("dry", run().orientationLabel(uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0)) << uid;
  }
}

// B3EG3 and B3EG6 hold the brochure's dry curves by the phase, continuous
// at their breakpoints and falling from room temperature on; B3G8 gives
// single values dry and conditioned; B3EG5 none.
TEST(NylonsP56_Ultramid, FlexuralModulusInThreeForms) {
  for (long uid : {B3EG3, B3EG6}) {
    SCOPED_TRACE(uid);
    const BlockOfData& d = run().at(uid, P::FLEXURAL_MODULUS, 0);
    EXPECT_EQ("dry", run().phaseLabel(uid, P::FLEXURAL_MODULUS, 0));
    EXPECT_EQ(nullptr, run().orientation(uid, P::FLEXURAL_MODULUS, 0, 0));
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k), v = segmentValue(d, k - 1, x);
      EXPECT_NEAR(v, segmentValue(d, k, x), 1e-5 * v) << x;
    }
    for (double t = 296.15; t <= 373.15; t += 7)
      EXPECT_LT(valueAt(d, P::FLEXURAL_MODULUS, t), valueAt(d, P::FLEXURAL_MODULUS, t - 7)) << t;
  }
  expectJoins(run(), B3EG3, {{P::FLEXURAL_MODULUS, 0, -1, 0, 308, 4.7210, 1e-4}});
  EXPECT_EQ(nullptr, run().find(B3EG5, P::FLEXURAL_MODULUS, 0, -1));
  EXPECT_EQ(nullptr, run().orientation(B3EG5, P::FLEXURAL_MODULUS, 0, 0));
  EXPECT_EQ("ISO 178", run().phaseLabel(B3G8, P::FLEXURAL_MODULUS, 0));
  expectValuesAt(run(), {{B3G8, P::FLEXURAL_MODULUS, 0, 0, 293.15, 10.5, 1e-9},
                         {B3G8, P::FLEXURAL_MODULUS, 0, 1, 293.15, 7.4, 1e-9}});
}

// B3EG6's torsion modulus is held as ln G: 3.36 GPa at 225 K, 0.110 GPa at
// 501 K, falling throughout and continuous; its specific volume at 0.1 MPa
// rises from 1 / 1.36 cm3/g and carries the pressure.
TEST(NylonsP56_Ultramid, B3EG6ShearModulusAndSpecificVolume) {
  for (long uid : {B3EG3, B3EG5, B3G8}) {
    EXPECT_EQ(nullptr, run().find(uid, P::SHEAR_MODULUS, 0, -1)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::SPECIFIC_VOLUME, 0, -1)) << uid;
  }
  const BlockOfData& g = run().at(B3EG6, P::SHEAR_MODULUS, 0);
  EXPECT_EQ(8, (int)g.getEquationType());
  expectValuesAt(run(), {{B3EG6, P::SHEAR_MODULUS, 0, -1, 225, 3.3625, 1e-3},
                         {B3EG6, P::SHEAR_MODULUS, 0, -1, 501, 0.11035, 1e-4},
                         {B3EG6, P::SPECIFIC_VOLUME, 0, -1, 293, 0.73531, 1e-5},
                         {B3EG6, P::SPECIFIC_VOLUME, 0, -1, 588.71, 0.86119, 1e-5}});
  for (const BlockOfData* d : {&g, &run().at(B3EG6, P::SPECIFIC_VOLUME, 0)}) {
    for (int k = 1; k < d->getNumOfEqu(); ++k) {
      const double x = d->getTemperature(k), v = segmentValue(*d, k - 1, x);
      EXPECT_NEAR(v, segmentValue(*d, k, x), 1e-5 * v) << x;
    }
  }
  for (double t = 230; t <= 501; t += 5)
    EXPECT_LT(valueAt(g, P::SHEAR_MODULUS, t), valueAt(g, P::SHEAR_MODULUS, t - 5)) << t;
  const BlockOfData& sv = run().at(B3EG6, P::SPECIFIC_VOLUME, 0);
  EXPECT_EQ(0.1, sv.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ("tested at pressure = SS(0.1 MPA)SS", run().phaseLabel(B3EG6, P::SPECIFIC_VOLUME, 0));
  EXPECT_NEAR(1 / 1.36, valueAt(sv, P::SPECIFIC_VOLUME, 293), 1e-4);
  for (double t = 298; t <= 588.71; t += 5)
    EXPECT_GT(valueAt(sv, P::SPECIFIC_VOLUME, t), valueAt(sv, P::SPECIFIC_VOLUME, t - 5)) << t;
}

// The sheets' densities follow the weighted dL/L, and the diffusivities the
// conductivity, specific heat and density.
TEST(NylonsP56_Ultramid, ExpansionDensityAndThermalValues) {
  expectUltramidExpansionAndThermal(run(), {{B3EG3, 1.23, 0.0034, 1.6, 328.16},
                                            {B3EG5, 1.32, 0.0035, 1.5, 328.16},
                                            {B3EG6, 1.36, 0.0036, 1.5, 328.16},
                                            {B3G8, 1.43, 0.0036, 1.4, 328.16}});
}

}  // namespace
