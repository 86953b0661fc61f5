// The MEGTRON 6 prepreg R-5670(G) and the laminate R-5775(N) on low Dk
// glass of zDefineCircuitBoardsSubstratesP33: the records, the sources of
// their curves, the prepreg's permittivity and dissipation factor from 1
// to 10 GHz with their average, and the laminate's note and expansion
// through the thickness.
#include <gtest/gtest.h>

#include "data/CircuitBoardsSubstratesP28_Support.h"

namespace {

using namespace cb28;

constexpr long PREPREG = 10495, LAMINATE = 10478;

const Run& run() { return classRun(33, 2); }

}  // namespace

// The laminate's permittivity and dissipation factor at 12 GHz stand in
// its note alone.
TEST(CircuitBoardsSubstratesP28_MEGTRON6GPrepregAndNLaminate, AppendsTheRecords) {
  const std::string note = str(UserLabels::DC_DF_single_value("12 GHz", "3.4", "0.004"));
  const Record rows[] = {{PREPREG, "MEGTRON 6 prepreg R-5670(G)", "R-5670(G) prepreg", 458.15, "", 36, 0},
                         {LAMINATE, "MEGTRON 6 R-5775(N) laminate low Dk glass", "R-5775(N) laminate low Dk glass",
                          458.15, note.c_str(), 2, 0}};
  expectRecords(run(), rows);
  EXPECT_EQ(nullptr, run().find(LAMINATE, DK, 0, -1));
  EXPECT_EQ(nullptr, run().find(LAMINATE, DF, 0, -1));
}

TEST(CircuitBoardsSubstratesP28_MEGTRON6GPrepregAndNLaminate, EveryCurveCitesTheSheet) {
  EXPECT_EQ(36, expectMegtronSources(run(), PREPREG));
  EXPECT_EQ(2, expectMegtronSources(run(), LAMINATE));
}

TEST(CircuitBoardsSubstratesP28_MEGTRON6GPrepregAndNLaminate, DielectricCurvesKeepTheirRelations) {
  EXPECT_EQ(36, expectDielectricCurves(run(), PREPREG, ", IPC650(2.5.5.9)IPC650 and IPC-650 2.5.5.5"));
  DataTest::forEachDataSet(run().byId(PREPREG), [&](int p, int q, int o, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
    EXPECT_EQ(1e9, d.getTemperature(0));
    EXPECT_EQ(1e10, d.getTemperature(d.getNumOfEqu()));
    EXPECT_EQ(p == DK ? 2 : 1, d.getNumOfEqu());
  });
  EXPECT_EQ(nullptr, run().orientation(PREPREG, DK, 7, 0));
  EXPECT_EQ(nullptr, run().find(PREPREG, DK, 6, -1));
}

// The average lies within 0.1 % of the mean of the 17 samples; every
// dissipation-factor set is the one curve.
TEST(CircuitBoardsSubstratesP28_MEGTRON6GPrepregAndNLaminate, AverageFollowsTheSamples) {
  expectAverageOfSamples(run(), PREPREG, DK, 7, 0, 6, {1e9, 2e9, 3e9, 5e9, 8e9, 1e10}, 1e-3);
  expectAverageOfSamples(run(), PREPREG, DF, 7, 0, 6, {1e9, 5e9, 1e10}, 1e-12);
}

// The segments meet at their breakpoints but in the 1027 sample, whose
// two lines cross 8e-7 off it, as the sheet gives them.
TEST(CircuitBoardsSubstratesP28_MEGTRON6GPrepregAndNLaminate, SegmentsMeetAtTheirBreakpoints) {
  DataTest::forEachDataSet(run().byId(PREPREG), [&](int p, int q, int o, const BlockOfData& d) {
    if (p != DK) return;
    const double x = d.getTemperature(1);
    EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(0), x), DataTest::polynomialValue(d.getEquation(1), x),
                q == 0 ? 1e-6 : 1e-7)
        << q << "|" << o;
  });
}

// Through the thickness only, split at 458 K (Tg 185 C): 4.5e-5 1/K below
// it, 2.6e-4 above it, the mean coefficient there within 0.2 % of dL/L /
// (T - 293 K).
TEST(CircuitBoardsSubstratesP28_MEGTRON6GPrepregAndNLaminate, LaminateExpansionThroughTheThickness) {
  expectExpansion(run(), LAMINATE, {{0, "Z-direction", {273, 458, 488.16}, 2e-3}});
  EXPECT_EQ(nullptr, run().orientation(LAMINATE, DefinePropNames::DL_L, 0, 1));
  const BlockOfData& dll = run().at(LAMINATE, DefinePropNames::DL_L, 0, 0);
  EXPECT_NEAR(0.007425, DataTest::curveValue(dll, 458), 1e-12);
  EXPECT_NEAR(0.0152666, DataTest::curveValue(dll, 488.16), 1e-9);
}
