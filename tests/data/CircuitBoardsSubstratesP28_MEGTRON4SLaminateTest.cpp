// The MEGTRON 4S laminate R-5725S of zDefineCircuitBoardsSubstratesP29:
// its record, the sources of its sets, its resistivities and expansion by
// direction, the relations of its permittivity and dissipation-factor
// curves of fifteen cores by two test methods, and the averages over the
// samples.
#include <gtest/gtest.h>

#include "data/CircuitBoardsSubstratesP28_Support.h"

namespace {

using namespace cb28;

constexpr long UID = 10475;

const Run& run() { return classRun(29, 1); }

}  // namespace

TEST(CircuitBoardsSubstratesP28_MEGTRON4SLaminate, AppendsTheRecord) {
  const Record rows[] = {{UID, "MEGTRON 4S laminate R-5725S", "R-5725S laminate", 488.15, "", 108, 3}};
  expectRecords(run(), rows);
}

// The X and Y expansion are the Isola sheet's; everything else cites the
// Panasonic sheet.
TEST(CircuitBoardsSubstratesP28_MEGTRON4SLaminate, EverySetCitesItsSheet) {
  const auto isola = [](int p, int, int o) {
    return (p == DefinePropNames::DL_L || p == DefinePropNames::MTE || p == DefinePropNames::CTE) && o < 2;
  };
  EXPECT_EQ(111, expectMegtronSources(run(), UID, isola));
}

TEST(CircuitBoardsSubstratesP28_MEGTRON4SLaminate, ResistivitiesAndTheirConductivity) {
  expectResistivities(run(), UID, 1e14, 1e13);
  EXPECT_DOUBLE_EQ(1e-13, run().value(UID, DefinePropNames::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15));
}

// Along X and Y up to 478.16 K; along Z split at 488 K, 0.15 K below Tg,
// where both dL/L segments give 0.00624.
TEST(CircuitBoardsSubstratesP28_MEGTRON4SLaminate, ExpansionByDirection) {
  expectExpansion(run(), UID,
                  {{0, "X-direction", {273, 478.16}}, {1, "Y-direction", {273, 478.16}},
                   {2, "Z-direction", {273, 488, 518.16}}});
  const BlockOfData& z = run().at(UID, DefinePropNames::DL_L, 0, 2);
  EXPECT_NEAR(DataTest::polynomialValue(z.getEquation(0), 488), DataTest::polynomialValue(z.getEquation(1), 488), 1e-12);
  EXPECT_LT(z.getTemperature(1), run().byId(UID).getTg());
}

TEST(CircuitBoardsSubstratesP28_MEGTRON4SLaminate, DielectricCurvesKeepTheirRelations) {
  EXPECT_EQ(100, expectDielectricCurves(run(), UID));
}

// Phase 0 is the solid under the expansion and electrical properties and
// the thinnest core under the dielectric ones; cores p and p + 16 hold the
// same samples.
TEST(CircuitBoardsSubstratesP28_MEGTRON4SLaminate, BothMethodsMeasureTheSameSamples) {
  for (int p : {DK, DF}) {
    expectSamplesOfBothMethods(run(), UID, p, 0, 15, 16);
    EXPECT_EQ("IPC-650 2.5.5.9, core type 2", run().phaseLabel(UID, p, 0));
    for (int q : {15, 31}) EXPECT_EQ(nullptr, run().orientation(UID, p, q, 0)) << p << "|" << q;
    EXPECT_EQ(nullptr, run().find(UID, p, 32, -1));
  }
}

// The averages of the 2.5.5.9 samples pass through their means at the
// three test frequencies, the dissipation factor of the 2.5.5.5 ones is
// their mean at every frequency and the permittivity within 0.03 %.
TEST(CircuitBoardsSubstratesP28_MEGTRON4SLaminate, AveragesFollowTheSamples) {
  for (int p : {DK, DF}) expectAverageOfSamples(run(), UID, p, 15, 0, 14, {1e6, 1e8, 1e9}, 1e-8);
  expectAverageOfSamples(run(), UID, DF, 31, 16, 30, {2e9, 3e9, 5e9, 7e9, 1e10}, 1e-8);
  expectAverageOfSamples(run(), UID, DK, 31, 16, 30, {2e9, 4e9, 6e9, 8e9, 1e10}, 3e-4);
}

// A sample of 0.005 at all three frequencies is one constant segment; the
// thinnest core's permittivity two straight segments meeting at 100 MHz.
TEST(CircuitBoardsSubstratesP28_MEGTRON4SLaminate, SegmentsMeetAtTheirBreakpoints) {
  const BlockOfData& df = run().at(UID, DF, 0, 1);
  EXPECT_EQ(1, df.getNumOfEqu());
  EXPECT_EQ(0.005, DataTest::curveValue(df, 1e8));
  const BlockOfData& dk = run().at(UID, DK, 0, 0);
  EXPECT_NEAR(DataTest::polynomialValue(dk.getEquation(0), 1e8), DataTest::polynomialValue(dk.getEquation(1), 1e8),
              1e-8);
  EXPECT_NEAR(3.38, DataTest::curveValue(dk, 1e9), 1e-8);
}
