// The glass-fibre Ultramid polyamide 6 grades B3WG5, B3WG6, B3WG6 high speed
// and B3WG7 (zDefineNylonsPolyamidesP59): counts and metadata, B3WG5 named a
// polyamide where its source says "PI", the flexural modulus in its forms
// (B3WG6's curve that of B3EG6), B3WG5's tensile curves, the melts, and the
// electrical, thermal and expansion values with their densities.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP47_Support.h"

namespace {

using namespace NylonsP47Test;
using P = DefinePropNames;

// From Ultramid B3EG6 (zDefineNylonsPolyamidesP56) on, to compare the shared
// flexural curve.
const Nylons& run() {
  static const Nylons n(56, 59, 4, 4 + 5 + 4 + 4);
  return n;
}

constexpr long B3WG5 = 3058, B3WG6 = 3056, B3WG6_HS = 3077, B3WG7 = 11817, B3EG6 = 3055;

TEST(NylonsP59_Ultramid, AppendsTheFourGrades) {
  const Nylons one(59, 59, 4, 4);
  expectRecordCounts(one, {{B3WG5, 17, 15}, {B3WG6, 12, 15}, {B3WG6_HS, 11, 10}, {B3WG7, 10, 16}}, 106);
  expectGradeMetadata(one, {{B3WG5, 0, 493.15, 25, 30, true},
                            {B3WG6, 0, 493.15, 30, 30, false},
                            {B3WG6_HS, 0, 493.15, 30, 30, false},
                            {B3WG7, 0, 493.15, 35, 30, true}});
  for (long uid : {B3WG5, B3WG6, B3WG6_HS, B3WG7}) expectNamedPolyamide(one, uid);
  EXPECT_EQ("", str(one.byId(B3WG6_HS).getMaterialNote()));
}

// B3WG5 gives its surface resistivity dry and conditioned, B3WG7
// conditioned only, the B3WG6 grades none; the high-speed grade has no
// thermal or electrical values; the pairs are the sheets'.
TEST(NylonsP59_Ultramid, ElectricalAndThermalValues) {
  EXPECT_EQ("dry", run().phaseLabel(B3WG5, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ("conditioned", run().phaseLabel(B3WG5, P::SURFACE_ELECTRICAL_RESISTIVITY, 1));
  EXPECT_EQ("conditioned", run().phaseLabel(B3WG7, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(nullptr, run().find(B3WG7, P::SURFACE_ELECTRICAL_RESISTIVITY, 1, -1));
  for (long uid : {B3WG6, B3WG6_HS})
    EXPECT_EQ(nullptr, run().find(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1)) << uid;
  for (long uid : {B3WG5, B3WG6, B3WG7})
    for (int o = 0; o < 2; ++o) expectResistivityPair(run(), uid, 0, o);
  EXPECT_EQ("dry", str(run().at(B3WG6, P::ELECTRICAL_RESISTIVITY, 0, 0).note));
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT})
    EXPECT_EQ(nullptr, run().find(B3WG6_HS, p, 0, p == P::ELECTRICAL_RESISTIVITY ? 0 : -1)) << p;
  expectUltramidExpansionAndThermal(
      run(),
      {{B3WG5, 1.32, 0.0035, 1.5, 328.16}, {B3WG6, 1.36, 0.0036, 1.5, 328.16}, {B3WG7, 1.41, 0.0036, 1.4, 328.16}});
  expectUltramidExpansion(run(), {B3WG6_HS, 1.35, 0, 0, 328.16}, 1e-12);
}

// The flexural modulus: B3WG5's own dry curve, continuous and falling from
// room temperature; B3WG6's the one it shares with B3EG6; single values dry
// and conditioned for the other two, lower conditioned.
TEST(NylonsP59_Ultramid, FlexuralModulusInItsForms) {
  expectJoins(run(), B3WG5,
              {{P::FLEXURAL_MODULUS, 0, -1, 0, 277, 7.6798, 1e-4},
               {P::FLEXURAL_MODULUS, 0, -1, 1, 307, 6.1260, 1e-4},
               {P::FLEXURAL_MODULUS, 0, -1, 2, 323, 4.4542, 1e-4}});
  const BlockOfData& d = run().at(B3WG5, P::FLEXURAL_MODULUS, 0);
  for (double t = 296.15; t <= 383.16; t += 5)
    EXPECT_LT(valueAt(d, P::FLEXURAL_MODULUS, t), valueAt(d, P::FLEXURAL_MODULUS, t - 5)) << t;
  expectSameCurve(run(), B3WG6, B3EG6, P::FLEXURAL_MODULUS, 0, -1);
  for (long uid : {B3WG6_HS, B3WG7}) {
    EXPECT_EQ("ISO 178", run().phaseLabel(uid, P::FLEXURAL_MODULUS, 0)) << uid;
    EXPECT_LT(valueOf(run(), uid, P::FLEXURAL_MODULUS, 0, 1, 293.15),
              valueOf(run(), uid, P::FLEXURAL_MODULUS, 0, 0, 293.15))
        << uid;
  }
  EXPECT_EQ("ISO 527, 5 mm/min", run().phaseLabel(B3WG6, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ("ISO 527", run().phaseLabel(B3WG6_HS, P::ELASTIC_MODULUS, 0));
}

// B3WG5's dry tensile curves at 2 mm/min stop at 2.7 %, each rising to its
// end and lower at each warmer test beyond the first few tenths of a percent.
TEST(NylonsP59_Ultramid, B3WG5TensileCurves) {
  EXPECT_EQ(6, expectTensileCurves(run(), B3WG5));
  const double temps[] = {-20, 23, 60, 100, 120, 150};
  for (int o = 0; o < 6; ++o) {
    const BlockOfData& s = run().at(B3WG5, P::ENG_STRESS_ENG_STRAIN, 0, o);
    EXPECT_DOUBLE_EQ(temps[o] + 273.15, s.getRefTemperatureK());
    EXPECT_EQ(0.027, s.getTemperature(1));
    EXPECT_EQ(0.0004, s.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    if (o == 0) continue;
    for (double e = 0.003; e <= 0.027; e += 0.003)
      EXPECT_LT(valueAt(s, P::ENG_STRESS_ENG_STRAIN, e), valueOf(run(), B3WG5, P::ENG_STRESS_ENG_STRAIN, 0, o - 1, e))
          << o << " at " << e;
  }
}

// The B3WG6 grades' melts at 280 C thin with the shear rate, the high-speed
// grade's below the standard one's; neither has a solid phase.
TEST(NylonsP59_Ultramid, Melts) {
  for (long uid : {B3WG6, B3WG6_HS}) {
    expectMeltThins(run(), uid, 1);
    EXPECT_EQ(553.15, run().at(uid, P::APPARENT_VISCOSITY, 1, 0).getRefTemperatureK());
  }
  for (double rate = 100; rate <= 10000; rate *= 2)
    EXPECT_LT(valueOf(run(), B3WG6_HS, P::APPARENT_VISCOSITY, 1, 0, rate),
              valueOf(run(), B3WG6, P::APPARENT_VISCOSITY, 1, 0, rate))
        << rate;
}

}  // namespace
