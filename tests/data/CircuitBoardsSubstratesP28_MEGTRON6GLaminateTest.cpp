// The MEGTRON 6 laminate R-5775(G) of zDefineCircuitBoardsSubstratesP32:
// its record, the sources of its curves, the relations of its
// permittivity and dissipation-factor curves from 1 to 10 GHz of 24
// constructions, and their average.
#include <gtest/gtest.h>

#include "data/CircuitBoardsSubstratesP28_Support.h"

namespace {

using namespace cb28;

constexpr long UID = 10494;

const Run& run() { return classRun(32, 1); }

}  // namespace

TEST(CircuitBoardsSubstratesP28_MEGTRON6GLaminate, AppendsTheRecord) {
  const Record rows[] = {{UID, "MEGTRON 6 laminate R-5775(G)", "R-5775(G) laminate", 458.15, "", 50, 0}};
  expectRecords(run(), rows);
}

TEST(CircuitBoardsSubstratesP28_MEGTRON6GLaminate, EveryCurveCitesTheSheet) {
  EXPECT_EQ(50, expectMegtronSources(run(), UID));
}

// Each construction is measured by both methods from 1 to 10 GHz; the
// phase is the position of the core, not its type.
TEST(CircuitBoardsSubstratesP28_MEGTRON6GLaminate, DielectricCurvesKeepTheirRelations) {
  EXPECT_EQ(50, expectDielectricCurves(run(), UID, ", IPC650(2.5.5.9)IPC650 and IPC-650 2.5.5.5"));
  DataTest::forEachDataSet(run().byId(UID), [&](int p, int q, int o, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
    EXPECT_EQ(1e9, d.getTemperature(0));
    EXPECT_EQ(1e10, d.getTemperature(d.getNumOfEqu()));
    EXPECT_EQ(p == DK ? 2 : 1, d.getNumOfEqu());
  });
  EXPECT_EQ("core type 10", run().phaseLabel(UID, DK, 9));
  EXPECT_EQ("core type 37", run().phaseLabel(UID, DK, 17));
  EXPECT_NE(nullptr, run().find(UID, DK, 5, 2));
  EXPECT_EQ(nullptr, run().find(UID, DK, 2, 1));
  EXPECT_EQ(nullptr, run().orientation(UID, DK, 18, 0));
  EXPECT_EQ(nullptr, run().find(UID, DK, 19, -1));
}

// The average lies within 0.03 % of the mean of the 24 constructions from
// 1 to 10 GHz; every dissipation-factor set is the one curve.
TEST(CircuitBoardsSubstratesP28_MEGTRON6GLaminate, AverageFollowsTheSamples) {
  expectAverageOfSamples(run(), UID, DK, 18, 0, 17, {1e9, 2e9, 3e9, 5e9, 8e9, 1e10}, 3e-4);
  expectAverageOfSamples(run(), UID, DF, 18, 0, 17, {1e9, 5e9, 1e10}, 1e-12);
}

// Both segments meet at the inner breakpoint: where the second is a
// line, at their crossing (2.03 or 2.0294 GHz), else at 2 GHz; the two
// 2.03 GHz curves differ by a near-zero quadratic term alone.
TEST(CircuitBoardsSubstratesP28_MEGTRON6GLaminate, SegmentsMeetAtTheirBreakpoints) {
  DataTest::forEachDataSet(run().byId(UID), [&](int p, int q, int o, const BlockOfData& d) {
    if (p != DK) return;
    const double x = d.getTemperature(1);
    EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(0), x), DataTest::polynomialValue(d.getEquation(1), x), 1e-8)
        << q << "|" << o;
  });
  const BlockOfData &a = run().at(UID, DK, 0, 0), &b = run().at(UID, DK, 4, 1);
  EXPECT_EQ(2.03e9, a.getTemperature(1));
  EXPECT_NE(str(a.getEquation(1)), str(b.getEquation(1)));
  for (double x : {2.03e9, 5e9, 1e10}) EXPECT_NEAR(DataTest::curveValue(a, x), DataTest::curveValue(b, x), 1e-13);
}
