// The MEGTRON M prepreg R-5630 of zDefineCircuitBoardsSubstratesP38: its
// record and its dielectric curves for eight cloth styles by IPC-650
// 2.5.5.9 (1 MHz to 1 GHz, phases 0 to 8) and 2.5.5.5 (2 to 10 GHz,
// phases 9 to 17), with the average of each method.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/CircuitBoardsSubstratesP36_Support.h"

namespace {

using namespace cb36;

constexpr long PREPREG = 10484;
constexpr int AVERAGE9 = 8, AVERAGE5 = 17;

const Run& run() { return classRun(38, 1); }

int samplesOf(int q) { return cb36::samplesOf(run(), PREPREG, q); }

const Record RECORDS[] = {{PREPREG, "MEGTRON M prepreg R-5630", 483.15, 0, 0, 76, 0}};

TEST(CircuitBoardsSubstratesP36_MegtronMPrepreg, AppendsThePrepregAlone) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("R-5630 prepreg", str(run().byId(PREPREG).getComposition()));
  EXPECT_EQ("", str(run().byId(PREPREG).getMaterialNote()));
  EXPECT_EQ(76, expectSources(run(), PREPREG, "936", "936"));
  DataTest::forEachDataSet(run().byId(PREPREG),
                           [](int p, int, int, const BlockOfData&) { EXPECT_TRUE(p == DK || p == DF) << p; });
}

// Phase q under 2.5.5.9 is phase q + 9 under 2.5.5.5, the same cloth and
// samples; the averages at phase level close each run.
TEST(CircuitBoardsSubstratesP36_MegtronMPrepreg, TheTwoMethodsHoldTheSameSamples) {
  EXPECT_EQ(38, expectDielectricTwins(run(), PREPREG, twoMethodNote));
  expectSamplesByBothMethods(run(), PREPREG, {2, 3, 3, 2, 3, 3, 1, 1}, 9, true);
  for (int q = 0; q < 8; ++q) {
    const std::string cloth = run().phaseLabel(PREPREG, DK, q).substr(method9().size());
    EXPECT_EQ(0u, cloth.find("cloth style ")) << cloth;
  }
  for (int q : {AVERAGE9, AVERAGE5}) EXPECT_EQ(0, samplesOf(q));
  EXPECT_EQ(nullptr, run().find(PREPREG, DK, 18));
  EXPECT_EQ(averageNote(10, "2.5.5.9"), str(run().at(PREPREG, DK, AVERAGE9).note));
  EXPECT_EQ(averageNote(20, "2.5.5.9"), str(run().at(PREPREG, DF, AVERAGE9).note));
  EXPECT_EQ(averageNote(10, "2.5.5.5"), str(run().at(PREPREG, DK, AVERAGE5).note));
  EXPECT_EQ(averageNote(20, "2.5.5.5"), str(run().at(PREPREG, DF, AVERAGE5).note));
  EXPECT_EQ("cloth style 106, 51 microns thick, 72% resin, IPC650(2.5.5.5)IPC650", str(run().at(PREPREG, DK, 9, 0).note));
}

// Each method's grid: one or two segments over 1 MHz to 1 GHz or 2 to
// 10 GHz; the permittivities fall in their ranges, every curve continuous.
TEST(CircuitBoardsSubstratesP36_MegtronMPrepreg, TheSamplesRangesAndGrids) {
  const struct {
    int from;
    double lo, inner, hi;
    double atLo[2], atHi[2], fall[2];
  } methods[] = {{0, 1e6, 1e8, 1e9, {3.59, 4.14}, {3.49, 4.05}, {0.09, 0.10}},
                 {9, 2e9, 6e9, 1e10, {3.48, 4.038}, {3.46, 4.022}, {0.016, 0.028}}};
  int oneSegment[2] = {0, 0};
  for (const auto& m : methods)
    for (int q = m.from; q < m.from + 8; ++q)
      for (int r = 0; r < samplesOf(q); ++r) {
        SCOPED_TRACE(testing::Message() << q << "|" << r);
        expectPermittivityFall(run(), PREPREG, q, r, m.lo, m.hi, m.atLo, m.atHi, m.fall);
        for (int p : {DK, DF}) {
          const BlockOfData& d = run().at(PREPREG, p, q, r);
          EXPECT_EQ(m.lo, d.getTemperature(0));
          EXPECT_EQ(m.hi, d.getTemperature(d.getNumOfEqu()));
          if (d.getNumOfEqu() == 1) {
            if (p == DF && m.from == 0) ++oneSegment[0];
            if (p == DK && m.from == 9) ++oneSegment[1];
            continue;
          }
          ASSERT_EQ(2, d.getNumOfEqu());
          EXPECT_EQ(m.inner, d.getTemperature(1));
          EXPECT_NEAR(run().value(PREPREG, p, q, r, m.inner * (1 - 1e-12)),
                      run().value(PREPREG, p, q, r, m.inner * (1 + 1e-12)), 1e-6);
        }
      }
  EXPECT_EQ(9, oneSegment[0]);
  EXPECT_EQ(11, oneSegment[1]);
  EXPECT_NEAR(3.65, run().value(PREPREG, DK, 0, 0, 1e6), 1e-6);
  EXPECT_NEAR(3.55, run().value(PREPREG, DK, 0, 0, 1e9), 1e-6);
  for (int q : {15, 16}) {
    EXPECT_NEAR(4.038, run().value(PREPREG, DK, q, 0, 2e9), 1e-9);
    EXPECT_NEAR(4.022, run().value(PREPREG, DK, q, 0, 1e10), 1e-9);
  }
  EXPECT_EQ(0.005, run().value(PREPREG, DF, 4, 1, 3e8));
}

// The 2.5.5.9 averages are the samples' means at the sheet's three
// frequencies, every sample within the spread its note states; the
// 2.5.5.5 permittivity average follows the samples' mean within 0.0011.
TEST(CircuitBoardsSubstratesP36_MegtronMPrepreg, TheAveragesFollowTheSamples) {
  const double spread[] = {0.083, 0.182};
  int k = 0;
  for (int p : {DK, DF}) {
    for (double x : {1e6, 1e8, 1e9}) {
      const double average = run().value(PREPREG, p, AVERAGE9, -1, x);
      EXPECT_NEAR(samplesMean(run(), PREPREG, p, 0, 8, 18, x), average, 1e-6 * average) << p << " " << x;
      for (int q = 0; q < 8; ++q)
        for (int r = 0; r < samplesOf(q); ++r)
          EXPECT_LE(std::fabs(run().value(PREPREG, p, q, r, x) / average - 1), spread[k]) << q << "|" << r;
    }
    ++k;
  }
  for (double x = 2e9; x <= 1e10; x += 5e8)
    EXPECT_NEAR(samplesMean(run(), PREPREG, DK, 9, 8, 18, x), run().value(PREPREG, DK, AVERAGE5, -1, x), 0.0011) << x;
}

}  // namespace
