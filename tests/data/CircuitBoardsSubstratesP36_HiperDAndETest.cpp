// The HIPER D laminate R-1755D and HIPER E laminate R-1755E of
// zDefineCircuitBoardsSubstratesP39: the records behind their separators,
// the expansion in three directions and the R-1755E's dielectric curves
// for eleven constructions by IPC-650 2.5.5.9 (phases 0 to 10, average
// 11) and 2.5.5.5 (phases 12 to 22, average 23), with the average of all
// samples over both (phase 24).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CircuitBoardsSubstratesP36_Support.h"

namespace {

using namespace cb36;

constexpr long HIPER_D = 10500, HIPER_E = 10490;

const Run& run() { return classRun(39, 4); }

const Record RECORDS[] = {
    {-1, "-----", 0, 0, 0, 0, 0},
    {HIPER_D, "HIPER D laminate R-1755D", 436.15, 0, 0, 8, 0},
    {-1, "-----", 0, 0, 0, 0, 0},
    {HIPER_E, "HIPER E laminate R-1755E", 426.15, 0, 0, 58, 0},
};

TEST(CircuitBoardsSubstratesP36_HiperDAndE, AppendsTwoLaminatesEachBehindASeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(2, run().separators());
  EXPECT_EQ(str(UserLabels::DC_DF_single_value("1 GHz", "4.4", "0.016")), str(run().byId(HIPER_D).getMaterialNote()));
  EXPECT_EQ("", str(run().byId(HIPER_E).getMaterialNote()));
  EXPECT_EQ(8, expectSources(run(), HIPER_D, "922", "922"));
  EXPECT_EQ(58, expectSources(run(), HIPER_E, "922", "922"));
  EXPECT_EQ(nullptr, run().find(HIPER_D, DK, 0));
}

// In plane below Tg; through the thickness two segments meeting at the
// glass transition, the mean coefficient above it within 0.2 % of dL/L
// over (T - 293 K): the sheet's parabolas run up to 0.15 % below it (the
// R-1755D's near 440 K, the R-1755E's 0.11 % at 456 K).
TEST(CircuitBoardsSubstratesP36_HiperDAndE, TheExpansionInThreeDirections) {
  const std::string tail = "% spread in the data, LL(0.032 inch)LL thick";
  expectInPlaneExpansion(run(), HIPER_D, 1.1e-5, 1.3e-5, 426, "+/- 10" + tail);
  expectThroughThickness(run(), HIPER_D, 4.3e-5, 436, 2.36e-4, 466, "", 2e-3);
  expectInPlaneExpansion(run(), HIPER_E, 1.2e-5, 1.4e-5, 416, "+/- 5" + tail);
  expectThroughThickness(run(), HIPER_E, 4.2e-5, 426, 2.5e-4, 456, "", 2e-3);
  // The Y direction has a coefficient of its own.
  EXPECT_NEAR(1.3e-5, run().value(HIPER_D, P::CTE, 0, 1, 300), 1e-12);
  EXPECT_NEAR(1.4e-5, run().value(HIPER_E, P::MTE, 0, 1, 300), 1e-12);
  EXPECT_NEAR(-2.2e-4, run().value(HIPER_D, P::DL_L, 0, 0, 273), 1e-12);
  EXPECT_NEAR(1.463e-3, run().value(HIPER_D, P::DL_L, 0, 0, 426), 1e-9);
  EXPECT_NEAR(7.6401e-5, run().value(HIPER_D, P::MTE, 0, 2, 466), 1e-9);
  EXPECT_NEAR(8.01945e-5, run().value(HIPER_E, P::MTE, 0, 2, 456), 1e-9);
}

TEST(CircuitBoardsSubstratesP36_HiperDAndE, TheTwoMethodsHoldTheSameConstructions) {
  EXPECT_EQ(25, expectDielectricTwins(run(), HIPER_E, twoMethodNote));
  expectSamplesByBothMethods(run(), HIPER_E, std::vector<int>(11, 1), 12, true);
  for (int q : {11, 23, 24}) EXPECT_EQ(0, samplesOf(run(), HIPER_E, q));
  EXPECT_EQ(nullptr, run().find(HIPER_E, DK, 25));
  expectAverageNotes(run(), HIPER_E, {11, 23, 24}, {2, 2, 5}, {5, 5, 5});
  for (int p : {DK, DF}) EXPECT_EQ("average of all samples", run().phaseLabel(HIPER_E, p, 24));
}

// Under 2.5.5.9 the constructions of 44 and 45 % resin share one curve and
// 0.013, those of 46 and 47 % another and 0.014; the average is their
// mean.  Every curve is continuous and stays within 4.4 to 5.0 and 0.013
// to 0.01901818; the overall average spans both methods' ranges.
TEST(CircuitBoardsSubstratesP36_HiperDAndE, TheCurvesValues) {
  const double at100[] = {4.8, 4.8, 4.7, 4.7, 4.7, 4.7, 4.8, 4.8, 4.8, 4.8, 4.7};
  for (int q = 0; q < 11; ++q) {
    SCOPED_TRACE(q);
    EXPECT_NEAR(5.0, run().value(HIPER_E, DK, q, 0, 1e6), 1e-7);
    EXPECT_NEAR(at100[q], run().value(HIPER_E, DK, q, 0, 1e8), 1e-7);
    EXPECT_NEAR(4.6, run().value(HIPER_E, DK, q, 0, 1e9), 1e-7);
    EXPECT_NEAR(at100[q] == 4.8 ? 0.013 : 0.014, run().value(HIPER_E, DF, q, 0, 5e8), 1e-12);
  }
  for (double x : {1e6, 1e8, 1e9}) {
    EXPECT_NEAR(samplesMean(run(), HIPER_E, DK, 0, 11, 11, x), run().value(HIPER_E, DK, 11, -1, x), 1e-7) << x;
    EXPECT_NEAR(samplesMean(run(), HIPER_E, DF, 0, 11, 11, x), run().value(HIPER_E, DF, 11, -1, x), 1e-9) << x;
  }
  EXPECT_NEAR(0.014, run().value(HIPER_E, DF, 12, 0, 2e9), 1e-9);
  EXPECT_NEAR(0.016, run().value(HIPER_E, DF, 12, 0, 4e9), 1e-9);
  EXPECT_NEAR(0.019, run().value(HIPER_E, DF, 12, 0, 1e10), 1e-9);
  EXPECT_NEAR(0.01494545, run().value(HIPER_E, DF, 23, -1, 2e9), 1e-9);
  EXPECT_NEAR(0.01901818, run().value(HIPER_E, DF, 23, -1, 1e10), 1e-9);
  EXPECT_NEAR(4.909171, run().value(HIPER_E, DK, 24, -1, 1e6), 1e-6);
  EXPECT_NEAR(4.466598, run().value(HIPER_E, DK, 24, -1, 1e10), 1e-6);
  EXPECT_EQ(5.3333e9, run().at(HIPER_E, DK, 12, 0).getTemperature(1));
  EXPECT_EQ(6.6666e9, run().at(HIPER_E, DK, 18, 0).getTemperature(1));
  expectMethodGrids(run(), HIPER_E, 12, 24);
  expectDielectricSpans(run(), HIPER_E, {4.4, 5.0}, {0.013, 0.01901818}, 1e-8);
}

}  // namespace
