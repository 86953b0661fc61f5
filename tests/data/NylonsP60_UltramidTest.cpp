// The filled Ultramid polyamide 6 grades B3WG10, B3WG12 HSP and B3WGM24
// (zDefineNylonsPolyamidesP60): counts and metadata, B3WG12 HSP's moduli by
// moisture and its tensile curves to fracture, B3WGM24's flexural values,
// and the electrical, thermal and expansion values with their densities.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP47_Support.h"

namespace {

using namespace NylonsP47Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(60, 60, 4, 3);
  return n;
}

constexpr long B3WG10 = 11818, B3WG12 = 3317, B3WGM24 = 3059;

// B3WGM24 gives no melting temperature, B3WG12 HSP no note.
TEST(NylonsP60_Ultramid, AppendsTheThreeGrades) {
  expectRecordCounts(run(), {{B3WG10, 10, 16}, {B3WG12, 30, 4}, {B3WGM24, 11, 15}}, 86);
  expectGradeMetadata(
      run(), {{B3WG10, 0, 493.15, 50, 30, true}, {B3WG12, 0, 493.15, 60, 30, false}, {B3WGM24, 0, 0, 30, 30, true}});
  for (long uid : {B3WG10, B3WG12, B3WGM24}) expectNamedPolyamide(run(), uid);
  EXPECT_EQ("", str(run().byId(B3WG12).getMaterialNote()));
  for (long uid : {B3WG10, B3WGM24})
    for (int o = 0; o < 2; ++o) expectResistivityPair(run(), uid, 0, o);
  EXPECT_EQ("conditioned", run().phaseLabel(B3WG10, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ("dry", run().phaseLabel(B3WGM24, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ("conditioned", run().phaseLabel(B3WGM24, P::SURFACE_ELECTRICAL_RESISTIVITY, 1));
}

// B3WG12 HSP's tensile modulus over temperature by the phase, dry above the
// sample with 1.35 % moisture from 262 K on (the brochure's curves cross
// below), both continuous and falling from room temperature on.
TEST(NylonsP60_Ultramid, B3WG12ModuliByMoisture) {
  EXPECT_EQ("dry", run().phaseLabel(B3WG12, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ("1.35% moisture", run().phaseLabel(B3WG12, P::ELASTIC_MODULUS, 1));
  for (int q = 0; q < 2; ++q) {
    const BlockOfData& d = run().at(B3WG12, P::ELASTIC_MODULUS, q);
    for (int k = 1; k < 3; ++k) {
      const double x = d.getTemperature(k), v = segmentValue(d, k - 1, x);
      EXPECT_NEAR(v, segmentValue(d, k, x), 1e-3 * v) << q << " at " << x;
    }
    for (double t = 298; t <= 413.16; t += 5)
      EXPECT_LT(valueAt(d, P::ELASTIC_MODULUS, t), valueAt(d, P::ELASTIC_MODULUS, t - 5)) << q << " at " << t;
  }
  for (double t = 262; t <= 413; t += 6)
    EXPECT_GT(valueOf(run(), B3WG12, P::ELASTIC_MODULUS, 0, -1, t),
              valueOf(run(), B3WG12, P::ELASTIC_MODULUS, 1, -1, t))
        << t;
}

// Nine curves per state, tested to fracture from -20 to 140 C: each rises
// from zero to its end; the strength at fracture falls with each warmer
// test and is lower conditioned, the 23 C ones near the sheet's strengths.
TEST(NylonsP60_Ultramid, B3WG12TensileCurves) {
  EXPECT_EQ(18, expectTensileCurves(run(), B3WG12));
  const double temps[] = {-20, 0, 23, 40, 60, 80, 100, 120, 140};
  const auto atFracture = [](int q, int o) {
    const BlockOfData& d = run().at(B3WG12, P::ENG_STRESS_ENG_STRAIN, q, o);
    return valueAt(d, P::ENG_STRESS_ENG_STRAIN, d.getTemperature(1));
  };
  for (int q = 0; q < 2; ++q) {
    for (int o = 0; o < 9; ++o) {
      const BlockOfData& d = run().at(B3WG12, P::ENG_STRESS_ENG_STRAIN, q, o);
      EXPECT_DOUBLE_EQ(temps[o] + 273.15, d.getRefTemperatureK());
      EXPECT_EQ(0.008, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      if (o > 0) {
        EXPECT_LT(atFracture(q, o), atFracture(q, o - 1)) << q << " " << o;
      }
      if (q == 1) {
        EXPECT_LT(atFracture(1, o), atFracture(0, o)) << o;
      }
    }
  }
  EXPECT_EQ("dry", run().phaseLabel(B3WG12, P::ENG_STRESS_ENG_STRAIN, 0));
  EXPECT_EQ("conditioned", run().phaseLabel(B3WG12, P::ENG_STRESS_ENG_STRAIN, 1));
  const double dry = valueOf(run(), B3WG12, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293.15);
  const double wet = valueOf(run(), B3WG12, P::ULTIMATE_TENSILE_STRENGTH, 0, 1, 293.15);
  EXPECT_NEAR(dry, atFracture(0, 2), 0.06 * dry);
  EXPECT_NEAR(wet, atFracture(1, 2), 0.08 * wet);
}

// B3WGM24: the conditioned flexural values as single values, the dry
// modulus as the brochure's curve, continuous, above the conditioned value.
TEST(NylonsP60_Ultramid, B3WGM24FlexuralValues) {
  EXPECT_EQ(nullptr, run().find(B3WGM24, P::FLEXURAL_STRENGTH, 0, 0));
  EXPECT_TRUE(run().at(B3WGM24, P::FLEXURAL_STRENGTH, 0, 1).isSinglePointData());
  const BlockOfData& curve = run().at(B3WGM24, P::FLEXURAL_MODULUS, 0, 0);
  EXPECT_EQ(5, curve.getNumOfEqu());
  for (int k = 1; k < 5; ++k) {
    const double x = curve.getTemperature(k), v = segmentValue(curve, k - 1, x);
    EXPECT_NEAR(v, segmentValue(curve, k, x), 1e-4 * v) << x;
  }
  EXPECT_GT(valueAt(curve, P::FLEXURAL_MODULUS, 296.15), valueOf(run(), B3WGM24, P::FLEXURAL_MODULUS, 0, 1, 293.15));
  EXPECT_EQ(nullptr, run().find(B3WGM24, P::THERMAL_CONDUCTIVITY, 0, -1));
  EXPECT_NEAR(1.3 / 4.184, valueOf(run(), B3WGM24, P::SPECIFIC_HEAT, 0, -1, 293.15), 1e-9);
}

// The sheets' densities follow the weighted dL/L; B3WG10's diffusivity its
// conductivity, specific heat and density.
TEST(NylonsP60_Ultramid, ExpansionDensityAndThermalValues) {
  expectUltramidExpansionAndThermal(run(), {{B3WG10, 1.55, 0.0038, 1.3, 328.16}});
  expectUltramidExpansion(run(), {B3WG12, 1.72, 0, 0, 328.16}, 1e-12);
  expectUltramidExpansion(run(), {B3WGM24, 1.37, 0, 0, 328.16}, 1e-12);
}

}  // namespace
