// The Rilsan polyamide 11 grade BESNO TL (zDefineNylonsPolyamidesP39), whose
// sheet's data (shared with BESNO TL NB) come from one block: counts and
// metadata, the resistivity pair, the tensile curves against the yield
// strength, the melt, and the creep sets at 23 and 80 C agreeing with the
// sheet's creep modulus, 1 h isochronous curve and 0.5 % creep strength.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP28_Support.h"

namespace {

using namespace NylonsP28Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(39, 39, 2, 1);
  return n;
}

double at(const BlockOfData& d, int p, double x) { return valueAt(d, p, x); }

TEST(NylonsP39_RilsanBesnoTl, AppendsOneGrade) {
  expectRecordCounts(run(), {{11782, 49, 5}}, 54);
  const Material& m = run().byId(11782);
  EXPECT_DOUBLE_EQ(459.15, m.getTmp());
  EXPECT_EQ(0.0, m.getFillerContentWtPct());
  EXPECT_EQ(28, (int)m.getGenericPolymerType());
  expectVersions(run(), 11782, "948", {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"}});
  EXPECT_EQ("conditioned", run().phaseLabel(11782, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
  expectResistivityPair(run(), 11782, 0, 0);
  EXPECT_NEAR(1e-12, at(run().at(11782, P::ELECTRICAL_CONDUCTIVITY, 0, 0), P::ELECTRICAL_CONDUCTIVITY, 293.15), 1e-24);
  EXPECT_EQ(47, expectTestedAtTheirLabelTemperature(run(), {11782}));
}

TEST(NylonsP39_RilsanBesnoTl, TensileMeltAndShear) {
  EXPECT_EQ(4, expectTensileCurves(run(), 11782));
  const BlockOfData& ys = run().at(11782, P::YIELD_STRENGTH, 0);
  EXPECT_EQ(243, ys.getTemperature(0));
  EXPECT_EQ(296, ys.getTemperature(1));
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& ss = run().at(11782, P::ENG_STRESS_ENG_STRAIN, 0, o);
    const double y = at(ys, P::YIELD_STRENGTH, ss.getRefTemperatureK());
    EXPECT_NEAR(y, at(ss, P::ENG_STRESS_ENG_STRAIN, ss.getTemperature(2)), 0.005 * y) << o;
  }
  expectMeltThins(run(), 11782, 2);
  expectJoins(run(), 11782, {{P::ENG_STRESS_ENG_STRAIN, 0, 0, 0, 0.07, 64.27, 0.01}});
  const BlockOfData& g = run().at(11782, P::SHEAR_MODULUS, 0, 0);
  EXPECT_EQ(403.16, g.getTemperature(5));
  for (int k = 1; k < 5; ++k) {
    const double x = g.getTemperature(k);
    EXPECT_NEAR(segmentValue(g, k - 1, x), segmentValue(g, k, x), 1e-3 * segmentValue(g, k, x)) << x;
  }
}

// Creep: eight stresses at 23 C and four at 80 C; the creep strengths are
// the stresses the isochronous curves reach their strain at, the 4.5 %
// level at 80 C alone.
TEST(NylonsP39_RilsanBesnoTl, CreepAt23And80C) {
  EXPECT_GE(expectCreepSetsAgree(run(), 11782, 0, {2, 4, 6, 8, 10, 12, 14, 15}), 30);
  EXPECT_GE(expectCreepSetsAgree(run(), 11782, 1, {1, 2, 3, 4}), 10);
  expectCreepStrengths(run(), 11782, 0, {{0.5, 1}, {1, 1}, {1.5, 1}, {2, 1}, {2.5, 10}, {3, 100}, {3.5, 1000}, {4, 1000}});
  expectCreepStrengths(run(), 11782, 1,
                       {{0.5, 1}, {1, 1}, {1.5, 1}, {2, 1}, {2.5, 1}, {3, 1}, {3.5, 10}, {4, 100}, {4.5, 1000}});
  EXPECT_EQ(nullptr, run().find(11782, P::CREEP_STRENGTH, 8, 0));
  EXPECT_GE(expectCreepStrengthsMeetIsochronous(run(), 11782, 0, 0), 10);
  EXPECT_GE(expectCreepStrengthsMeetIsochronous(run(), 11782, 1, 1), 10);
  expectValuesAt(run(), {{11782, P::CREEP_MODULUS_PLASTICS, 0, 0, 1, 0.7395, 1e-4},
                         {11782, P::ISOCHRONOUS_CREEP, 0, 0, 0.0221, 15.03, 0.01},
                         {11782, P::CREEP_STRENGTH, 0, 0, 1, 3.644, 1e-3}});
}

}  // namespace
