// The HIPER M laminate R-1755M of zDefineCircuitBoardsSubstratesP41: its
// record behind a separator, the expansion in three directions and its
// dielectric curves for 18 constructions by IPC-650 2.5.5.9 (phases 0 to
// 17, average 18) and 2.5.5.5 (phases 19 to 36, average 37), with the
// average of all samples over both (phase 38).
#include <gtest/gtest.h>

#include <string>

#include "data/CircuitBoardsSubstratesP36_Support.h"

namespace {

using namespace cb36;

constexpr long LAMINATE = 10488;

const Run& run() { return classRun(41, 2); }

const Record RECORDS[] = {
    {-1, "-----", 0, 0, 0, 0, 0},
    {LAMINATE, "HIPER M laminate R-1755M", 448.15, 0, 0, 110, 0},
};

TEST(CircuitBoardsSubstratesP36_HiperMLaminate, AppendsASeparatorAndTheLaminate) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("R-1755M laminate", str(run().byId(LAMINATE).getComposition()));
  EXPECT_EQ(110, expectSources(run(), LAMINATE, "922", "922"));
}

// The sheet breaks through the thickness at 448 K, not at the stored glass
// transition; its mean coefficient above it within 0.2 % of dL/L over
// (T - 293 K), the sheet's parabola.
TEST(CircuitBoardsSubstratesP36_HiperMLaminate, TheExpansionInThreeDirections) {
  expectInPlaneExpansion(run(), LAMINATE, 1.2e-5, 1.4e-5, 438.16,
                         "+/- 5% spread in the data, LL(0.032 inch)LL thick");
  expectThroughThickness(run(), LAMINATE, 4e-5, 448, 2.4e-4, 478.16, "", 2e-3);
  EXPECT_NEAR(0.00174192, run().value(LAMINATE, P::DL_L, 0, 0, 438.16), 1e-10);
  EXPECT_NEAR(0.0134384, run().value(LAMINATE, P::DL_L, 0, 2, 478.16), 1e-9);
  EXPECT_NEAR(7.2518e-5, run().value(LAMINATE, P::MTE, 0, 2, 478.16), 1e-9);
  EXPECT_EQ("solid", run().phaseLabel(LAMINATE, P::DL_L, 0));
  EXPECT_EQ(method9() + "cloth style 106 x 1", run().phaseLabel(LAMINATE, DK, 0));
}

TEST(CircuitBoardsSubstratesP36_HiperMLaminate, TheTwoMethodsHoldTheSameSamples) {
  EXPECT_EQ(51, expectDielectricTwins(run(), LAMINATE, twoMethodNote));
  expectSamplesByBothMethods(run(), LAMINATE, {1, 1, 1, 1, 1, 1, 1, 2, 3, 2, 1, 1, 2, 1, 1, 2, 1, 1}, 19, true);
  for (int q : {18, 37, 38}) EXPECT_EQ(0, samplesOf(run(), LAMINATE, q));
  EXPECT_EQ(nullptr, run().find(LAMINATE, DK, 39));
  expectAverageNotes(run(), LAMINATE, {18, 37, 38}, {15, 15, 20}, {30, 25, 30});
  EXPECT_EQ("cloth style 106 x 1, LL(0.002 inch)LL thick, 72% resin, IPC650(2.5.5.5)IPC650",
            str(run().at(LAMINATE, DK, 19, 0).note));
}

// The groups' values: the 2.5.5.9 permittivities to one decimal in their
// ranges, the losses constant; every curve continuous; all within 3.8 to
// 5.1 and 0.013 to 0.0238857, the overall averages across both ranges.
TEST(CircuitBoardsSubstratesP36_HiperMLaminate, TheCurvesValuesAndGrids) {
  EXPECT_NEAR(4.5, run().value(LAMINATE, DK, 0, 0, 1e6), 1e-7);
  EXPECT_NEAR(4.2, run().value(LAMINATE, DK, 0, 0, 1e8), 1e-7);
  EXPECT_NEAR(4.0, run().value(LAMINATE, DK, 0, 0, 1e9), 1e-7);
  for (int q = 0; q < 18; ++q)
    for (int r = 0; r < samplesOf(run(), LAMINATE, q); ++r) {
      SCOPED_TRACE(testing::Message() << q << "|" << r);
      expectSheetPermittivities(run(), LAMINATE, q, r, {4.5, 4.2, 4.0}, {5.1, 4.8, 4.7});
      const double df = run().value(LAMINATE, DF, q, r, 1e6);
      EXPECT_EQ(df, run().value(LAMINATE, DF, q, r, 1e9));
      EXPECT_GE(df, 0.013 - 1e-12);
      EXPECT_LE(df, 0.018 + 1e-12);
    }
  EXPECT_EQ(1.2e9, run().at(LAMINATE, DK, 38).getTemperature(1));
  expectMethodGrids(run(), LAMINATE, 19, 38);
  expectDielectricSpans(run(), LAMINATE, {3.8, 5.1}, {0.013, 0.0238857}, 1e-7);
}

}  // namespace
