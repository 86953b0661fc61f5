// The HIPER M prepreg R-1650M of zDefineCircuitBoardsSubstratesP42: its
// record and its dielectric curves for five cloth styles by IPC-650
// 2.5.5.9 (phases 0 to 4, average 5) and 2.5.5.5 (phases 6 to 10, average
// 11), with the average of all samples over both (phase 12).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/CircuitBoardsSubstratesP36_Support.h"

namespace {

using namespace cb36;

constexpr long PREPREG = 10489;

const Run& run() { return classRun(42, 1); }

const Record RECORDS[] = {{PREPREG, "HIPER M prepreg R-1650M", 448.15, 0, 0, 58, 0}};

TEST(CircuitBoardsSubstratesP36_HiperMPrepreg, AppendsThePrepregAlone) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("R-1650M prepreg", str(run().byId(PREPREG).getComposition()));
  EXPECT_EQ("", str(run().byId(PREPREG).getMaterialNote()));
  EXPECT_EQ(58, expectSources(run(), PREPREG, "922", "922"));
}

TEST(CircuitBoardsSubstratesP36_HiperMPrepreg, TheTwoMethodsHoldTheSameSamples) {
  EXPECT_EQ(29, expectDielectricTwins(run(), PREPREG, twoMethodNote));
  const int samples[] = {2, 3, 2, 2, 4};
  expectFiveStylesByBothMethods(run(), PREPREG, samples);
  expectAverageNotes(run(), PREPREG, {5, 11, 12}, {10, 10, 15}, {15, 15, 20});
}

// Phase 5 is the samples' mean at the sheet's three frequencies, phase 11
// within 0.2 % of it over 2 to 10 GHz; the 2.5.5.9 values to one decimal
// and whole thousandths in their ranges.
TEST(CircuitBoardsSubstratesP36_HiperMPrepreg, TheAveragesFollowTheSamples) {
  const double at[] = {4.7307692, 4.4384615, 4.2923077}, x[] = {1e6, 1e8, 1e9};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(at[i], samplesMean(run(), PREPREG, DK, 0, 5, 13, x[i]), 1e-7);
    EXPECT_NEAR(at[i], run().value(PREPREG, DK, 5, -1, x[i]), 1e-7);
    EXPECT_NEAR(0.016384615, samplesMean(run(), PREPREG, DF, 0, 5, 13, x[i]), 1e-9);
  }
  EXPECT_NEAR(0.213 / 13, run().value(PREPREG, DF, 5, -1, 5e8), 1e-10);
  for (double f = 2e9; f <= 1e10; f += 2.5e8)
    for (int p : {DK, DF}) {
      const double average = run().value(PREPREG, p, 11, -1, f);
      EXPECT_NEAR(average, samplesMean(run(), PREPREG, p, 6, 5, 13, f), 2e-3 * average) << p << " " << f;
    }
  for (int q = 0; q < 5; ++q)
    for (int r = 0; r < samplesOf(run(), PREPREG, q); ++r) {
      SCOPED_TRACE(testing::Message() << q << "|" << r);
      expectSheetPermittivities(run(), PREPREG, q, r, {4.4, 4.1, 3.9}, {5.0, 4.7, 4.6});
      const double df = run().value(PREPREG, DF, q, r, 1e6);
      EXPECT_NEAR(std::round(df * 1000) / 1000, df, 1e-12);
      EXPECT_GE(df, 0.014 - 1e-12);
      EXPECT_LE(df, 0.018 + 1e-12);
    }
}

// The sheet's values; every curve continuous at its inner breakpoint, the
// methods' grids apart and only the overall average across the gap.
TEST(CircuitBoardsSubstratesP36_HiperMPrepreg, TheCurvesValuesAndGrids) {
  EXPECT_NEAR(4.5, run().value(PREPREG, DK, 0, 0, 1e6), 1e-7);
  EXPECT_NEAR(4.2, run().value(PREPREG, DK, 0, 0, 1e8), 1e-7);
  EXPECT_NEAR(4.0, run().value(PREPREG, DK, 0, 0, 1e9), 1e-7);
  EXPECT_NEAR(4.30000083, run().value(PREPREG, DK, 9, 1, 5e9), 1e-9);
  EXPECT_NEAR(4.1833333, run().value(PREPREG, DK, 9, 1, 1e10), 1e-7);
  EXPECT_NEAR(0.019, run().value(PREPREG, DF, 7, 1, 3.5e9), 1e-12);
  EXPECT_NEAR(0.02295, run().value(PREPREG, DF, 7, 1, 1e10), 1e-5);
  EXPECT_NEAR(4.621, run().value(PREPREG, DK, 12, -1, 1e6), 1e-3);
  EXPECT_NEAR(4.091, run().value(PREPREG, DK, 12, -1, 1e10), 1e-3);
  EXPECT_EQ(3.8099e9, run().at(PREPREG, DF, 7, 1).getTemperature(1));
  expectMethodGrids(run(), PREPREG, 6, 12);
  DataTest::forEachDataSet(run().byId(PREPREG), [&](int p, int q, int r, const BlockOfData&) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << r);
    if (q >= 6 && q < 11 && p == DK) {
      EXPECT_GE(run().value(PREPREG, p, q, r, 2e9), 3.8943 - 1e-4);
      EXPECT_LE(run().value(PREPREG, p, q, r, 2e9), 4.5167 + 1e-4);
      EXPECT_GE(run().value(PREPREG, p, q, r, 1e10), 3.6943 - 1e-4);
      EXPECT_LE(run().value(PREPREG, p, q, r, 1e10), 4.40 + 1e-6);
    }
  });
}

}  // namespace
