// The halogen-free laminate R-1566(W/WN) of zDefineCircuitBoardsSubstratesP46:
// its record, its expansion by board direction (through the thickness
// across the glass transition) and the permittivity and dissipation factor
// of 14 samples to each of IPC-TM-650 2.5.5.9 (1 MHz to 1 GHz) and 2.5.5.5
// (2 to 10 GHz), with the averages of each method and of both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/CircuitBoardsSubstratesP45_Support.h"

namespace {

using namespace cb45;

constexpr long R1566 = 10498;

const Run& run() { return classRun(46, 1); }

const Record RECORDS[] = {{R1566, "Halogen-free laminate R-1566(W/WN)", TempConversion::convertCtoK(170), false, 69, 0}};

// The samples to 2.5.5.9: the permittivity at 1 MHz, 100 MHz and 1 GHz
// and the one dissipation factor.
struct At2559 {
  MethodSample s;
  double dk[3], df;
};
const At2559 S2559[] = {
    {{0, 0}, {4.4, 4.2, 4.1}, 0.012}, {{0, 1}, {4.3, 4.1, 4.1}, 0.013}, {{1, 0}, {4.4, 4.2, 4.1}, 0.012},
    {{1, 1}, {4.4, 4.2, 4.1}, 0.012}, {{1, 2}, {4.3, 4.1, 4.1}, 0.013}, {{2, 0}, {4.4, 4.2, 4.1}, 0.012},
    {{2, 1}, {4.3, 4.1, 4.1}, 0.013}, {{2, 2}, {4.3, 4.1, 4.1}, 0.013}, {{3, 0}, {4.5, 4.3, 4.2}, 0.012},
    {{3, 1}, {4.5, 4.3, 4.2}, 0.012}, {{3, 2}, {4.4, 4.2, 4.1}, 0.012}, {{4, 0}, {4.6, 4.4, 4.3}, 0.011},
    {{4, 1}, {4.5, 4.3, 4.2}, 0.012}, {{4, 2}, {4.4, 4.2, 4.1}, 0.012},
};

// The samples to 2.5.5.5: the permittivity at 2 and 10 GHz, the
// dissipation factor c to 6 GHz and its rise to 10 GHz.
struct At2555 {
  MethodSample s;
  double dk2, dk10, c, rise;
};
const At2555 S2555[] = {
    {{6, 0}, 4.2, 4.2, 0.014, 0.004},         {{7, 0}, 4.4, 4.4, 0.013, 0.004},
    {{8, 0}, 4.3, 4.2, 0.014, 0.004},         {{9, 0}, 4.70000083, 4.58333333, 0.012, 0.003},
    {{10, 0}, 4.70000083, 4.58333333, 0.012, 0.003}, {{11, 0}, 4.7, 4.6, 0.012, 0.003},
    {{12, 0}, 4.7, 4.6, 0.012, 0.003},        {{13, 0}, 4.6, 4.6, 0.012, 0.004},
    {{14, 0}, 4.6, 4.6, 0.012, 0.004},        {{14, 1}, 4.5, 4.5, 0.012, 0.004},
    {{15, 0}, 4.6, 4.6, 0.012, 0.004},        {{16, 0}, 4.6, 4.6, 0.012, 0.004},
    {{17, 0}, 4.6, 4.6, 0.012, 0.004},        {{18, 0}, 4.6, 4.6, 0.012, 0.004},
};

template <class T, std::size_t N>
std::vector<MethodSample> samplesOf(const T (&rows)[N]) {
  std::vector<MethodSample> v;
  for (const T& r : rows) v.push_back(r.s);
  return v;
}

TEST(CircuitBoardsSubstratesP45_HalogenFreeLaminateR1566, AppendsOneMaterialWithoutSeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(str(run().byId(R1566).getFullName()), str(run().byId(R1566).getComposition()));
  EXPECT_DOUBLE_EQ(443.15, run().byId(R1566).getTg());
  EXPECT_EQ(69, expectSources(run(), R1566, ReferencesCircuitBoardsSubstrates::PANASONIC_INDUSTRIAL_DEVICES_DATA_SHEET));
}

// In the plane to 160 C, below the glass transition; through the thickness
// 4e-5 1/K to 443 K (0.15 K below the stored glass transition of 443.15 K,
// the sheet's own rounding) and 1.8e-4 1/K on to 200 C.
TEST(CircuitBoardsSubstratesP45_HalogenFreeLaminateR1566, ExpansionByBoardDirection) {
  expectExpansionTriple(run(), R1566, 0, "X-direction", 273, 433.16, 1.2e-5);
  expectExpansionTriple(run(), R1566, 1, "Y-direction", 273, 433.16, 1.4e-5);
  expectExpansionAcrossTg(run(), R1566, 2, "Z-direction", 273, 443, 473.16, 4e-5, 1.8e-4);
  EXPECT_NEAR(0.006, run().value(R1566, P::DL_L, 0, 2, 443), 1e-12);
  EXPECT_NEAR(6.34e-5, run().value(R1566, P::MTE, 0, 2, 473.16), 5e-8);
  EXPECT_EQ(nullptr, run().find(R1566, P::CTE, 0, 2));
}

// Phases 0 to 4 the 2.5.5.9 cloth styles, 5 their average, 6 to 18 the
// 2.5.5.5 ones (two samples of 2116 x 2), 19 their average and, for the
// dissipation factor alone, 20 the average of both methods.
TEST(CircuitBoardsSubstratesP45_HalogenFreeLaminateR1566, SamplesLabelledByMethodAndClothStyle) {
  for (int p : {DK, DF}) {
    for (const At2559& r : S2559) EXPECT_EQ("2.5.5.9", expectMethodSample(run(), R1566, p, r.s));
    for (const At2555& r : S2555) EXPECT_EQ("2.5.5.5", expectMethodSample(run(), R1566, p, r.s));
    for (int q : {5, 19}) {
      EXPECT_EQ(nullptr, run().find(R1566, p, q, 0)) << q;
      const std::string phase = run().phaseLabel(R1566, p, q), note = str(run().at(R1566, p, q).note);
      EXPECT_NE(std::string::npos, phase.find(", average of all samples")) << phase;
      EXPECT_EQ(0u, note.find("average of all samples, +/- ")) << note;
      EXPECT_EQ(note.size() - 7, note.rfind(")IPC650")) << note;
    }
    EXPECT_NE(nullptr, run().find(R1566, p, 14, 1));
    EXPECT_EQ(nullptr, run().find(R1566, p, 14, 2));
  }
  EXPECT_EQ(nullptr, run().find(R1566, DK, 20));
  EXPECT_EQ("average of all samples", run().phaseLabel(R1566, DF, 20));
  EXPECT_EQ(nullptr, run().find(R1566, DF, 21));
}

// To 2.5.5.9: two lines through the permittivity at 1 MHz, 100 MHz and
// 1 GHz, one dissipation factor from 1 MHz to 1 GHz (no breakpoint at the
// 100 MHz its note names); the averages through the means of the 14.
TEST(CircuitBoardsSubstratesP45_HalogenFreeLaminateR1566, SamplesTo2559AndTheirAverage) {
  const double f[] = {1e6, 1e8, 1e9};
  for (const At2559& r : S2559) {
    SCOPED_TRACE(testing::Message() << r.s.q << "|" << r.s.o);
    const BlockOfData &dk = run().at(R1566, DK, r.s.q, r.s.o), &df = run().at(R1566, DF, r.s.q, r.s.o);
    ASSERT_EQ(2, dk.getNumOfEqu());
    for (int j = 0; j < 3; ++j) {
      EXPECT_EQ(f[j], dk.getTemperature(j));
      EXPECT_NEAR(r.dk[j], run().value(R1566, DK, r.s.q, r.s.o, f[j]), 2e-8) << f[j];
    }
    ASSERT_EQ(1, df.getNumOfEqu());
    EXPECT_EQ(1e6, df.getTemperature(0));
    EXPECT_EQ(1e9, df.getTemperature(1));
    EXPECT_NEAR(r.df, run().value(R1566, DF, r.s.q, r.s.o, 1e8), 1e-12);
  }
  expectMeanOf(run(), R1566, DK, 5, samplesOf(S2559), {1e6, 1e8, 1e9}, 2e-8);
  expectMeanOf(run(), R1566, DF, 5, samplesOf(S2559), {1e6, 1e9}, 1e-10);
}

// To 2.5.5.5: the permittivity constant or in two segments meeting at the
// inner breakpoint, the dissipation factor c to 6 GHz and a quadratic
// rising from c there.  The dissipation factors' average is their
// coefficient-wise mean (its constant one unit above the rounded mean in
// its last digit, the sheet's own); the permittivities' one quadratic
// along their course, the sheet's own: 4.5559 at 2 GHz where the mean is
// 4.5571 and 4.5216 at 10 GHz where it is 4.5190.
TEST(CircuitBoardsSubstratesP45_HalogenFreeLaminateR1566, SamplesTo2555AndTheirAverage) {
  for (const At2555& r : S2555) {
    SCOPED_TRACE(testing::Message() << r.s.q << "|" << r.s.o);
    const BlockOfData& dk = run().at(R1566, DK, r.s.q, r.s.o);
    EXPECT_EQ(2e9, dk.getTemperature(0));
    EXPECT_EQ(1e10, dk.getTemperature(dk.getNumOfEqu()));
    EXPECT_NEAR(r.dk2, run().value(R1566, DK, r.s.q, r.s.o, 2e9), 1e-8);
    EXPECT_NEAR(r.dk10, run().value(R1566, DK, r.s.q, r.s.o, 1e10), 1e-8);
    for (double x : {2e9, 4e9, 6e9}) EXPECT_NEAR(r.c, run().value(R1566, DF, r.s.q, r.s.o, x), 1e-12) << x;
    EXPECT_NEAR(r.c + r.rise, run().value(R1566, DF, r.s.q, r.s.o, 1e10), 1e-12);
    EXPECT_LT(run().value(R1566, DF, r.s.q, r.s.o, 8e9), r.c + r.rise);
  }
  expectMeanOf(run(), R1566, DF, 19, samplesOf(S2555), {2e9, 6e9, 8e9, 1e10}, 2e-10);
  expectMeanOf(run(), R1566, DK, 19, samplesOf(S2555), {2e9, 6e9, 1e10}, 3e-3);
}

// The average of both methods: the least-squares line through the 2.5.5.9
// mean at 1 MHz, 100 MHz and 1 GHz and the 2.5.5.5 mean at 2, 4 and 6 GHz,
// then the 2.5.5.5 average raised to meet it at 6 GHz.
TEST(CircuitBoardsSubstratesP45_HalogenFreeLaminateR1566, AverageOfBothMethods) {
  const double m9 = run().value(R1566, DF, 5, -1, 1e8), m5 = run().value(R1566, DF, 19, -1, 4e9);
  // In GHz for the fit.
  const std::vector<double> line =
      leastSquares({1e-3, 0.1, 1, 2, 4, 6}, {m9, m9, m9, m5, m5, m5}, 1);
  const double slope = line[1] / 1e9, intercept = line[0];
  const BlockOfData& d = run().at(R1566, DF, 20);
  ASSERT_EQ(2, d.getNumOfEqu());
  EXPECT_EQ(1e6, d.getTemperature(0));
  EXPECT_EQ(6e9, d.getTemperature(1));
  EXPECT_EQ(1e10, d.getTemperature(2));
  for (double x : {1e6, 1e9, 5e9}) EXPECT_NEAR(intercept + slope * x, run().value(R1566, DF, 20, -1, x), 1e-10) << x;
  const double gap = intercept + slope * 6e9 - run().value(R1566, DF, 19, -1, 6e9);
  EXPECT_NEAR(3.31746e-5, gap, 1e-9);
  for (double x : {6e9, 8e9, 1e10})
    EXPECT_NEAR(run().value(R1566, DF, 19, -1, x) + gap, run().value(R1566, DF, 20, -1, x), 1e-10) << x;
}

}  // namespace
