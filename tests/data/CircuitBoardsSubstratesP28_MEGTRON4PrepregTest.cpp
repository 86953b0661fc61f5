// The MEGTRON 4 prepreg R-5620 of zDefineCircuitBoardsSubstratesP28: its
// record, the sources of its curves, the relations of its permittivity and
// dissipation-factor curves of nine cloth styles by two test methods, and
// the averages over the samples.
#include <gtest/gtest.h>

#include "data/CircuitBoardsSubstratesP28_Support.h"

namespace {

using namespace cb28;

constexpr long UID = 10486;

const Run& run() { return classRun(28, 1); }

}  // namespace

TEST(CircuitBoardsSubstratesP28_MEGTRON4Prepreg, AppendsTheRecord) {
  const Record rows[] = {{UID, "MEGTRON 4 prepreg R-5620", "R-5620 prepreg", 483.15, "", 82, 0}};
  expectRecords(run(), rows);
}

TEST(CircuitBoardsSubstratesP28_MEGTRON4Prepreg, EveryCurveCitesTheSheet) {
  EXPECT_EQ(82, expectMegtronSources(run(), UID));
}

TEST(CircuitBoardsSubstratesP28_MEGTRON4Prepreg, DielectricCurvesKeepTheirRelations) {
  EXPECT_EQ(82, expectDielectricCurves(run(), UID));
}

// Phases 0 to 8 (1 MHz to 1 GHz) and 10 to 18 (2 to 10 GHz) hold the same
// samples of the same cloth styles; 1504, 1501 and 7628 one sample each.
TEST(CircuitBoardsSubstratesP28_MEGTRON4Prepreg, BothMethodsMeasureTheSameSamples) {
  for (int p : {DK, DF}) {
    expectSamplesOfBothMethods(run(), UID, p, 0, 9, 10);
    for (int q : {6, 7, 8, 16, 17, 18}) EXPECT_EQ(nullptr, run().find(UID, p, q, 1)) << p << "|" << q;
    for (int q : {9, 19, 20}) EXPECT_NE(nullptr, run().find(UID, p, q, -1)) << p << "|" << q;
    EXPECT_EQ(nullptr, run().find(UID, p, 21, -1));
  }
  EXPECT_EQ(run().orientationLabel(UID, DK, 2, 3), run().orientationLabel(UID, DK, 12, 3));
}

// The sheet's curves of the 1504 and 1501 styles (both 51 % resin) are one
// curve, stored twice under their own labels and notes.
TEST(CircuitBoardsSubstratesP28_MEGTRON4Prepreg, LikeCurvesAreSetsOfTheirOwn) {
  const BlockOfData &a = run().at(UID, DK, 6, 0), &b = run().at(UID, DK, 7, 0);
  ASSERT_EQ(a.getNumOfEqu(), b.getNumOfEqu());
  for (int k = 0; k < a.getNumOfEqu(); ++k) EXPECT_EQ(str(a.getEquation(k)), str(b.getEquation(k)));
  EXPECT_NE(str(a.note), str(b.note));
  EXPECT_NE(run().phaseLabel(UID, DK, 6), run().phaseLabel(UID, DK, 7));
}

// Each method's average passes through the mean of its 19 samples: the
// 2.5.5.9 ones at the three test frequencies, the 2.5.5.5 ones within
// 0.3 % between 2 and 10 GHz.  The sheet gives the 2.5.5.5 permittivity
// average on 1 MHz to 1 GHz; it is the 2 to 10 GHz samples' mean, stored
// on their range.
TEST(CircuitBoardsSubstratesP28_MEGTRON4Prepreg, AveragesFollowTheSamples) {
  for (int p : {DK, DF}) {
    expectAverageOfSamples(run(), UID, p, 9, 0, 8, {1e6, 1e8, 1e9}, 1e-8);
    expectAverageOfSamples(run(), UID, p, 19, 10, 18, {2e9, 4e9, 6e9, 8e9, 1e10}, 3e-3);
  }
  const BlockOfData& dk19 = run().at(UID, DK, 19, -1);
  EXPECT_EQ(2e9, dk19.getTemperature(0));
  EXPECT_EQ(1e10, dk19.getTemperature(dk19.getNumOfEqu()));
}

// The overall average spans both methods: 1 MHz to 10 GHz, the
// permittivity in two segments meeting at 770 MHz, and lies between the
// methods' averages where they are given.
TEST(CircuitBoardsSubstratesP28_MEGTRON4Prepreg, OverallAverageSpansBothMethods) {
  for (int p : {DK, DF}) {
    const BlockOfData& d = run().at(UID, p, 20, -1);
    EXPECT_EQ(1e6, d.getTemperature(0));
    EXPECT_EQ(1e10, d.getTemperature(d.getNumOfEqu()));
    for (double x : {1e6, 1e9}) {
      EXPECT_NEAR(DataTest::curveValue(run().at(UID, p, 9, -1), x), DataTest::curveValue(d, x),
                  0.03 * DataTest::curveValue(d, x)) << p << " at " << x;
    }
    for (double x : {2e9, 1e10}) {
      EXPECT_NEAR(DataTest::curveValue(run().at(UID, p, 19, -1), x), DataTest::curveValue(d, x),
                  0.4 * DataTest::curveValue(d, x)) << p << " at " << x;
    }
  }
  EXPECT_EQ(7.7e8, run().at(UID, DK, 20, -1).getTemperature(1));
}

// Both segments of a curve give one value at its inner breakpoint.
TEST(CircuitBoardsSubstratesP28_MEGTRON4Prepreg, SegmentsMeetAtTheirBreakpoints) {
  const BlockOfData& d = run().at(UID, DK, 0, 0);
  EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(0), 1e8), DataTest::polynomialValue(d.getEquation(1), 1e8),
              1e-8);
  const BlockOfData& one = run().at(UID, DF, 1, 0);
  EXPECT_EQ(1, one.getNumOfEqu());
  EXPECT_EQ(1e6, one.getTemperature(0));
  EXPECT_EQ(1e9, one.getTemperature(1));
}
