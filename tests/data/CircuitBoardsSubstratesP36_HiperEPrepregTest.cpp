// The HIPER E prepreg R-1650E of zDefineCircuitBoardsSubstratesP40: its
// record and its dielectric curves for five cloth styles by IPC-650
// 2.5.5.9 (phases 0 to 4, average 5) and 2.5.5.5 (phases 6 to 10, average
// 11), with the average of all samples over both (phase 12).
#include <gtest/gtest.h>

#include <string>

#include "data/CircuitBoardsSubstratesP36_Support.h"

namespace {

using namespace cb36;

constexpr long PREPREG = 10491;

const Run& run() { return classRun(40, 1); }

const Record RECORDS[] = {{PREPREG, "HIPER E prepreg R-1650E", 426.15, 0, 0, 54, 0}};

TEST(CircuitBoardsSubstratesP36_HiperEPrepreg, AppendsThePrepregAlone) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("R-1650E prepreg", str(run().byId(PREPREG).getComposition()));
  EXPECT_EQ("", str(run().byId(PREPREG).getMaterialNote()));
  EXPECT_EQ(54, expectSources(run(), PREPREG, "922", "922"));
}

TEST(CircuitBoardsSubstratesP36_HiperEPrepreg, TheTwoMethodsHoldTheSameSamples) {
  EXPECT_EQ(27, expectDielectricTwins(run(), PREPREG, twoMethodNote));
  const int samples[] = {2, 3, 3, 2, 2};
  expectFiveStylesByBothMethods(run(), PREPREG, samples);
  expectAverageNotes(run(), PREPREG, {5, 11, 12}, {5, 10, 15}, {5, 10, 5});
  for (int p : {DK, DF}) EXPECT_EQ("average of all samples", run().phaseLabel(PREPREG, p, 12));
}

// The 1078 samples of 64 and 68 % resin repeat the 1080 samples' curves
// under 2.5.5.5, under labels of their own.
TEST(CircuitBoardsSubstratesP36_HiperEPrepreg, TheTwinClothsShareTheirCurves) {
  for (int p : {DK, DF})
    for (int r : {0, 1}) {
      SCOPED_TRACE(testing::Message() << p << "|" << r);
      const BlockOfData &a = run().at(PREPREG, p, 6, r), &b = run().at(PREPREG, p, 7, r);
      ASSERT_EQ(a.getNumOfEqu(), b.getNumOfEqu());
      for (int k = 0; k < a.getNumOfEqu(); ++k) EXPECT_EQ(str(a.getEquation(k)), str(b.getEquation(k)));
      for (int k = 0; k <= a.getNumOfEqu(); ++k) EXPECT_EQ(a.getTemperature(k), b.getTemperature(k));
      EXPECT_NE(run().orientationLabel(PREPREG, p, 6, r), run().orientationLabel(PREPREG, p, 7, r));
    }
}

// The sheet's values; every curve continuous, the methods' grids apart
// and only the overall average across the gap between them.
TEST(CircuitBoardsSubstratesP36_HiperEPrepreg, TheCurvesValuesAndGrids) {
  EXPECT_NEAR(4.6, run().value(PREPREG, DK, 0, 0, 1e6), 1e-7);
  EXPECT_NEAR(4.3, run().value(PREPREG, DK, 0, 0, 1e8), 1e-7);
  EXPECT_NEAR(4.2, run().value(PREPREG, DK, 0, 0, 1e9), 1e-7);
  EXPECT_NEAR(4.10000083, run().value(PREPREG, DK, 6, 0, 5.3333e9), 1e-7);
  EXPECT_EQ(5.3333e9, run().at(PREPREG, DK, 6, 0).getTemperature(1));
  EXPECT_NEAR(3.98333, run().value(PREPREG, DK, 6, 0, 1e10), 1e-5);
  EXPECT_NEAR(0.017, run().value(PREPREG, DF, 0, 0, 3e8), 1e-12);
  for (int q = 0; q < 6; ++q)
    for (int r = -1; r < samplesOf(run(), PREPREG, q); ++r) {
      if ((q == 5) != (r == -1)) continue;
      EXPECT_EQ(run().value(PREPREG, DF, q, r, 1e6), run().value(PREPREG, DF, q, r, 1e9)) << q << "|" << r;
      const double v = run().value(PREPREG, DK, q, r, 1e6);
      EXPECT_GE(v, 4.1 + 0.4 - 1e-9);
      EXPECT_LE(v, 4.9 + 1e-9);
    }
  for (double x : {1e6, 1e8, 1e9}) {
    EXPECT_NEAR(samplesMean(run(), PREPREG, DK, 0, 5, 12, x), run().value(PREPREG, DK, 5, -1, x), 1e-7) << x;
    EXPECT_NEAR(samplesMean(run(), PREPREG, DF, 0, 5, 12, x), run().value(PREPREG, DF, 5, -1, x), 1e-9) << x;
  }
  expectMethodGrids(run(), PREPREG, 6, 12);
}

}  // namespace
