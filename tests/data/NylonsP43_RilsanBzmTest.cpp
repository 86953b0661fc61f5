// The glass-fibre polyamide 11 grades of the Rilsan BZM series
// (zDefineNylonsPolyamidesP43): counts and metadata, the tensile curves
// against the yield line and the tensile strength over temperature, the
// dielectric and melt curves, and BZM 30 0 TL's creep at 23 and 80 C
// agreeing with the sheet's 80 C, 25 MPa creep modulus.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP28_Support.h"

namespace {

using namespace NylonsP28Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(43, 43, 4, 4);
  return n;
}

double at(const BlockOfData& d, int p, double x) { return valueAt(d, p, x); }

TEST(NylonsP43_RilsanBzm, AppendsFourGrades) {
  expectRecordCounts(run(), {{11792, 4, 4}, {11793, 4, 3}, {2087, 10, 7}, {11794, 39, 5}}, 76);
  const struct {
    long uid;
    double tm, filler;
  } grades[] = {{11792, 462.15, 8}, {11793, 462.15, 8}, {2087, 459.15, 23}, {11794, 462.15, 30}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    const Material& m = run().byId(g.uid);
    EXPECT_DOUBLE_EQ(g.tm, m.getTmp());
    EXPECT_EQ(g.filler, m.getFillerContentWtPct());
    EXPECT_EQ(28, (int)m.getGenericPolymerType());
    expectVersions(run(), g.uid, "948", {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"}});
  }
  EXPECT_EQ(str(run().byId(11792).getOtherNames()), str(run().byId(11793).getOtherNames()));
  for (long uid : {2087L, 11794L}) expectResistivityPair(run(), uid, 0, 0);
}

// The 8 % grades' curves tested to yield end on their yield line; the 23
// and 30 % grades' curves, tested to fracture, end at their tensile strength
// over temperature, the 30 % grade's above the 23 % grade's.
TEST(NylonsP43_RilsanBzm, TensileCurvesAndStrengths) {
  for (long uid : {11792L, 11793L}) {
    EXPECT_EQ(3, expectTensileCurves(run(), uid)) << uid;
    const BlockOfData& ys = run().at(uid, P::YIELD_STRENGTH, 0);
    for (int o = 1; o < 3; ++o) {
      const BlockOfData& c = run().at(uid, P::ENG_STRESS_ENG_STRAIN, 0, o);
      const double y = at(ys, P::YIELD_STRENGTH, c.getRefTemperatureK());
      EXPECT_NEAR(y, at(c, P::ENG_STRESS_ENG_STRAIN, c.getTemperature(c.getNumOfEqu())), 1e-3 * y) << uid << " " << o;
    }
  }
  EXPECT_EQ(str(run().at(11792, P::YIELD_STRENGTH, 0).getEquation(0)), str(run().at(11793, P::YIELD_STRENGTH, 0).getEquation(0)));
  EXPECT_NEAR(54.9, at(run().at(11792, P::YIELD_STRENGTH, 0), P::YIELD_STRENGTH, 296), 0.05);
  for (long uid : {2087L, 11794L}) {
    EXPECT_EQ(4, expectTensileCurves(run(), uid)) << uid;
    const BlockOfData& uts = run().at(uid, P::ULTIMATE_TENSILE_STRENGTH, 0);
    EXPECT_EQ(2, uts.getNumOfEqu());
    EXPECT_EQ(373.16, uts.getTemperature(2));
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& c = run().at(uid, P::ENG_STRESS_ENG_STRAIN, 0, o);
      const double top = at(uts, P::ULTIMATE_TENSILE_STRENGTH, c.getRefTemperatureK());
      EXPECT_NEAR(top, at(c, P::ENG_STRESS_ENG_STRAIN, c.getTemperature(c.getNumOfEqu())), 1e-3 * top) << uid << " " << o;
    }
  }
  for (double t = 243; t <= 373; t += 10) {
    EXPECT_GT(at(run().at(11794, P::ULTIMATE_TENSILE_STRENGTH, 0), P::ULTIMATE_TENSILE_STRENGTH, t),
              at(run().at(2087, P::ULTIMATE_TENSILE_STRENGTH, 0), P::ULTIMATE_TENSILE_STRENGTH, t));
  }
}

TEST(NylonsP43_RilsanBzm, DielectricAndMelt) {
  expectRenyDielectrics(run(), {{2087, 0, 5.0, 5.0, 0.03, 0.02}, {11794, 0, 5.0, 5.0, 0.03, 0.02}});
  expectMeltThins(run(), 2087, 2);
  expectMeltThins(run(), 11794, 3);
  const BlockOfData& g = run().at(2087, P::SHEAR_MODULUS, 0, 0);
  EXPECT_EQ(8, (int)g.getEquationType());
  EXPECT_EQ(443.16, g.getTemperature(5));
}

TEST(NylonsP43_RilsanBzm, CreepAt23And80C) {
  EXPECT_GE(expectCreepSetsAgree(run(), 11794, 0, {5, 10, 15, 20, 25, 30, 35, 40}), 25);
  EXPECT_GE(expectCreepSetsAgree(run(), 11794, 1, {5, 10, 15, 20, 25}), 15);
  expectCreepStrengths(run(), 11794, 0, {{0.5, 1}, {1, 10}, {1.5, 1000}});
  expectCreepStrengths(run(), 11794, 1, {{0.5, 1}, {1, 1}, {1.5, 10}});
  EXPECT_GE(expectCreepStrengthsMeetIsochronous(run(), 11794, 0, 0), 5);
  EXPECT_GE(expectCreepStrengthsMeetIsochronous(run(), 11794, 1, 1), 5);
  const BlockOfData& q = run().at(11794, P::CREEP_MODULUS_PLASTICS, 1, 4);
  EXPECT_EQ(2, q.getNumOfEqu());
  EXPECT_NEAR(segmentValue(q, 0, 100), segmentValue(q, 1, 100), 1e-3);
}

}  // namespace
