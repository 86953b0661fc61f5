// The HIPER V prepreg R-1650V of zDefineCircuitBoardsSubstratesP44: its
// record and its dielectric curves for nine cloth styles by IPC-650
// 2.5.5.9 (phases 0 to 8, average 9) and 2.5.5.5 (phases 10 to 18, average
// 19), with the average of all samples over both (phase 20).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/CircuitBoardsSubstratesP36_Support.h"

namespace {

using namespace cb36;

constexpr long PREPREG = 10487;

const Run& run() { return classRun(44, 1); }

const Record RECORDS[] = {{PREPREG, "HIPER V prepreg R-1650V", 463.15, 0, 0, 102, 0}};

TEST(CircuitBoardsSubstratesP36_HiperVPrepreg, AppendsThePrepregAlone) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("R-1650V prepreg", str(run().byId(PREPREG).getComposition()));
  EXPECT_EQ(102, expectSources(run(), PREPREG, "922", "922"));
}

TEST(CircuitBoardsSubstratesP36_HiperVPrepreg, TheTwoMethodsHoldTheSameSamples) {
  EXPECT_EQ(51, expectDielectricTwins(run(), PREPREG, twoMethodNote));
  expectSamplesByBothMethods(run(), PREPREG, {4, 3, 2, 4, 1, 3, 4, 1, 2}, 10, false);
  for (int q : {9, 19, 20}) EXPECT_EQ(0, samplesOf(run(), PREPREG, q));
  expectAverageNotes(run(), PREPREG, {9, 19, 20}, {10, 10, 20}, {20, 15, 25});
}

// The sheet's values and ranges by method; every curve continuous, the
// permittivity falling and the loss rising; only phase 20 across the gap
// between the methods' grids.
TEST(CircuitBoardsSubstratesP36_HiperVPrepreg, TheCurvesValuesAndGrids) {
  EXPECT_NEAR(4.16, run().value(PREPREG, DK, 0, 0, 1e6), 1e-7);
  EXPECT_NEAR(4.03, run().value(PREPREG, DK, 0, 0, 1e8), 1e-7);
  EXPECT_NEAR(3.92, run().value(PREPREG, DK, 0, 0, 1e9), 1e-7);
  EXPECT_NEAR(3.8895, run().value(PREPREG, DK, 13, 1, 4e9), 1e-7);
  EXPECT_NEAR(4.054102, run().value(PREPREG, DK, 20, -1, 1.2e9), 1e-5);
  EXPECT_NEAR(0.022773, run().value(PREPREG, DF, 20, -1, 1e10), 1e-5);
  const struct {
    int from;
    double x[3], lo[3], hi[3];
  } ranges[] = {{0, {1e6, 1e8, 1e9}, {3.93, 3.78, 3.65}, {4.76, 4.62, 4.53}},
                {10, {2e9, 1e10, 1e10}, {3.629857, 3.539857, 3.539857}, {4.440571, 4.340571, 4.340571}}};
  const struct {
    double lo[3], hi[3];
  } losses[] = {{{0.013, 0.014, 0.014}, {0.015, 0.018, 0.020}}, {{0.016, 0.020, 0.020}, {0.021, 0.025, 0.025}}};
  for (int m = 0; m < 2; ++m)
    for (int q = ranges[m].from; q < ranges[m].from + 9; ++q)
      for (int r = 0; r < samplesOf(run(), PREPREG, q); ++r) {
        SCOPED_TRACE(testing::Message() << q << "|" << r);
        for (int i = 0; i < 3; ++i) {
          const double dk = run().value(PREPREG, DK, q, r, ranges[m].x[i]), df = run().value(PREPREG, DF, q, r, ranges[m].x[i]);
          EXPECT_GE(dk, ranges[m].lo[i] - 1e-6);
          EXPECT_LE(dk, ranges[m].hi[i] + 1e-6);
          EXPECT_GE(df, losses[m].lo[i] - 1e-9);
          EXPECT_LE(df, losses[m].hi[i] + 1e-9);
        }
      }
  expectMethodGrids(run(), PREPREG, 10, 20);
  EXPECT_EQ(1, run().at(PREPREG, DF, 13, 1).getNumOfEqu());
}

}  // namespace
