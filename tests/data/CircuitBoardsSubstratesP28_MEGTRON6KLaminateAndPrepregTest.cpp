// The MEGTRON 6 laminate R-5775(K) and prepreg R-5670(K) of
// zDefineCircuitBoardsSubstratesP31: the records, the sources of their
// curves, the relations of their permittivity and dissipation-factor
// curves from 1 to 10 GHz, one curve per resin content, and the averages
// over the samples.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/CircuitBoardsSubstratesP28_Support.h"

namespace {

using namespace cb28;

constexpr long LAMINATE = 10492, PREPREG = 10493;
const char* const BOTH_METHODS = ", IPC650(2.5.5.9)IPC650 and IPC-650 2.5.5.5";

const Run& run() { return classRun(31, 2); }

// The resin content of a sample's label ("..., 54% resin").
int percentOf(const std::string& label) {
  const std::size_t end = label.rfind("% resin");
  return std::stoi(label.substr(label.rfind(' ', end) + 1));
}

}  // namespace

TEST(CircuitBoardsSubstratesP28_MEGTRON6KLaminateAndPrepreg, AppendsTheRecords) {
  const Record rows[] = {{LAMINATE, "MEGTRON 6 laminate R-5775(K)", "R-5775(K) laminate", 458.15, "", 42, 0},
                         {PREPREG, "MEGTRON 6 prepreg R-5670(K)", "R-5670(K) prepreg", 458.15, "", 30, 0}};
  expectRecords(run(), rows);
}

TEST(CircuitBoardsSubstratesP28_MEGTRON6KLaminateAndPrepreg, EveryCurveCitesTheSheet) {
  EXPECT_EQ(42, expectMegtronSources(run(), LAMINATE));
  EXPECT_EQ(30, expectMegtronSources(run(), PREPREG));
}

// Both methods measure every sample from 1 to 10 GHz: the phases name
// the core or the cloth style alone, every curve spans 1 to 10 GHz.
TEST(CircuitBoardsSubstratesP28_MEGTRON6KLaminateAndPrepreg, DielectricCurvesKeepTheirRelations) {
  EXPECT_EQ(42, expectDielectricCurves(run(), LAMINATE, BOTH_METHODS));
  EXPECT_EQ(30, expectDielectricCurves(run(), PREPREG, BOTH_METHODS));
  for (long uid : {LAMINATE, PREPREG})
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << uid << " " << p << "|" << q << "|" << o);
      EXPECT_EQ(1e9, d.getTemperature(0));
      EXPECT_EQ(1e10, d.getTemperature(d.getNumOfEqu()));
      EXPECT_EQ(p == DK ? 2 : 1, d.getNumOfEqu());
    });
  EXPECT_EQ("core type 2", run().phaseLabel(LAMINATE, DK, 0));
  EXPECT_EQ("cloth style 1027", run().phaseLabel(PREPREG, DK, 0));
  EXPECT_EQ(nullptr, run().orientation(LAMINATE, DK, 15, 0));
  EXPECT_EQ(nullptr, run().find(LAMINATE, DK, 14, -1));
}

// One permittivity curve per resin content in both records, but the
// laminate's two 65 % constructions, whose curves differ slightly (both
// 3.372 at 10 GHz); one dissipation-factor text for every set.
TEST(CircuitBoardsSubstratesP28_MEGTRON6KLaminateAndPrepreg, OneCurvePerResinContent) {
  std::map<int, std::vector<std::string>> byResin;
  const std::string df = str(run().at(LAMINATE, DF, 0, 0).getEquation(0));
  for (long uid : {LAMINATE, PREPREG})
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      if (p == DF) { EXPECT_EQ(df, str(d.getEquation(0))) << uid << " " << q << "|" << o; }
      if (p != DK || o < 0) return;
      const int resin = percentOf(run().orientationLabel(uid, p, q, o));
      const std::vector<std::string> curve = {std::to_string(d.getTemperature(1)), str(d.getEquation(0)),
                                              str(d.getEquation(1))};
      if (resin == 65) {
        EXPECT_NEAR(3.372, DataTest::curveValue(d, 1e10), 1e-9);
        return;
      }
      if (byResin.count(resin)) { EXPECT_EQ(byResin[resin], curve) << uid << " " << q << "|" << o; }
      byResin[resin] = curve;
    });
  EXPECT_NE(str(run().at(LAMINATE, DK, 0, 0).getEquation(0)), str(run().at(LAMINATE, DK, 4, 1).getEquation(0)));
}

// Each average lies within 0.0025 of the mean of its record's samples
// from 1 to 10 GHz.  The sheet gives the prepreg's dissipation-factor
// average on 1 MHz to 1 GHz, below every sample's range, with the text of
// every sample: it is their mean, stored on their range.
TEST(CircuitBoardsSubstratesP28_MEGTRON6KLaminateAndPrepreg, AveragesFollowTheSamples) {
  const std::vector<double> xs = {1e9, 2e9, 4e9, 7e9, 1e10};
  expectAverageOfSamples(run(), LAMINATE, DK, 15, 0, 14, xs, 0.0025 / 3.4);
  expectAverageOfSamples(run(), PREPREG, DK, 6, 0, 5, xs, 0.0025 / 3.2);
  expectAverageOfSamples(run(), LAMINATE, DF, 15, 0, 14, xs, 1e-12);
  expectAverageOfSamples(run(), PREPREG, DF, 6, 0, 5, xs, 1e-12);
}

// Both segments meet at the inner breakpoint, wherever it lies: 2 GHz for
// the cubic segments, 2.0294 GHz for the two lines of the 75 % curve; the
// near-zero quadratic terms are stored as the sheet gives them.
TEST(CircuitBoardsSubstratesP28_MEGTRON6KLaminateAndPrepreg, SegmentsMeetAtTheirBreakpoints) {
  for (long uid : {LAMINATE, PREPREG})
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      if (p != DK) return;
      const double x = d.getTemperature(1);
      EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(0), x), DataTest::polynomialValue(d.getEquation(1), x),
                  1e-8)
          << uid << " " << q << "|" << o;
    });
  EXPECT_EQ(2.0294e9, run().at(PREPREG, DK, 0, 0).getTemperature(1));
  EXPECT_EQ(0u, str(run().at(LAMINATE, DK, 0, 0).getEquation(1)).find("-3.85185989E-34x2"));
}
