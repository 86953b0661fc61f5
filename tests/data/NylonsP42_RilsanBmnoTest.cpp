// The Rilsan polyamide 11 grades BMNO P40 TLD, BMNO TLD, BUM 30 and BZM 7 O
// TL (zDefineNylonsPolyamidesP42): counts and metadata, resistivity pairs,
// dielectric and melt curves, shear moduli, tensile curves against the
// yield strength, and the creep of the two BMNO grades at 23 and 120 C.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP28_Support.h"

namespace {

using namespace NylonsP28Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(42, 42, 4, 4);
  return n;
}

double at(const BlockOfData& d, int p, double x) { return valueAt(d, p, x); }

TEST(NylonsP42_RilsanBmno, AppendsFourGrades) {
  expectRecordCounts(run(), {{11788, 21, 6}, {11789, 31, 6}, {2086, 1, 1}, {11791, 4, 3}}, 73);
  const struct {
    long uid;
    double tm, filler;
  } grades[] = {{11788, 459.15, 0}, {11789, 459.15, 0}, {2086, 0, 30}, {11791, 189 + 273.15, 7}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    const Material& m = run().byId(g.uid);
    EXPECT_DOUBLE_EQ(g.tm, m.getTmp());
    EXPECT_EQ(g.filler, m.getFillerContentWtPct());
    EXPECT_EQ(28, (int)m.getGenericPolymerType());
    EXPECT_EQ(g.uid != 2086, !str(m.getMaterialNote()).empty());
    expectVersions(run(), g.uid, "948", {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"}});
  }
  EXPECT_EQ(nullptr, run().orientation(11791, P::FLEXURAL_MODULUS, 0, 0));
}

TEST(NylonsP42_RilsanBmno, ElectricalDielectricAndMelt) {
  expectResistivityPair(run(), 11788, 0, 0);
  expectResistivityPair(run(), 11789, 0, 0);
  EXPECT_NEAR(1e-9, at(run().at(11788, P::ELECTRICAL_CONDUCTIVITY, 0, 0), P::ELECTRICAL_CONDUCTIVITY, 293.15), 1e-21);
  expectRenyDielectrics(run(), {{11788, 0, 10.0, 4.0, 0.244, 0.104}, {11789, 0, 4.0, 3.0, 0.04, 0.03}});
  expectMeltThins(run(), 11788, 2);
  expectMeltThins(run(), 11789, 3);
  for (long uid : {11788L, 11789L}) {
    const BlockOfData& g = run().at(uid, P::SHEAR_MODULUS, 0, 0);
    EXPECT_EQ(8, (int)g.getEquationType()) << uid;
    EXPECT_EQ(5, g.getNumOfEqu()) << uid;
  }
  const BlockOfData& g = run().at(2086, P::SHEAR_MODULUS, 0, 0);
  EXPECT_EQ(0, (int)g.getEquationType());
  EXPECT_EQ(3, g.getNumOfEqu());
  EXPECT_EQ(428.16, g.getTemperature(3));
}

// BMNO TLD's curves tested to yield end at its yield strength at 23 C; BZM
// 7 O TL's at its yield line's values at 23 and 60 C.
TEST(NylonsP42_RilsanBmno, TensileCurves) {
  EXPECT_EQ(3, expectTensileCurves(run(), 11789));
  // The sheet's -30 C curve of BZM 7 O TL, tested to fracture, falls a little
  // before it breaks.
  EXPECT_EQ(3, expectTensileCurves(run(), 11791, {{0, 0}}));
  const BlockOfData& ss = run().at(11789, P::ENG_STRESS_ENG_STRAIN, 0, 1);
  EXPECT_NEAR(at(run().at(11789, P::YIELD_STRENGTH, 0, 0), P::YIELD_STRENGTH, 293.15),
              at(ss, P::ENG_STRESS_ENG_STRAIN, ss.getTemperature(3)), 1e-3);
  const BlockOfData& ys = run().at(11791, P::YIELD_STRENGTH, 0);
  EXPECT_EQ(296, ys.getTemperature(0));
  EXPECT_EQ(333.16, ys.getTemperature(1));
  EXPECT_NEAR(55.0, at(ys, P::YIELD_STRENGTH, 296), 0.05);
  for (int o = 1; o < 3; ++o) {
    const BlockOfData& c = run().at(11791, P::ENG_STRESS_ENG_STRAIN, 0, o);
    const double y = at(ys, P::YIELD_STRENGTH, c.getRefTemperatureK());
    EXPECT_NEAR(y, at(c, P::ENG_STRESS_ENG_STRAIN, c.getTemperature(c.getNumOfEqu())), 1e-3 * y) << o;
  }
  EXPECT_EQ(1, run().at(11791, P::ENG_STRESS_ENG_STRAIN, 0, 1).getNumOfEqu());
}

TEST(NylonsP42_RilsanBmno, Creep) {
  EXPECT_GE(expectCreepSetsAgree(run(), 11788, 0, {1, 2, 3, 4, 5}), 15);
  EXPECT_GE(expectCreepSetsAgree(run(), 11789, 0, {1, 2, 3, 4, 5}), 15);
  expectCreepStrengths(run(), 11788, 0, {{0.5, 1}, {1, 1}, {1.5, 1}, {2, 1}, {2.5, 10}, {3, 100}});
  expectCreepStrengths(run(), 11789, 0,
                       {{0.5, 1}, {1, 1}, {1.5, 1}, {2, 1}, {2.5, 1}, {3, 1}, {3.5, 1}, {4, 1}, {4.5, 1}, {5, 10}, {6, 100},
                        {7, 1000}});
  for (long uid : {11788L, 11789L}) EXPECT_GE(expectCreepStrengthsMeetIsochronous(run(), uid, 0, 0), 10) << uid;
  EXPECT_EQ(393.15, run().at(11789, P::CREEP_MODULUS_PLASTICS, 0, 0).getRefTemperatureK());
}

}  // namespace
