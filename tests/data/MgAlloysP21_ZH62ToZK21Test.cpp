// ZH62, ZK10 and ZK21 (zDefineMgAlloysP21): the records and their sets, the
// resistivity twins, ZH62's total-strain creep on its master curves and the
// isochronous curves through it, and ZK10's strengths and flow curves with
// the mended recrystallization note.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

constexpr long ZH62 = 1701, ZK10 = 10301, ZK21 = 1702;
const WeightedClassRun& run() { return classRun(21, 40, 4); }

TEST(MgAlloysP21, AppendsThreeAlloysAroundOneSeparator) {
  expectOnlyItsRecords(run());
  expectSeparator(run().record(1));
  const Material& zh62 = run().record(0);
  expectMaterialRecord(zh62, ZH62, "ZH62");
  expectDesignations(zh62, {{0, "M16620"}, {1, "3.5102"}});
  expectIdentity(run().record(2), ZK10, "ZK10", "bal. Mg, 1.32 Zn, 0.13 Zr (wt %)");
  const Material& zk21 = run().record(3);
  expectIdentity(zk21, ZK21, "ZK21", "bal. Mg, (2-2.6) Zn, (0.45-0.8) Zr (wt %)");
  expectDesignations(zk21, {{0, "M16210"}});
  // The liquidus alone: no solidus.
  expectMelting(run(), {{0, 0, 905.15}});
  expectSetCounts(
      run(),
      {{0, -1, 54, 1}, {0, P::CREEP_STRENGTH, 20, 0}, {0, P::ISOCHRONOUS_CREEP, 28, 0}, {2, -1, 5, 1}, {3, -1, 3, 1}});
}

// One resistivity curve stored twice per alloy; the densities without note
// or reference, but ZK10's estimate.
TEST(MgAlloysP21, ResistivityTwinsAndDensities) {
  FeAlloysTest::expectTwin(run().at(ZH62, P::ELECTRICAL_RESISTIVITY, 0, 0),
                           run().at(ZH62, P::ELECTRICAL_CONDUCTIVITY, 0, 0), "T5 temper, sand cast");
  FeAlloysTest::expectTwin(run().at(ZK21, P::ELECTRICAL_RESISTIVITY, 0, 0),
                           run().at(ZK21, P::ELECTRICAL_CONDUCTIVITY, 0, 0), "F temper, extruded, Dow Chemical");
  for (long uid : {ZH62, ZK21}) {
    EXPECT_EQ("", str(run().at(uid, P::DENSITY, 0).note)) << uid;
    EXPECT_EQ("", str(run().at(uid, P::DENSITY, 0).getReference())) << uid;
  }
  EXPECT_NE("", str(run().at(ZK10, P::DENSITY, 0).getReference()));
}

// ZH62's creep: the test curves at their Fahrenheit temperatures lie on their
// level's master curve within its spread; the isochronous curves meet the
// test curves at their time and temperature.
TEST(MgAlloysP21, ZH62CreepLevelsAndIsochronousCurves) {
  const int ISO = P::ISOCHRONOUS_CREEP;
  expectFahrenheitCreepOnMasters(run(), ZH62, 4, {12.7, 14.3, 17.5, 18.4}, {14, 15, 16, 16}, 366, 533, "960");
  for (int ph = 0; ph < 4; ++ph) expectIsochronousThroughCreepStrengths(run(), ZH62, ph, 7, 0, ph);
  EXPECT_EQ("1,000 h", run().orientationLabel(ZH62, ISO, 3, 6));
  EXPECT_EQ(1000, extraValue(run().at(ZH62, ISO, 3, 6)));
}

// ZK10: the strength curves give the values the flow notes state at their
// temperatures; the warm flow curves run from the yield to the UTS as true
// stress; the notes are the source's, its recrystallization at 4000 C in
// all five and "ggage" in the yield strength's.
TEST(MgAlloysP21, ZK10StrengthsFlowCurvesAndNote) {
  const int F = P::TRUE_STRESS_TRUE_STRAIN, UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH;
  const double ends[] = {0.15, 0.24, 0.23};
  const std::string note = str(run().at(ZK10, UTS, 0).note);
  EXPECT_NE(std::string::npos, note.find("recrystallized 900 seconds at $$4000C$$, gage section")) << note;
  const std::string yield = str(run().at(ZK10, YS, 0).note);
  EXPECT_NE(std::string::npos, yield.find("recrystallized 900 seconds at $$4000C$$, ggage section")) << yield;
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& flow = run().at(ZK10, F, 0, o);
    const double T = flow.getRefTemperatureK();
    EXPECT_DOUBLE_EQ(293.15 + (o == 0 ? 0 : 80 + 100 * (o - 1)), T);
    EXPECT_EQ(ends[o], flow.getTemperature(1));
    EXPECT_EQ(0.00015, extraValue(flow));
    const std::string flowNote = str(flow.note);
    EXPECT_EQ(0u, flowNote.find(note)) << flowNote;
    EXPECT_NEAR(noteValue(flowNote, "UTS"), valueAt(run().at(ZK10, UTS, 0), UTS, T), 0.01) << o;
    EXPECT_NEAR(noteValue(flowNote, "YS"), valueAt(run().at(ZK10, YS, 0), YS, T), 0.01) << o;
    if (o > 0) expectStatedTension(flow, 0.01);
  }
  EXPECT_EQ(0.00015, extraValue(run().at(ZK10, UTS, 0)));
}

}  // namespace
