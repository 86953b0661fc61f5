// The separator and the Vespel SCP polyimides SCP-5000, SCP-5050 and
// SCP-50094 (zDefineNylonsPolyamidesP67): counts and metadata, the
// resistivity pairs, the processing forms as phases and orientations, the
// shear and bulk moduli made of E and v, the weighted-average expansion with
// the densities made of it, the diffusivities, and the dielectric curves
// over the logarithm of the frequency.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP47_Support.h"

namespace {

using namespace NylonsP47Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(67, 67, 4, 4);
  return n;
}

constexpr long SCP5000 = 11892, SCP5050 = 11901, SCP50094 = 11891;

TEST(NylonsP67_VespelScp, AppendsTheSeparatorAndTheGrades) {
  expectRecordCounts(run(), {{-1, 0, 0}, {SCP5000, 12, 4}, {SCP5050, 21, 5}, {SCP50094, 30, 8}}, 80);
  const double noFiller = Material().getFillerContentWtPct();
  expectGradeMetadata(run(), {{SCP5000, 0, 0, noFiller, POLYIMIDE, true},
                              {SCP5050, 0, 0, noFiller, POLYIMIDE, true},
                              {SCP50094, 0, 0, noFiller, POLYIMIDE, true}});
  expectResistivityPair(run(), SCP5000, 0, -1);
  expectResistivityPair(run(), SCP5050, 0, -1);
  expectResistivityPair(run(), SCP50094, 0, -1);
  EXPECT_EQ("isostatic molded", run().phaseLabel(SCP5000, P::ELECTRICAL_CONDUCTIVITY, 0));
  EXPECT_EQ("direct-formed", run().phaseLabel(SCP50094, P::ELECTRICAL_RESISTIVITY, 0));
}

// SCP-50094 holds its direct-formed material at index 0 and its isostatic
// molded one at index 1, as phases of the mechanical and thermal curves and
// as orientations of the solid's values; its density keeps the isostatic
// single value beside the direct-formed curve.
TEST(NylonsP67_VespelScp, FormsAsPhasesAndOrientations) {
  for (int p :
       {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION, P::ELASTIC_MODULUS, P::POISSONS_RATIO, P::SHEAR_MODULUS,
        P::BULK_MODULUS, P::FLEXURAL_STRENGTH, P::FLEXURAL_MODULUS, P::THERMAL_CONDUCTIVITY}) {
    EXPECT_EQ("direct-formed", run().phaseLabel(SCP50094, p, 0)) << p;
    EXPECT_EQ("isostatic molded", run().phaseLabel(SCP50094, p, 1)) << p;
  }
  for (int p : {P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY}) {
    EXPECT_EQ("direct-formed", run().orientationLabel(SCP50094, p, 0, 0)) << p;
    EXPECT_EQ("isostatic molded", run().orientationLabel(SCP50094, p, 0, 1)) << p;
  }
  EXPECT_TRUE(run().at(SCP50094, P::DENSITY, 0, 1).isSinglePointData());
  EXPECT_EQ(1, run().at(SCP50094, P::DENSITY, 0, 0).getNumOfEqu());
  EXPECT_EQ("solid", run().phaseLabel(SCP50094, P::DENSITY, 0));
  EXPECT_EQ("in tension", run().orientationLabel(SCP5000, P::ELASTIC_MODULUS, 0, 0));
  EXPECT_EQ("in compression", run().orientationLabel(SCP5000, P::ELASTIC_MODULUS, 0, 1));
  // The thermal conductivity's two segments meet at their breakpoint.
  for (int q = 0; q < 2; ++q) {
    const BlockOfData& k = run().at(SCP50094, P::THERMAL_CONDUCTIVITY, q);
    ASSERT_EQ(2, k.getNumOfEqu());
    const double x = k.getTemperature(1);
    EXPECT_NEAR(segmentValue(k, 0, x), segmentValue(k, 1, x), 1e-9) << q;
  }
}

// Shear and bulk moduli are the lines through E / (2 (1 + v)) and
// E / (3 (1 - 2 v)) of the same phase at 23 and 260 C.
TEST(NylonsP67_VespelScp, ShearAndBulkModuliFollowEAndV) {
  const struct {
    long uid;
    int phase;
  } forms[] = {{SCP5050, 0}, {SCP50094, 0}, {SCP50094, 1}};
  for (const auto& f : forms) {
    for (double t : {296.0, 533.0}) {
      SCOPED_TRACE(testing::Message() << f.uid << " phase " << f.phase << " at " << t);
      const double e = valueOf(run(), f.uid, P::ELASTIC_MODULUS, f.phase, -1, t);
      const double v = valueOf(run(), f.uid, P::POISSONS_RATIO, f.phase, -1, t);
      EXPECT_NEAR(e / (2 * (1 + v)), valueOf(run(), f.uid, P::SHEAR_MODULUS, f.phase, -1, t), 1e-6 * e);
      EXPECT_NEAR(e / (3 * (1 - 2 * v)), valueOf(run(), f.uid, P::BULK_MODULUS, f.phase, -1, t), 1e-6 * e);
    }
  }
}

// The direct-formed grades expand parallel and perpendicular to the molding
// pressure, with the brochure's weighted average (2 parallel +
// perpendicular) / 3 and the density the room-temperature one over the cube
// of 1 + its dL/L; SCP-5000 gives one direction and a straight density line
// (within 0.05 % of the density its expansion makes).
TEST(NylonsP67_VespelScp, ExpansionAndDensity) {
  for (long uid : {SCP5050, SCP50094}) {
    expectPressureWeightedExpansion(run(), uid);
    EXPECT_EQ("direct-formed", run().phaseLabel(uid, P::DL_L, 0)) << uid;
    expectDensityFollowsDlL(run(), uid, run().at(uid, P::DENSITY, 0, 0), 2, 573.16, 1e-5);
  }
  expectExpansionFollowsDlL(run(), SCP5000, {0, 0, 0, 0}, 1e-6);
  EXPECT_EQ(nullptr, run().orientation(SCP5000, P::DL_L, 0, 1));
  expectDensityFollowsDlL(run(), SCP5000, run().at(SCP5000, P::DENSITY, 0, 0), 0, 573.16, 5e-4);
}

// Specific heats and diffusivities: SCP-5050's specific heat converted from
// 0.887 J/g-K and stored to seven digits; the diffusivities follow
// k / (rho cp) of the grade's conductivity curve and density at 20 C, within
// 0.3 % for SCP-50094 direct-formed, whose brochure value is a little high.
TEST(NylonsP67_VespelScp, SpecificHeatAndDiffusivity) {
  const double cp5050 = valueOf(run(), SCP5050, P::SPECIFIC_HEAT, 0, 0, 293.15);
  EXPECT_NEAR(0.887 / 4.184, cp5050, 1e-7);
  const struct {
    long uid;
    int kPhase, orientation;
    double rho, tolerance;
  } rows[] = {{SCP5050, 0, 0, -1, 1e-4}, {SCP50094, 0, 0, -1, 3e-3}, {SCP50094, 1, 1, 1.5, 1e-4}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.uid << " orientation " << r.orientation);
    const double k = valueOf(run(), r.uid, P::THERMAL_CONDUCTIVITY, r.kPhase, -1, 293);
    const double rho = r.rho > 0 ? r.rho : valueOf(run(), r.uid, P::DENSITY, 0, r.orientation, 293);
    const double cp = valueOf(run(), r.uid, P::SPECIFIC_HEAT, 0, r.orientation, 293.15) * 4.184;
    const double a = valueOf(run(), r.uid, P::THERMAL_DIFFUSIVITY, 0, r.orientation, 293.15);
    EXPECT_NEAR(k / (rho * cp), a, r.tolerance * a);
  }
}

// The dielectric curves are straight in ln f at 23 C: SCP-5050's
// permittivity falls from 100 Hz to 1 MHz through its value at 10 kHz, and
// both segments of every curve meet there.
TEST(NylonsP67_VespelScp, DielectricsOverLogFrequency) {
  for (long uid : {SCP5000, SCP5050, SCP50094}) {
    for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
      SCOPED_TRACE(testing::Message() << uid << " property " << p);
      const BlockOfData& d = run().at(uid, p, 0, 0);
      EXPECT_EQ(296.15, d.getRefTemperatureK());
      EXPECT_EQ("tested at $$23C$$", run().orientationLabel(uid, p, 0, 0));
      EXPECT_EQ(1e6, d.getTemperature(d.getNumOfEqu()));
      for (int k = 1; k < d.getNumOfEqu(); ++k) {
        const double x = d.getTemperature(k);
        EXPECT_NEAR(segmentValue(d, k - 1, x), segmentValue(d, k, x), 1e-6 * segmentValue(d, k, x));
      }
    }
  }
  const BlockOfData& dk = run().at(SCP5050, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0);
  EXPECT_NEAR(21.1, valueAt(dk, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 100), 1e-6);
  EXPECT_NEAR(20.6, valueAt(dk, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1e4), 1e-6);
  EXPECT_NEAR(19.1, valueAt(dk, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1e6), 1e-6);
}

}  // namespace
