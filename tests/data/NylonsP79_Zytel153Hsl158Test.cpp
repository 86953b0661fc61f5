// The nylon 612 grades Zytel 153HSL, 158 and 158L
// (zDefineNylonsPolyamidesP79): counts, identity fields and version codes,
// the resistivity loops, the expansion with the density of its weighted
// average, the creep families made of one model per grade and temperature,
// 158L's moisture states and the dissipation factor stored in two forms.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP76_Support.h"

namespace {

using namespace NylonsP76Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(79, 79, 4, 3);
  return n;
}

constexpr long Z153 = 2003, Z158 = 2004, Z158L = 2005;

TEST(NylonsP79_Zytel153Hsl158, AppendsTheGrades) {
  expectRecordCounts(run(), {{Z153, 18, 14}, {Z158, 18, 3}, {Z158L, 24, 6}}, 83);
  for (long uid : {Z153, Z158, Z158L}) EXPECT_EQ(35, (int)run().byId(uid).getGenericPolymerType()) << uid;
  EXPECT_EQ(491.15, run().byId(Z153).getTmp());
  EXPECT_EQ(0.0, run().byId(Z158).getTmp());
  EXPECT_EQ("", str(run().byId(Z158).getMaterialNote()));
  EXPECT_EQ(491.15, run().byId(Z158L).getTmp());
  expectVersions(run(), Z153, "948", {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"}});
  expectVersions(run(), Z158, "948", {{P::ELASTIC_MODULUS, "992"}});
  expectVersions(run(), Z158L, "948", {{P::ELASTIC_MODULUS, "948 992"}});
  EXPECT_EQ(33, expectTestedAtTheirLabelTemperature(run(), {Z153, Z158, Z158L}));
  EXPECT_EQ("", str(run().at(Z158, P::DENSITY, 0, -1).note));
  // Zytel 158's fatigue sits in phase 1, 158L's in phase 0, both "50% RH".
  EXPECT_EQ(nullptr, run().find(Z158, P::FATIGUE_S_N_CURVE, 0, 0));
  EXPECT_EQ("50% RH", run().phaseLabel(Z158, P::FATIGUE_S_N_CURVE, 1));
  EXPECT_EQ("50% RH", run().phaseLabel(Z158L, P::FATIGUE_S_N_CURVE, 0));
  for (long uid : {Z158, Z158L}) {
    const int q = uid == Z158 ? 1 : 0;
    EXPECT_EQ(-1,
              run().at(uid, P::FATIGUE_S_N_CURVE, q, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
}

// The loops store 1e13 and 1e11 under both properties; each direction's
// coefficient follows its dL/L, the weighted average is (parallel + 2
// transverse) / 3 and the sheet's density follows it within 0.1 %; 158L
// holds 153HSL's texts.
TEST(NylonsP79_Zytel153Hsl158, ResistivityExpansionAndDensity) {
  for (long uid : {Z153, Z158L}) {
    for (int o : {0, 1}) {
      expectResistivityPair(run(), uid, 0, o);
      EXPECT_EQ(o == 0 ? 1e13 : 1e11, valueOf(run(), uid, P::ELECTRICAL_RESISTIVITY, 0, o, 293.15)) << uid;
    }
    for (int o = 0; o < 3; ++o) expectExpansionFollowsDlL(run(), uid, {0, o, o, o}, 1e-6);
    for (double t = 233; t <= 433; t += 20) {
      const double a0 = valueOf(run(), uid, P::MTE, 0, 0, t), a1 = valueOf(run(), uid, P::MTE, 0, 1, t);
      EXPECT_NEAR((a0 + 2 * a1) / 3, valueOf(run(), uid, P::MTE, 0, 2, t), 1e-12) << t;
    }
  }
  const BlockOfData& rho = run().at(Z153, P::DENSITY, 0, 0);
  EXPECT_NEAR(1.06, valueAt(rho, P::DENSITY, 293), 1e-4);
  expectDensityFollowsDlL(run(), Z153, rho, 2, 433.16, 1e-3);
  for (int p : {P::DL_L, P::MTE, P::CTE})
    for (int o = 0; o < 3; ++o)
      EXPECT_EQ(str(run().at(Z153, p, 0, o).getEquation(0)), str(run().at(Z158L, p, 0, o).getEquation(0)));
  EXPECT_EQ(str(rho.getEquation(0)), str(run().at(Z158L, P::DENSITY, 0, -1).getEquation(0)));
}

// The isochronous curves rise with strain and soften with time; each creep
// strength falls with time, grows with its strain and is, within the
// family's tolerance, the stress of the isochronous curves at its strain.
TEST(NylonsP79_Zytel153Hsl158, CreepFamilies) {
  const CreepFamily families[] = {
      {Z153, 0, 0, {0.1, 1, 10}, 0.03}, {Z158, 0, 0, {0.1, 1, 10, 5000}, 0.02}, {Z158, 1, 1, {0.1, 1, 100}, 1e-6}};
  int compared = 0;
  for (const CreepFamily& f : families) compared += expectCreepFamily(run(), f);
  EXPECT_EQ(27, compared);
  EXPECT_EQ("5,000 h", run().orientationLabel(Z158, P::ISOCHRONOUS_CREEP, 0, 3));
  EXPECT_EQ(5000,
            run().at(Z158, P::ISOCHRONOUS_CREEP, 0, 3).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  for (int q = 0; q < 3; ++q) {
    EXPECT_LT(valueOf(run(), Z158, P::CREEP_STRENGTH, q, 1, 100), valueOf(run(), Z158, P::CREEP_STRENGTH, q, 0, 100))
        << q;
  }
}

// Zytel 158L: the yield under the tensile strength, the conditioned state
// under the dry one; its flexural curves fall with temperature; the
// conditioned dissipation factor gives 0.15 to 1 kHz and 0.1 at 1 MHz in
// both its forms.
TEST(NylonsP79_Zytel153Hsl158, MoistureStatesAndDissipation) {
  for (double t = 233; t <= 394; t += 3) {
    SCOPED_TRACE(t);
    const double u1 = valueOf(run(), Z158L, P::ULTIMATE_TENSILE_STRENGTH, 1, -1, t);
    const double y1 = valueOf(run(), Z158L, P::YIELD_STRENGTH, 1, -1, t);
    EXPECT_LT(y1, u1);
    if (t <= 350) {
      EXPECT_LE(valueOf(run(), Z158L, P::YIELD_STRENGTH, 0, -1, t),
                valueOf(run(), Z158L, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, t) + 1e-9);
      EXPECT_LT(u1, valueOf(run(), Z158L, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, t));
    }
  }
  for (double t = 233; t <= 473; t += 4) {
    const double dry = valueOf(run(), Z158L, P::FLEXURAL_MODULUS, 0, -1, t);
    EXPECT_LT(valueOf(run(), Z158L, P::FLEXURAL_MODULUS, 1, -1, t), dry) << t;
    EXPECT_GT(dry, valueOf(run(), Z158L, P::FLEXURAL_MODULUS, 0, -1, t + 0.16)) << t;
  }
  const BlockOfData& lnln = run().at(Z158, P::DISSIPATION_FACTOR, 1, 0);
  const BlockOfData& lnx = run().at(Z158L, P::DISSIPATION_FACTOR, 2, 0);
  for (double f : {100.0, 500.0, 1000.0, 1e6}) {
    const double want = f <= 1000 ? 0.15 : 0.1;
    EXPECT_NEAR(want, valueAt(lnln, P::DISSIPATION_FACTOR, f), 1e-6) << f;
    EXPECT_NEAR(want, valueAt(lnx, P::DISSIPATION_FACTOR, f), 1e-6) << f;
  }
}

}  // namespace
