// The halogen-free prepreg R-1551(W/WN) of zDefineCircuitBoardsSubstratesP47:
// its record and the permittivity and dissipation factor of 28 samples
// (ten cloth styles) to each of IPC-TM-650 2.5.5.9 (1 MHz to 1 GHz) and
// 2.5.5.5 (2 to 10 GHz), with the averages of each method and of all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/CircuitBoardsSubstratesP45_Support.h"

namespace {

using namespace cb45;

constexpr long R1551 = 10499;
constexpr int TO_2555 = 11;  // the 2.5.5.5 phase of a cloth style's 2.5.5.9 phase

const Run& run() { return classRun(47, 1); }

const Record RECORDS[] = {{R1551, "Halogen-free prepreg R-1551(W/WN)", TempConversion::convertCtoK(170), false, 118, 0}};

// A sample: its cloth style's 2.5.5.9 phase and its orientation, the
// permittivity at 1 MHz, 100 MHz and 1 GHz to 2.5.5.9 and at 2 and 10 GHz
// to 2.5.5.5, and the dissipation factor to 2.5.5.9.
struct Sample47 {
  int q, o;
  double dk9[3], dk2, dk10, df9;
};
const Sample47 SAMPLES[] = {
    {0, 0, {4.4, 4.2, 4.1}, 4.10000083, 3.98333333, 0.012},
    {0, 1, {4.3, 4.1, 4.1}, 4.116665, 4, 0.013},
    {0, 2, {4.3, 4.1, 4.1}, 4, 4, 0.013},
    {1, 0, {4.4, 4.2, 4.1}, 4.10000083, 3.98333333, 0.012},
    {1, 1, {4.3, 4.1, 4.1}, 4.116665, 4, 0.013},
    {2, 0, {4.4, 4.2, 4.1}, 4.1, 4.1, 0.012},
    {2, 1, {4.4, 4.2, 4.1}, 4.10000083, 3.98333333, 0.012},
    {2, 2, {4.3, 4.1, 4.1}, 4.1, 4, 0.013},
    {3, 0, {4.5, 4.3, 4.2}, 4.2, 4.2, 0.012},
    {3, 1, {4.5, 4.3, 4.2}, 4.216665, 4.1, 0.012},
    {3, 2, {4.4, 4.2, 4.1}, 4.1, 4.1, 0.012},
    {4, 0, {4.6, 4.4, 4.3}, 4.30000083, 4.18333333, 0.011},
    {4, 1, {4.5, 4.3, 4.2}, 4.2, 4.2, 0.012},
    {4, 2, {4.4, 4.2, 4.1}, 4.1, 4.1, 0.012},
    {5, 0, {4.9, 4.7, 4.6}, 4.6, 4.6, 0.01},
    {5, 1, {4.8, 4.7, 4.6}, 4.5, 4.5, 0.01},
    {5, 2, {4.7, 4.6, 4.5}, 4.5, 4.4, 0.011},
    {6, 0, {4.9, 4.7, 4.6}, 4.6, 4.6, 0.01},
    {6, 1, {4.8, 4.7, 4.6}, 4.5, 4.5, 0.01},
    {7, 0, {4.9, 4.7, 4.6}, 4.6, 4.6, 0.01},
    {7, 1, {4.8, 4.7, 4.6}, 4.5, 4.5, 0.01},
    {7, 2, {4.7, 4.6, 4.5}, 4.5, 4.4, 0.011},
    {8, 0, {4.8, 4.6, 4.5}, 4.50000083, 4.38333333, 0.011},
    {8, 1, {4.7, 4.5, 4.4}, 4.4, 4.4, 0.011},
    {8, 2, {4.7, 4.5, 4.4}, 4.4, 4.3, 0.011},
    {9, 0, {4.9, 4.7, 4.6}, 4.6, 4.6, 0.01},
    {9, 1, {4.8, 4.7, 4.6}, 4.5, 4.5, 0.01},
    {9, 2, {4.8, 4.6, 4.5}, 4.5, 4.5, 0.01},
};

// The samples' sets of one method (`base` 0 for 2.5.5.9, TO_2555 for
// 2.5.5.5).
std::vector<MethodSample> samplesOf(int base) {
  std::vector<MethodSample> v;
  for (const Sample47& s : SAMPLES) v.push_back({s.q + base, s.o});
  return v;
}

TEST(CircuitBoardsSubstratesP45_HalogenFreePrepregR1551, AppendsOneMaterialWithoutSeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(str(run().byId(R1551).getFullName()), str(run().byId(R1551).getComposition()));
  EXPECT_DOUBLE_EQ(443.15, run().byId(R1551).getTg());
  EXPECT_EQ(118, expectSources(run(), R1551, ReferencesCircuitBoardsSubstrates::PANASONIC_INDUSTRIAL_DEVICES_DATA_SHEET));
}

// A sample is one orientation of its cloth style's phase under each
// method, labelled alike under both methods and properties; cloth styles
// 1037 and 1504 (phases 1 and 6) have two samples, the others three.
// Phases 10, 21 and 22 hold the averages alone.
TEST(CircuitBoardsSubstratesP45_HalogenFreePrepregR1551, SamplesLabelledByMethodAndClothStyle) {
  for (const Sample47& s : SAMPLES) {
    const std::string label = run().orientationLabel(R1551, DK, s.q, s.o);
    for (int p : {DK, DF}) {
      EXPECT_EQ("2.5.5.9", expectMethodSample(run(), R1551, p, {s.q, s.o}));
      EXPECT_EQ("2.5.5.5", expectMethodSample(run(), R1551, p, {s.q + TO_2555, s.o}));
      EXPECT_EQ(label, run().orientationLabel(R1551, p, s.q + TO_2555, s.o)) << p;
      EXPECT_EQ(label, run().orientationLabel(R1551, p, s.q, s.o)) << p;
    }
  }
  for (int p : {DK, DF}) {
    for (int q = 0; q < 10; ++q) {
      const int n = q == 1 || q == 6 ? 2 : 3;
      EXPECT_NE(nullptr, run().find(R1551, p, q, n - 1)) << q;
      EXPECT_EQ(nullptr, run().find(R1551, p, q, n)) << q;
      EXPECT_EQ(nullptr, run().find(R1551, p, q + TO_2555, n)) << q;
    }
    for (int q : {10, 21, 22}) {
      EXPECT_NE(nullptr, run().find(R1551, p, q)) << q;
      EXPECT_EQ(nullptr, run().find(R1551, p, q, 0)) << q;
    }
    EXPECT_EQ(nullptr, run().find(R1551, p, 23));
  }
}

// To 2.5.5.9 lines through the permittivity at three frequencies and one
// dissipation factor; to 2.5.5.5 the permittivity constant or in two
// segments meeting at 4, 5.3333, 6.6666 or 8 GHz, and the dissipation
// factor 0.002 above the 2.5.5.9 one to 6 GHz, then rising without a kink
// by 0.004 to 10 GHz.  No sample set covers 1 to 2 GHz.
TEST(CircuitBoardsSubstratesP45_HalogenFreePrepregR1551, SampleCurves) {
  const double f9[] = {1e6, 1e8, 1e9};
  for (const Sample47& s : SAMPLES) {
    SCOPED_TRACE(testing::Message() << s.q << "|" << s.o);
    const int q5 = s.q + TO_2555;
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(s.dk9[j], run().value(R1551, DK, s.q, s.o, f9[j]), 2e-8) << f9[j];
    EXPECT_NEAR(s.dk2, run().value(R1551, DK, q5, s.o, 2e9), 2e-8);
    EXPECT_NEAR(s.dk10, run().value(R1551, DK, q5, s.o, 1e10), 2e-8);
    for (double f : f9) EXPECT_NEAR(s.df9, run().value(R1551, DF, s.q, s.o, f), 1e-12) << f;
    for (double f : {2e9, 4e9, 6e9}) EXPECT_NEAR(s.df9 + 0.002, run().value(R1551, DF, q5, s.o, f), 1e-12) << f;
    EXPECT_NEAR(s.df9 + 0.002, run().value(R1551, DF, q5, s.o, 6.1e9), 1e-5);
    EXPECT_NEAR(s.df9 + 0.006, run().value(R1551, DF, q5, s.o, 1e10), 1e-12);
    for (int p : {DK, DF}) {
      EXPECT_EQ(1e9, run().at(R1551, p, s.q, s.o).getTemperature(run().at(R1551, p, s.q, s.o).getNumOfEqu())) << p;
      EXPECT_EQ(2e9, run().at(R1551, p, q5, s.o).getTemperature(0)) << p;
    }
  }
  // The joins stand at 5.3333 and 6.6666 GHz as written, not at 16/3 and
  // 20/3 GHz.
  EXPECT_EQ(5.3333e9, run().at(R1551, DK, TO_2555, 0).getTemperature(1));
  EXPECT_EQ(6.6666e9, run().at(R1551, DK, TO_2555, 1).getTemperature(1));
  EXPECT_NEAR(4.0, run().value(R1551, DK, TO_2555, 1, 6.6666e9 * (1 - 1e-12)), 1e-9);
}

// The per-method averages: the permittivity to 2.5.5.9 the lines through
// the means, the dissipation factors the means at every frequency; the
// permittivity to 2.5.5.5 the least-squares line through the samples at
// 2, 4, 6, 8 and 10 GHz (its joins placed at 16/3 and 20/3 GHz, 2e-6
// from the stored curves' values).
TEST(CircuitBoardsSubstratesP45_HalogenFreePrepregR1551, AveragesOfEachMethod) {
  expectMeanOf(run(), R1551, DK, 10, samplesOf(0), {1e6, 1e8, 1e9}, 2e-8);
  expectMeanOf(run(), R1551, DF, 10, samplesOf(0), {1e6, 1e9}, 1e-10);
  expectMeanOf(run(), R1551, DF, 21, samplesOf(TO_2555), {2e9, 4e9, 6e9, 8e9, 1e10}, 1e-10);
  std::vector<double> x, y;
  for (const MethodSample& s : samplesOf(TO_2555))
    for (double f : {2.0, 4.0, 6.0, 8.0, 10.0}) {
      x.push_back(f);
      y.push_back(run().value(R1551, DK, s.q, s.o, f * 1e9));
    }
  const std::vector<double> line = leastSquares(x, y, 1);
  EXPECT_NEAR(-1.0 / 175, line[1], 1e-6);
  for (double f : {2.0, 6.0, 10.0}) EXPECT_NEAR(polynomialAt(line, f), run().value(R1551, DK, 21, -1, f * 1e9), 2e-6) << f;
}

// The averages of all samples cover 1 MHz to 10 GHz: the dissipation
// factor the least-squares quadratic through the samples at 1 MHz,
// 100 MHz, 1 GHz and 2 to 10 GHz; the permittivity two quadratics meeting
// at 900 MHz.
TEST(CircuitBoardsSubstratesP45_HalogenFreePrepregR1551, AveragesOfAllSamples) {
  std::vector<double> x, y;
  for (const Sample47& s : SAMPLES) {
    for (double f : {1e-3, 0.1, 1.0}) {
      x.push_back(f);
      y.push_back(run().value(R1551, DF, s.q, s.o, f * 1e9));
    }
    for (double f : {2.0, 4.0, 6.0, 8.0, 10.0}) {
      x.push_back(f);
      y.push_back(run().value(R1551, DF, s.q + TO_2555, s.o, f * 1e9));
    }
  }
  const std::vector<double> quadratic = leastSquares(x, y, 2);
  for (double f : {1e-3, 1.0, 5.0, 10.0})
    EXPECT_NEAR(polynomialAt(quadratic, f), run().value(R1551, DF, 22, -1, f * 1e9), 1e-8) << f;
  for (int p : {DK, DF}) {
    const BlockOfData& d = run().at(R1551, p, 22);
    EXPECT_EQ(1e6, d.getTemperature(0)) << p;
    EXPECT_EQ(1e10, d.getTemperature(d.getNumOfEqu())) << p;
  }
  const BlockOfData& dk = run().at(R1551, DK, 22);
  ASSERT_EQ(2, dk.getNumOfEqu());
  EXPECT_EQ(9e8, dk.getTemperature(1));
  EXPECT_NEAR(4.3370695, run().value(R1551, DK, 22, -1, 9e8 * (1 - 1e-12)), 1e-7);
  EXPECT_NEAR(4.3370695, run().value(R1551, DK, 22, -1, 9e8 * (1 + 1e-12)), 1e-7);
  // Between the methods' averages at their ends.
  EXPECT_LT(run().value(R1551, DK, 22, -1, 1e10), run().value(R1551, DK, 10, -1, 1e9));
  EXPECT_GT(run().value(R1551, DK, 22, -1, 1e6), run().value(R1551, DK, 21, -1, 2e9));
}

}  // namespace
