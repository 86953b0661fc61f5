// The MEGTRON 7 laminate R-5785 on E glass of
// zDefineCircuitBoardsSubstratesP34, behind a separator: the records, the
// sources of its sets, its resistivities and expansion by direction, and
// its permittivity and dissipation factor from 1 to 50 GHz, one curve per
// resin content, with their average.
#include <gtest/gtest.h>

#include <vector>

#include "data/CircuitBoardsSubstratesP28_Support.h"
#include "notes/ConstantsForMeasuredAccording.h"

namespace {

using namespace cb28;

constexpr long UID = 10479;

const Run& run() { return classRun(34, 2); }

}  // namespace

TEST(CircuitBoardsSubstratesP28_MEGTRON7Laminate, AppendsTheRecords) {
  const Record rows[] = {{-1, "", "", 0, "", 0, 0},
                         {UID, "MEGTRON 7 laminate R-5785 E glass", "R-5785 laminate E glass", 483.15, "", 50, 3}};
  expectRecords(run(), rows);
}

TEST(CircuitBoardsSubstratesP28_MEGTRON7Laminate, EverySetCitesTheSheet) { EXPECT_EQ(53, expectMegtronSources(run(), UID)); }

TEST(CircuitBoardsSubstratesP28_MEGTRON7Laminate, ResistivitiesAndExpansion) {
  expectResistivities(run(), UID, 1e14, 1e13);
  EXPECT_DOUBLE_EQ(1e-13, run().value(UID, DefinePropNames::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15));
  expectExpansion(run(), UID,
                  {{0, "X-direction", {273, 473.16}}, {1, "Y-direction", {273, 473.16}},
                   {2, "Z-direction", {273, 483, 513.16}, 9e-4}});
  EXPECT_NEAR(7.98e-3, DataTest::curveValue(run().at(UID, DefinePropNames::DL_L, 0, 2), 483), 1e-12);
}

// Both methods, the disk resonator's range to 50 GHz; the phase is the
// core's position, and phase 0 is the solid under the other properties.
TEST(CircuitBoardsSubstratesP28_MEGTRON7Laminate, DielectricCurvesKeepTheirRelations) {
  EXPECT_EQ(42, expectDielectricCurves(
                    run(), UID,
                    ", " + str(ConstantsForMeasuredAccording::MEASURED_ACCORDING_TO_IPC_650_2_5_5_9_AND_BALANCED_CIRCULAR_DISK)));
  DataTest::forEachDataSet(run().byId(UID), [&](int p, int q, int o, const BlockOfData& d) {
    if (p != DK && p != DF) return;
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
    EXPECT_EQ(1e9, d.getTemperature(0));
    EXPECT_EQ(50e9, d.getTemperature(d.getNumOfEqu()));
  });
  EXPECT_EQ("core type 2", run().phaseLabel(UID, DK, 0));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(UID, DefinePropNames::DL_L, 0));
  EXPECT_EQ("core type 10", run().phaseLabel(UID, DK, 9));
  EXPECT_EQ(nullptr, run().find(UID, DK, 2, 1));
  EXPECT_EQ(nullptr, run().orientation(UID, DK, 15, 0));
}

// One curve per resin content and property, the dissipation factor of 63
// and 65 % resin one curve.
TEST(CircuitBoardsSubstratesP28_MEGTRON7Laminate, OneCurvePerResinContent) {
  EXPECT_EQ(5, expectOneCurvePerResin(run(), UID, DK));
  EXPECT_EQ(5, expectOneCurvePerResin(run(), UID, DF));
  EXPECT_EQ(str(run().at(UID, DF, 0, 0).getEquation(0)), str(run().at(UID, DF, 2, 0).getEquation(0)));
}

// The two-segment permittivities fall to the constant of the second
// segment at the inner breakpoint and keep it to 50 GHz; the averages
// follow the mean of the 20 constructions (0.02 % and 0.3 %).
TEST(CircuitBoardsSubstratesP28_MEGTRON7Laminate, SegmentsAndAverages) {
  expectPlateaus(run(), UID);
  const std::vector<double> xs = {1e9, 5e9, 12e9, 20e9, 30e9, 50e9};
  expectAverageOfSamples(run(), UID, DK, 15, 0, 14, xs, 2e-4);
  expectAverageOfSamples(run(), UID, DF, 15, 0, 14, xs, 3e-3);
}
