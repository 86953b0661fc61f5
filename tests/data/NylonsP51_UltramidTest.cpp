// The glass-fibre Ultramid A3WG5, A3WG6 and A3WG7 grades
// (zDefineNylonsPolyamidesP51): counts and metadata, the grades named
// polyamides where their source says polyimide, the flexural curves they share
// with the A3E grades, A3WG6's dissipation factors and melt, A3WG7's flexural
// fatigue, and the expansion sets with their densities.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP47_Support.h"

namespace {

using namespace NylonsP47Test;
using P = DefinePropNames;

// From Ultramid A3EG5 on, to compare the shared curves.
const Nylons& run() {
  static const Nylons n(46, 51, 4, 7 + 3 + 4 + 2 + 5 + 3);
  return n;
}

constexpr long A3WG5 = 3063, A3WG6 = 3076, A3WG7 = 3061;

TEST(NylonsP51_Ultramid, AppendsTheThreeGrades) {
  const Nylons one(51, 51, 4, 3);
  expectRecordCounts(one, {{A3WG5, 11, 15}, {A3WG6, 13, 19}, {A3WG7, 14, 15}}, 87);
  expectGradeMetadata(
      one, {{A3WG5, 0, 533.15, 25, 36, true}, {A3WG6, 0, 533.15, 30, 36, true}, {A3WG7, 0, 533.15, 35, 36, true}});
  for (long uid : {A3WG5, A3WG6, A3WG7}) {
    expectNamedPolyamide(one, uid);
    for (int o = 0; o < 2; ++o) expectResistivityPair(one, uid, 0, o);
  }
}

// "Same data given for" grades hold the same curve: A3WG5's flexural modulus
// is A3EG5's (and A3HG5's), A3WG7's A3EG7's.
TEST(NylonsP51_Ultramid, SharedFlexuralCurves) {
  const struct {
    long mine, other;
    int phase, orientation;
  } shared[] = {{A3WG5, 3064, 0, 0}, {A3WG5, 3065, 0, 0}, {A3WG7, 3062, 0, -1}};
  for (const auto& s : shared) expectSameCurve(run(), s.mine, s.other, P::FLEXURAL_MODULUS, s.phase, s.orientation);
  EXPECT_EQ(nullptr, run().find(A3WG6, P::FLEXURAL_MODULUS, 0, -1));
  expectValuesAt(run(), {{A3WG5, P::FLEXURAL_MODULUS, 0, 0, 233, 7.32, 0.01},
                         {A3WG5, P::FLEXURAL_MODULUS, 0, 0, 393.16, 3.66, 0.01},
                         {A3WG7, P::FLEXURAL_MODULUS, 0, -1, 233, 9.65, 0.01},
                         {A3WG7, P::FLEXURAL_MODULUS, 0, -1, 383.16, 4.63, 0.01}});
  for (int k = 1; k < 3; ++k) {
    const BlockOfData& d = run().at(A3WG7, P::FLEXURAL_MODULUS, 0, -1);
    const double x = d.getTemperature(k);
    EXPECT_NEAR(segmentValue(d, k - 1, x), segmentValue(d, k, x), 3e-5) << x;
  }
}

// A3WG6's dissipation factor dry is level, conditioned that of Ultramid A3HG6
// HR; its melt thins from 449 to 43.1 Pa s and has no phase 0.
TEST(NylonsP51_Ultramid, DissipationFactorsAndMelt) {
  expectValuesAt(run(), {{A3WG6, P::DISSIPATION_FACTOR, 0, 0, 100, 0.014, 1e-9},
                         {A3WG6, P::DISSIPATION_FACTOR, 0, 0, 1e6, 0.014, 1e-9},
                         {A3WG6, P::DISSIPATION_FACTOR, 1, 0, 100, 0.230, 1e-3},
                         {A3WG6, P::DISSIPATION_FACTOR, 1, 0, 1e6, 0.300, 1e-3},
                         {A3WG6, P::APPARENT_VISCOSITY, 1, 0, 100, 449, 0.5},
                         {A3WG6, P::APPARENT_VISCOSITY, 1, 0, 10000, 43.1, 0.05}});
  EXPECT_EQ(str(run().at(11809, P::DISSIPATION_FACTOR, 0, 0).getEquation(0)),
            str(run().at(A3WG6, P::DISSIPATION_FACTOR, 1, 0).getEquation(0)));
  EXPECT_EQ("tested at $$23C$$, conditioned", run().orientationLabel(A3WG6, P::DISSIPATION_FACTOR, 1, 0));
  EXPECT_EQ(nullptr, run().find(A3WG6, P::APPARENT_VISCOSITY, 0, 0));
}

// A3WG7's flexural fatigue at R = -1: lower at each higher temperature and
// falling with the cycles.
TEST(NylonsP51_Ultramid, FlexuralFatigue) {
  const double temps[] = {296.15, 353.15, 403.15};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run().at(A3WG7, P::FATIGUE_S_N_CURVE, 0, o);
    EXPECT_EQ(temps[o], d.getRefTemperatureK());
    EXPECT_EQ(-1, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_GT(valueAt(d, P::FATIGUE_S_N_CURVE, 5000), valueAt(d, P::FATIGUE_S_N_CURVE, 5e6));
    if (o == 0) continue;
    for (double n = 5000; n <= 5e6; n *= 10) {
      EXPECT_LT(valueAt(d, P::FATIGUE_S_N_CURVE, n), valueOf(run(), A3WG7, P::FATIGUE_S_N_CURVE, 0, o - 1, n)) << n;
    }
  }
  expectValuesAt(run(), {{A3WG7, P::FATIGUE_S_N_CURVE, 0, 0, 5000, 85.6, 0.1},
                         {A3WG7, P::FATIGUE_S_N_CURVE, 0, 0, 5e6, 50.1, 0.1},
                         {A3WG7, P::FATIGUE_S_N_CURVE, 0, 2, 5000, 32.9, 0.1},
                         {A3WG7, P::FATIGUE_S_N_CURVE, 0, 2, 5e6, 21.0, 0.1}});
}

TEST(NylonsP51_Ultramid, ExpansionDensityAndThermalValues) {
  const UltramidGrade grades[] = {{A3WG5, 1.32, 0.0034, 1.6, 328.16}, {A3WG7, 1.41, 0.0035, 1.5, 328.16}};
  for (const UltramidGrade& g : grades) {
    expectUltramidExpansion(run(), g, 1e-12);
    expectUltramidThermal(run(), g);
  }
  // A3WG6's sheet density is 1.36 g/cm3 at 293 K, its diffusivity made with 1.36.
  const UltramidGrade a3wg6 = {A3WG6, 1.36, 0.0035, 1.5, 328.16};
  expectUltramidExpansion(run(), a3wg6, 1e-12);
  expectUltramidThermal(run(), a3wg6);
}

}  // namespace
