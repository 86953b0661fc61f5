// The HIPER V laminate R-1755V of zDefineCircuitBoardsSubstratesP43: its
// record behind a separator, the expansion in three directions and its
// dielectric curves for fifteen samples of thirteen cloth styles by
// IPC-650 2.5.5.9 (phases 0 to 12, average 13) and 2.5.5.5 (phases 14 to
// 26, average 27), with the average of all samples (phase 28).
#include <gtest/gtest.h>

#include <string>

#include "data/CircuitBoardsSubstratesP36_Support.h"

namespace {

using namespace cb36;

constexpr long LAMINATE = 10483;

const Run& run() { return classRun(43, 2); }

const Record RECORDS[] = {
    {-1, "-----", 0, 0, 0, 0, 0},
    {LAMINATE, "HIPER V laminate R-1755V", 463.15, 0, 0, 74, 0},
};

// A sample's values at its breakpoints under both methods, as the sheet
// gives them (the 2.5.5.5 permittivities to three decimals and losses to
// four: its parabola of the 2116 and 7628 samples gives 0.0160857 and
// 0.0208857).
struct Sample {
  int phase, orientation;
  double dk9[3], df9[3], dk5[2], df5[2];
};
const Sample SAMPLES[] = {
    {0, 0, {4.20, 4.05, 3.95}, {0.015, 0.017, 0.019}, {3.880, 3.750}, {0.0200, 0.0240}},
    {1, 0, {4.26, 4.10, 4.00}, {0.015, 0.017, 0.019}, {3.950, 3.850}, {0.0200, 0.0240}},
    {1, 1, {4.20, 4.05, 3.95}, {0.015, 0.017, 0.019}, {3.880, 3.750}, {0.0200, 0.0240}},
    {2, 0, {4.27, 4.11, 4.01}, {0.015, 0.017, 0.018}, {3.960, 3.860}, {0.0192, 0.0240}},
    {3, 0, {4.38, 4.24, 4.14}, {0.015, 0.017, 0.018}, {4.080, 3.940}, {0.0190, 0.0230}},
    {4, 0, {4.38, 4.24, 4.14}, {0.015, 0.017, 0.018}, {4.080, 3.940}, {0.0190, 0.0230}},
    {5, 0, {4.76, 4.62, 4.53}, {0.013, 0.014, 0.014}, {4.441, 4.341}, {0.0160, 0.0200}},
    {6, 0, {4.76, 4.62, 4.53}, {0.013, 0.014, 0.014}, {4.441, 4.341}, {0.0160, 0.0200}},
    {7, 0, {4.85, 4.70, 4.63}, {0.013, 0.014, 0.014}, {4.560, 4.430}, {0.0160, 0.0200}},
    {8, 0, {4.70, 4.57, 4.44}, {0.013, 0.015, 0.016}, {4.391, 4.291}, {0.0161, 0.0209}},
    {9, 0, {4.70, 4.57, 4.44}, {0.013, 0.015, 0.016}, {4.391, 4.291}, {0.0161, 0.0209}},
    {10, 0, {4.63, 4.50, 4.38}, {0.014, 0.015, 0.016}, {4.299, 4.211}, {0.0170, 0.0210}},
    {11, 0, {4.54, 4.43, 4.33}, {0.014, 0.015, 0.016}, {4.240, 4.140}, {0.0170, 0.0210}},
    {11, 1, {4.44, 4.32, 4.21}, {0.014, 0.016, 0.017}, {4.150, 4.050}, {0.0180, 0.0220}},
    {12, 0, {4.70, 4.57, 4.44}, {0.013, 0.015, 0.016}, {4.391, 4.291}, {0.0161, 0.0209}},
};

TEST(CircuitBoardsSubstratesP36_HiperVLaminate, AppendsASeparatorAndTheLaminate) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("R-1755V laminate", str(run().byId(LAMINATE).getComposition()));
  EXPECT_EQ(74, expectSources(run(), LAMINATE, "922", "922"));
}

// Through the thickness the sheet breaks at 463 K, not at the stored glass
// transition; its mean coefficient above it within 0.2 % of dL/L over
// (T - 293 K), the sheet's parabola.
TEST(CircuitBoardsSubstratesP36_HiperVLaminate, TheExpansionInThreeDirections) {
  expectInPlaneExpansion(run(), LAMINATE, 1.2e-5, 1.4e-5, 453.16,
                         "+/- 5% spread in the data, LL(0.032 inch)LL thick");
  expectThroughThickness(run(), LAMINATE, 4.4e-5, 463, 2.55e-4, 493.16, "", 2e-3);
  EXPECT_NEAR(0.00748, run().value(LAMINATE, P::DL_L, 0, 2, 463), 1e-10);
  EXPECT_NEAR(7.57e-5, run().value(LAMINATE, P::MTE, 0, 2, 493.16), 1e-7);
}

TEST(CircuitBoardsSubstratesP36_HiperVLaminate, TheTwoMethodsHoldTheSameSamples) {
  EXPECT_EQ(33, expectDielectricTwins(run(), LAMINATE, twoMethodNote));
  expectSamplesByBothMethods(run(), LAMINATE, {1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1}, 14, true);
  for (int q : {13, 27, 28}) EXPECT_EQ(0, samplesOf(run(), LAMINATE, q));
  expectAverageNotes(run(), LAMINATE, {13, 27, 28}, {10, 10, 15}, {15, 15, 20});
  // The overall permittivity spans both methods, the overall loss the
  // second method's range only.
  EXPECT_EQ(1e6, run().at(LAMINATE, DK, 28).getTemperature(0));
  EXPECT_EQ(1.25e9, run().at(LAMINATE, DK, 28).getTemperature(1));
  EXPECT_EQ(2e9, run().at(LAMINATE, DF, 28).getTemperature(0));
  EXPECT_EQ(1, run().at(LAMINATE, DF, 28).getNumOfEqu());
}

// Every sample gives the sheet's values at its breakpoints, the 2.5.5.9
// curves continuous at 100 MHz; the 2.5.5.9 averages are their means.
TEST(CircuitBoardsSubstratesP36_HiperVLaminate, TheSamplesGiveTheSheetsValues) {
  const double x9[] = {1e6, 1e8, 1e9}, x5[] = {2e9, 1e10};
  for (const Sample& s : SAMPLES) {
    SCOPED_TRACE(testing::Message() << s.phase << "|" << s.orientation);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(s.dk9[i], run().value(LAMINATE, DK, s.phase, s.orientation, x9[i]), 1e-7);
      EXPECT_NEAR(s.df9[i], run().value(LAMINATE, DF, s.phase, s.orientation, x9[i]), 1e-9);
    }
    for (int p : {DK, DF})
      EXPECT_NEAR(run().value(LAMINATE, p, s.phase, s.orientation, 1e8 * (1 - 1e-12)),
                  run().value(LAMINATE, p, s.phase, s.orientation, 1e8 * (1 + 1e-12)), 1e-7);
    for (int i = 0; i < 2; ++i) {
      EXPECT_NEAR(s.dk5[i], run().value(LAMINATE, DK, s.phase + 14, s.orientation, x5[i]), 5e-4);
      EXPECT_NEAR(s.df5[i], run().value(LAMINATE, DF, s.phase + 14, s.orientation, x5[i]), 5e-5);
    }
    EXPECT_EQ(1, run().at(LAMINATE, DK, s.phase + 14, s.orientation).getNumOfEqu());
  }
  const double dk13[] = {4.518, 4.379333, 4.274667}, df13[] = {0.014, 0.015667, 0.016667};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(dk13[i], samplesMean(run(), LAMINATE, DK, 0, 13, 15, x9[i]), 1e-6);
    EXPECT_NEAR(dk13[i], run().value(LAMINATE, DK, 13, -1, x9[i]), 1e-6);
    EXPECT_NEAR(df13[i], run().value(LAMINATE, DF, 13, -1, x9[i]), 1e-6);
  }
}

}  // namespace
