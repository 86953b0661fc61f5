// ZK30 and ZK51 (zDefineMgAlloysP22): the records and their sets, ZK51's
// thermal sets and diffusivity, the resistivity twin, and its total-strain
// creep on its master curves with the isochronous curves through it.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/MgAlloysTestSupport.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace MgAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

constexpr long ZK30 = 1703, ZK51 = 1704;
const WeightedClassRun& run() { return classRun(22, 40, 2); }

TEST(MgAlloysP22, AppendsTwoAlloysWithoutASeparator) {
  expectOnlyItsRecords(run());
  expectIdentity(run().record(0), ZK30, "ZK30", "bal. Mg, 3 Zn, 0.6 Zr (wt %)");
  const Material& zk51 = run().record(1);
  expectMaterialRecord(zk51, ZK51, "ZK51");
  expectDesignations(zk51, {{0, "M16510"}});
  expectMelting(run(), {{1, 823.15, 878.15}});
  expectSetCounts(run(), {{0, -1, 1, 1},
                          {1, -1, 46, 1},
                          {1, P::SPECIFIC_HEAT, 2, 0},
                          {1, P::CREEP_STRENGTH, 16, 0},
                          {1, P::ISOCHRONOUS_CREEP, 21, 0}});
  for (long uid : {ZK30, ZK51}) {
    EXPECT_EQ("", str(run().at(uid, P::DENSITY, 0).note)) << uid;
    EXPECT_EQ("", str(run().at(uid, P::DENSITY, 0).getReference())) << uid;
  }
}

// ZK51's specific heat in the solid and the liquid over one range; its
// diffusivity k / (4.184 cp rho) with the constant density over the range of
// the conductivity; one resistivity curve stored twice.
TEST(MgAlloysP22, ZK51ThermalSetsAndResistivityTwin) {
  const BlockOfData& solid = run().at(ZK51, P::SPECIFIC_HEAT, 0);
  const BlockOfData& liquid = run().at(ZK51, P::SPECIFIC_HEAT, 1);
  EXPECT_EQ(PhaseOrientationNames::LIQUID_PHASE.text(), run().phaseLabel(ZK51, P::SPECIFIC_HEAT, 1));
  for (const BlockOfData* d : {&solid, &liquid, &run().at(ZK51, P::THERMAL_DIFFUSIVITY, 0)}) {
    EXPECT_EQ(293, d->getTemperature(0));
    EXPECT_EQ(824, d->getTemperature(1));
  }
  EXPECT_LT(valueAt(solid, P::SPECIFIC_HEAT, 800), valueAt(liquid, P::SPECIFIC_HEAT, 800));
  const BlockOfData& k = run().at(ZK51, P::THERMAL_CONDUCTIVITY, 0, 0);
  const double rho = valueAt(run().at(ZK51, P::DENSITY, 0), P::DENSITY, 293.15);
  for (double T : {293.0, 400.0, 523.16}) {
    const double expected =
        valueAt(k, P::THERMAL_CONDUCTIVITY, T) / (4.184 * valueAt(solid, P::SPECIFIC_HEAT, T) * rho);
    EXPECT_NEAR(expected, valueAt(run().at(ZK51, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, T),
                0.005 * expected)
        << T;
  }
  FeAlloysTest::expectTwin(run().at(ZK51, P::ELECTRICAL_RESISTIVITY, 0, 0),
                           run().at(ZK51, P::ELECTRICAL_CONDUCTIVITY, 0, 0), "T5 temper, sand cast");
  EXPECT_EQ("T5 temper", run().phaseLabel(ZK51, P::YIELD_STRENGTH, 0));
  EXPECT_EQ("sand castings", run().orientationLabel(ZK51, P::YIELD_STRENGTH, 0, 0));
}

// ZK51's creep: the test curves at their Fahrenheit temperatures lie on their
// level's master curve within its spread; the isochronous curves meet the
// test curves at their time and temperature.
TEST(MgAlloysP22, ZK51CreepLevelsAndIsochronousCurves) {
  const int ISO = P::ISOCHRONOUS_CREEP;
  expectFahrenheitCreepOnMasters(run(), ZK51, 3, {8.4, 11.9, 15.3, 14.5}, {6, 6, 6, 5}, 366, 478, "960");
  for (int ph = 0; ph < 3; ++ph) expectIsochronousThroughCreepStrengths(run(), ZK51, ph, 7, 0, ph);
  EXPECT_EQ("1,000 h", run().orientationLabel(ZK51, ISO, 2, 6));
  EXPECT_EQ(nullptr, run().find(ZK51, ISO, 3, 0));
}

}  // namespace
