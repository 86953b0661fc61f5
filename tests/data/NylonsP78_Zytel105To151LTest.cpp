// The carbon-black nylon 66 grades Zytel 105 BK010A, 105F BK010 and 114L
// BK097 and the nylon 612 grades Zytel 151 and 151L
// (zDefineNylonsPolyamidesP78): counts and identity fields, the
// resistivity loops, moduli made of E and v, the order of the moisture
// states, 151L's expansion with its density and its creep family, and the
// dielectric curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP76_Support.h"

namespace {

using namespace NylonsP76Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(78, 78, 4, 5);
  return n;
}

constexpr long Z105 = 2001, Z105F = 9813, Z114L = 9814, Z151 = 3067, Z151L = 2002;
constexpr int PA612 = 35, PA66 = 36;

TEST(NylonsP78_Zytel105To151L, AppendsTheGrades) {
  expectRecordCounts(run(), {{Z105, 12, 13}, {Z105F, 4, 7}, {Z114L, 4, 1}, {Z151, 2, 1}, {Z151L, 25, 14}}, 83);
  const struct {
    long uid;
    double tm, tg;
    int type;
    bool note;
  } ids[] = {{Z105, 536.15, 0, PA66, true},
             {Z105F, 536.15, 333.15, PA66, true},
             {Z114L, 0, 0, PA66, false},
             {Z151, 0, 0, PA612, false},
             {Z151L, 491.15, 0, PA612, true}};
  for (const auto& r : ids) {
    const Material& m = run().byId(r.uid);
    EXPECT_EQ(r.tm, m.getTmp()) << r.uid;
    EXPECT_EQ(r.tg, m.getTg()) << r.uid;
    EXPECT_EQ(r.type, (int)m.getGenericPolymerType()) << r.uid;
    EXPECT_EQ(r.note, !str(m.getMaterialNote()).empty()) << r.uid;
  }
  expectVersions(
      run(), Z105, "948",
      {{P::SPECIFIC_HEAT, "948 990"}, {P::THERMAL_CONDUCTIVITY, "948 990"}, {P::THERMAL_DIFFUSIVITY, "948 990"}});
  for (long uid : {Z105F, Z114L, Z151}) expectVersions(run(), uid, "948");
  expectVersions(run(), Z151L, "948", {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"}, {P::SPECIFIC_HEAT, "990"}});
  EXPECT_EQ(23, expectTestedAtTheirLabelTemperature(run(), {Z105, Z105F, Z114L, Z151, Z151L}));
  EXPECT_EQ("BK010A", run().phaseLabel(Z105, P::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(350.1, run().at(Z105, P::ULTIMATE_TENSILE_STRENGTH, 1, -1).getTemperature(1));
  EXPECT_EQ(433.16, run().at(Z151L, P::DENSITY, 0, -1).getTemperature(1));
  EXPECT_EQ(443.16, run().at(Z151, P::ELECTRICAL_RESISTIVITY, 0, -1).getTemperature(2));
}

// Each loop stores one value or curve under both properties; Zytel 151 and
// 151L share the resistivity curve; the shear and bulk moduli are those of
// E and v; the diffusivity is k / (4.184 cp rho).
TEST(NylonsP78_Zytel105To151L, ResistivityModuliAndThermalValues) {
  const struct {
    long uid;
    int phase, orientation;
  } pairs[] = {{Z105, 0, 0}, {Z105, 0, 1}, {Z151, 0, -1}, {Z151L, 0, -1}, {Z151L, 1, -1}};
  for (const auto& r : pairs) expectResistivityPair(run(), r.uid, r.phase, r.orientation);
  EXPECT_EQ(1e12, valueOf(run(), Z105, P::ELECTRICAL_RESISTIVITY, 0, 0, 293.15));
  EXPECT_EQ(1e10, valueOf(run(), Z105, P::ELECTRICAL_RESISTIVITY, 0, 1, 293.15));
  EXPECT_EQ(1e11, valueOf(run(), Z151L, P::ELECTRICAL_RESISTIVITY, 1, -1, 293.15));
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(str(run().at(Z151, P::ELECTRICAL_RESISTIVITY, 0, -1).getEquation(k)),
              str(run().at(Z151L, P::ELECTRICAL_RESISTIVITY, 0, -1).getEquation(k)));
  }
  for (long uid : {Z105, Z151L}) expectModuliFollowEAndV(run(), uid, 0, 0);
  const double cp = valueOf(run(), Z105, P::SPECIFIC_HEAT, 0, 0, 293.15);
  EXPECT_NEAR(1.68 / 4.184, cp, 1e-7);
  const double a = valueOf(run(), Z105, P::THERMAL_CONDUCTIVITY, 0, 0, 293.15) /
                   (4.184 * cp * valueOf(run(), Z105, P::DENSITY, 0, -1, 293.15));
  EXPECT_NEAR(a, valueOf(run(), Z105, P::THERMAL_DIFFUSIVITY, 0, 0, 293.15), 1e-4 * a);
}

// Zytel 105 BK010A: the yield stays under the tensile strength, the
// conditioned strength and flexural modulus under the dry ones, and the
// elongation grows with temperature.
TEST(NylonsP78_Zytel105To151L, MoistureStatesOfZytel105) {
  for (double t = 233; t <= 394; t += 3) {
    const double uts = valueOf(run(), Z105, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, t);
    EXPECT_LE(valueOf(run(), Z105, P::YIELD_STRENGTH, 0, -1, t), uts) << t;
    if (t <= 350) {
      const double wet = valueOf(run(), Z105, P::ULTIMATE_TENSILE_STRENGTH, 1, -1, t);
      EXPECT_LT(wet, uts) << t;
      EXPECT_LT(valueOf(run(), Z105, P::PERCENT_ELONGATION, 0, 0, t),
                valueOf(run(), Z105, P::PERCENT_ELONGATION, 0, 0, t + 3));
      EXPECT_LT(valueOf(run(), Z105, P::PERCENT_ELONGATION, 1, 0, t),
                valueOf(run(), Z105, P::PERCENT_ELONGATION, 1, 0, t + 3));
    }
    if (t <= 296) {
      EXPECT_LE(valueOf(run(), Z105, P::YIELD_STRENGTH, 1, -1, t),
                valueOf(run(), Z105, P::ULTIMATE_TENSILE_STRENGTH, 1, -1, t));
    }
    if (t >= 293 && t <= 350) {
      EXPECT_LT(valueOf(run(), Z105, P::FLEXURAL_MODULUS, 1, -1, t),
                valueOf(run(), Z105, P::FLEXURAL_MODULUS, 0, -1, t));
    }
  }
  expectJoins(run(), Z105, {{P::FLEXURAL_MODULUS, 0, -1, 0, 350, 0.69, 1e-4}});
}

// Zytel 151L: each direction's coefficient follows its dL/L, the weighted
// average is (parallel + 2 transverse) / 3 and the sheet's density follows
// it within 0.2 %; the isochronous curves rise and soften with time and
// give the creep strengths at their strains within 2 %, the 5000 h curve
// labelled with a thousands separator.
TEST(NylonsP78_Zytel105To151L, ExpansionAndCreepOfZytel151L) {
  for (int o = 0; o < 3; ++o) expectExpansionFollowsDlL(run(), Z151L, {0, o, o, o}, 1e-6);
  for (double t = 233; t <= 433; t += 20) {
    const double a0 = valueOf(run(), Z151L, P::CTE, 0, 0, t), a1 = valueOf(run(), Z151L, P::CTE, 0, 1, t);
    EXPECT_NEAR((a0 + 2 * a1) / 3, valueOf(run(), Z151L, P::CTE, 0, 2, t), 1e-12) << t;
  }
  const BlockOfData& rho = run().at(Z151L, P::DENSITY, 0, -1);
  EXPECT_NEAR(1.06, valueAt(rho, P::DENSITY, 293), 1e-4);
  expectDensityFollowsDlL(run(), Z151L, rho, 2, 433.16, 2e-3);
  EXPECT_EQ(10, expectCreepFamily(run(), {Z151L, 0, 0, {0.1, 1, 100, 5000}, 0.02}));
  EXPECT_EQ("5,000 h", run().orientationLabel(Z151L, P::ISOCHRONOUS_CREEP, 0, 3));
  EXPECT_EQ(100, run().at(Z151L, P::CREEP_STRENGTH, 2, 0).getTemperature(0));
}

// The permittivities fall with frequency and are higher conditioned; the
// two-segment curves meet at 1 kHz; Zytel 105F repeats Zytel 105's
// permittivity texts and 105F and 114L end their conditioned dissipation
// factor on the same line.
TEST(NylonsP78_Zytel105To151L, DielectricCurves) {
  for (long uid : {Z105, Z105F, Z114L, Z151L}) {
    for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
      for (int q = 0; q < 2; ++q) {
        const BlockOfData& d = run().at(uid, p, q, 0);
        EXPECT_EQ(296.15, d.getRefTemperatureK());
        if (d.getNumOfEqu() == 2) {
          EXPECT_NEAR(segmentValue(d, 0, 1000), segmentValue(d, 1, 1000), 1e-6) << uid << " " << p << " " << q;
        }
      }
    }
    const int dk = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;
    for (double f = 100; f < 1e6; f *= 10) {
      EXPECT_GT(valueOf(run(), uid, dk, 1, 0, f), valueOf(run(), uid, dk, 0, 0, f)) << uid << " at " << f;
      EXPECT_GT(valueOf(run(), uid, dk, 1, 0, f), valueOf(run(), uid, dk, 1, 0, f * 10)) << uid << " at " << f;
      EXPECT_GE(valueOf(run(), uid, dk, 0, 0, f), valueOf(run(), uid, dk, 0, 0, f * 10)) << uid << " at " << f;
    }
  }
  for (int q = 0; q < 2; ++q) {
    EXPECT_EQ(str(run().at(Z105, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, q, 0).getEquation(0)),
              str(run().at(Z105F, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, q, 0).getEquation(0)));
  }
  EXPECT_EQ(str(run().at(Z114L, P::DISSIPATION_FACTOR, 1, 0).getEquation(1)),
            str(run().at(Z105F, P::DISSIPATION_FACTOR, 1, 0).getEquation(1)));
}

}  // namespace
