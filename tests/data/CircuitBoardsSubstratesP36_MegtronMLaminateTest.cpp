// The MEGTRON M laminate R-5735 of zDefineCircuitBoardsSubstratesP37: its
// record behind a separator, resistivities and expansion in three
// directions, and its dielectric curves for 24 constructions in 15 core
// types by IPC-650 2.5.5.9 (1 MHz to 1 GHz) and 2.5.5.5 (2 to 10 GHz),
// with the average of each method.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/CircuitBoardsSubstratesP36_Support.h"

namespace {

using namespace cb36;

constexpr long LAMINATE = 10476;
constexpr int AVERAGE9 = 15, AVERAGE5 = 31;

const Run& run() { return classRun(37, 2); }

const Record RECORDS[] = {
    {-1, "-----", 0, 0, 0, 0, 0},
    {LAMINATE, "MEGTRON M laminate R-5735", 483.15, 0, 0, 108, 3},
};

// The orientations of a phase of samples (0 to 14, or 16 to 30).
int samplesOf(int q) { return cb36::samplesOf(run(), LAMINATE, q); }

// A sample's note as twoMethodNote builds it, but for the core type 2
// sample of 72 % resin, whose notes keep the sheet's cloth style 1067 x 1
// where its label names 106 x 1.
std::string laminateNote(const std::string& phase, const std::string& sample) {
  const std::string labelled = "LL(0.002 inch)LL, cloth style 106 x 1, 72% resin";
  const bool core2 = phase.find(", core type 2") + 13 == phase.size();
  return twoMethodNote(phase, core2 && sample == labelled ? "LL(0.002 inch)LL, cloth style 1067 x 1, 72% resin" : sample);
}

// The mean over the 24 samples of one method (first phase `from`) of
// property p at x.
double samplesMean(int p, int from, double x) { return cb36::samplesMean(run(), LAMINATE, p, from, 15, 24, x); }

TEST(CircuitBoardsSubstratesP36_MegtronMLaminate, AppendsASeparatorAndTheLaminate) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("R-5735 laminate", str(run().byId(LAMINATE).getComposition()));
  EXPECT_EQ("", str(run().byId(LAMINATE).getMaterialNote()));
  EXPECT_EQ(111, expectSources(run(), LAMINATE, "936", "992"));
}

TEST(CircuitBoardsSubstratesP36_MegtronMLaminate, ResistivitiesAndExpansion) {
  expectResistivities(run(), LAMINATE, 1e14, 1e13);
  expectInPlaneExpansion(run(), LAMINATE, 1.35e-5, 1.35e-5, 473.16,
                         "+/- 10% spread in the data, LL(0.032 inch)LL thick, #3313 x 8 ply");
  // The sheet breaks at 483 K, not at the stored glass transition.
  expectThroughThickness(run(), LAMINATE, 3.1e-5, 483, 2.4e-4, 513.16, "LL(0.032 inch)LL thick, #3313 x 8 ply");
  EXPECT_NEAR(5.96e-5, run().value(LAMINATE, P::MTE, 0, 2, 513.16), 1e-7);
}

// Both methods hold the same 24 samples, phase p and p + 16 alike; each
// method's average sits at phase level in a phase of its own.
TEST(CircuitBoardsSubstratesP36_MegtronMLaminate, TheTwoMethodsHoldTheSameSamples) {
  EXPECT_EQ(50, expectDielectricTwins(run(), LAMINATE, laminateNote));
  int samples = 0;
  for (int q = 0; q < 15; ++q) {
    SCOPED_TRACE(q);
    const std::string core = run().phaseLabel(LAMINATE, DK, q).substr(method9().size());
    EXPECT_EQ(0u, core.find("core type ")) << core;
    EXPECT_EQ(method5() + core, run().phaseLabel(LAMINATE, DK, q + 16));
    EXPECT_EQ(samplesOf(q), samplesOf(q + 16));
    for (int r = 0; r < samplesOf(q); ++r)
      EXPECT_EQ(run().orientationLabel(LAMINATE, DK, q, r), run().orientationLabel(LAMINATE, DK, q + 16, r));
    EXPECT_EQ(nullptr, run().find(LAMINATE, DK, q));
    EXPECT_EQ(nullptr, run().find(LAMINATE, DF, q + 16));
    samples += samplesOf(q);
  }
  EXPECT_EQ(24, samples);
  EXPECT_EQ(3, samplesOf(9));
  EXPECT_EQ(method9() + "average of all samples", run().phaseLabel(LAMINATE, DK, AVERAGE9));
  EXPECT_EQ(method5() + "average of all samples", run().phaseLabel(LAMINATE, DF, AVERAGE5));
  EXPECT_EQ(nullptr, run().find(LAMINATE, DK, 32));
  EXPECT_EQ(averageNote(10, "2.5.5.9"), str(run().at(LAMINATE, DK, AVERAGE9).note));
  EXPECT_EQ(averageNote(20, "2.5.5.9"), str(run().at(LAMINATE, DF, AVERAGE9).note));
  for (int p : {DK, DF})
    EXPECT_EQ(averageNote(10, "2.5.5.5"), str(run().at(LAMINATE, p, AVERAGE5).note));
}

// The core type 2 sample of 72 % resin: its label names the cloth style
// 106 x 1, its notes, as the sheet gives them, 1067 x 1, the one place
// where note and label differ.
TEST(CircuitBoardsSubstratesP36_MegtronMLaminate, TheNotesOfOneSampleNameAnotherClothStyle) {
  for (int q : {0, 16}) {
    for (int p : {DK, DF}) {
      EXPECT_NE(std::string::npos, run().orientationLabel(LAMINATE, p, q, 0).find("cloth style 106 x 1, 72% resin"));
      EXPECT_NE(std::string::npos, str(run().at(LAMINATE, p, q, 0).note).find("cloth style 1067 x 1, 72% resin"));
    }
    EXPECT_NE(std::string::npos, str(run().at(LAMINATE, DK, q, 1).note).find("cloth style 1067 x 1, 65% resin"));
  }
}

// Every sample's value range and fall by method, every curve continuous.
TEST(CircuitBoardsSubstratesP36_MegtronMLaminate, TheSamplesRanges) {
  const struct {
    int from;
    double lo, hi;
    double atLo[2], atHi[2], fall[2];
  } methods[] = {{0, 1e6, 1e9, {3.65, 4.26}, {3.55, 4.17}, {0.09, 0.10}},
                 {16, 2e9, 1e10, {3.54, 4.16}, {3.52, 4.14}, {0.020, 0.028}}};
  for (const auto& m : methods)
    for (int q = m.from; q < m.from + 15; ++q)
      for (int r = 0; r < samplesOf(q); ++r) {
        SCOPED_TRACE(testing::Message() << q << "|" << r);
        expectPermittivityFall(run(), LAMINATE, q, r, m.lo, m.hi, m.atLo, m.atHi, m.fall);
        for (int p : {DK, DF}) {
          const BlockOfData& d = run().at(LAMINATE, p, q, r);
          EXPECT_EQ(m.lo, d.getTemperature(0));
          EXPECT_EQ(m.hi, d.getTemperature(d.getNumOfEqu()));
          for (int k = 1; k < d.getNumOfEqu(); ++k) {
            const double x = d.getTemperature(k);
            EXPECT_NEAR(run().value(LAMINATE, p, q, r, x * (1 - 1e-12)), run().value(LAMINATE, p, q, r, x * (1 + 1e-12)),
                        1e-6);
          }
        }
        for (double x : {m.lo, (m.lo + m.hi) / 2, m.hi}) {
          const double df = run().value(LAMINATE, DF, q, r, x);
          EXPECT_GE(df, m.from ? 0.0058 - 1e-9 : 0.004 - 1e-6);
          EXPECT_LE(df, m.from ? 0.0082 + 1e-9 : 0.006 + 1e-6);
        }
      }
}

// The averages follow the samples: the 2.5.5.9 permittivity and 2.5.5.5
// dissipation factor are their means everywhere, the 2.5.5.9 dissipation
// factor at the three frequencies of the sheet, the 2.5.5.5 permittivity
// one cubic within 0.0011.
TEST(CircuitBoardsSubstratesP36_MegtronMLaminate, TheAveragesFollowTheSamples) {
  for (double x : {1e6, 3e7, 1e8, 5e8, 1e9})
    EXPECT_NEAR(samplesMean(DK, 0, x), run().value(LAMINATE, DK, AVERAGE9, -1, x), 1e-6) << x;
  for (double x : {1e6, 1e8, 1e9})
    EXPECT_NEAR(samplesMean(DF, 0, x), run().value(LAMINATE, DF, AVERAGE9, -1, x), 1e-7) << x;
  for (double x = 2e9; x <= 1e10; x += 5e8) {
    EXPECT_NEAR(samplesMean(DK, 16, x), run().value(LAMINATE, DK, AVERAGE5, -1, x), 0.0011) << x;
    EXPECT_NEAR(samplesMean(DF, 16, x), run().value(LAMINATE, DF, AVERAGE5, -1, x), 1e-8) << x;
  }
}

// A constant dissipation factor takes one segment, also after a set of two.
TEST(CircuitBoardsSubstratesP36_MegtronMLaminate, AConstantLossTakesOneSegment) {
  const BlockOfData& two = run().at(LAMINATE, DF, 0, 0);
  const BlockOfData& one = run().at(LAMINATE, DF, 0, 1);
  EXPECT_EQ(2, two.getNumOfEqu());
  ASSERT_EQ(1, one.getNumOfEqu());
  EXPECT_EQ(1e6, one.getTemperature(0));
  EXPECT_EQ(1e9, one.getTemperature(1));
  EXPECT_EQ(0.005, run().value(LAMINATE, DF, 0, 1, 5e8));
}

}  // namespace
