// The MEGTRON 4S prepreg R-5620S and, behind a separator, the MEGTRON 6
// laminate R-5775 on normal glass cloth of zDefineCircuitBoardsSubstratesP30:
// the records, the sources of their sets, the prepreg's permittivity by
// two test methods and dissipation factor by one with the averages over
// the samples, the laminate's resistivities, expansion by direction and
// dissipation factor from 12 to 50 GHz.
#include <gtest/gtest.h>

#include "data/CircuitBoardsSubstratesP28_Support.h"

namespace {

using namespace cb28;

constexpr long PREPREG = 10485, LAMINATE = 10477;

const Run& run() { return classRun(30, 3); }

}  // namespace

// The prepreg gives its Tg in kelvin, the laminate in degrees Celsius.
TEST(CircuitBoardsSubstratesP28_MEGTRON4SPrepregAndMEGTRON6, AppendsTheRecords) {
  const Record rows[] = {{PREPREG, "MEGTRON 4S prepreg R-5620S", "R-5620S prepreg", 488.15, "", 57, 0},
                         {-1, "", "", 0, "", 0, 0},
                         {LAMINATE, "MEGTRON 6 laminate R-5775", "R-5775 laminate normal glass cloth", 483.15, "", 9, 3}};
  expectRecords(run(), rows);
}

TEST(CircuitBoardsSubstratesP28_MEGTRON4SPrepregAndMEGTRON6, EverySetCitesTheSheet) {
  EXPECT_EQ(57, expectMegtronSources(run(), PREPREG));
  EXPECT_EQ(12, expectMegtronSources(run(), LAMINATE));
}

TEST(CircuitBoardsSubstratesP28_MEGTRON4SPrepregAndMEGTRON6, DielectricCurvesKeepTheirRelations) {
  EXPECT_EQ(57, expectDielectricCurves(run(), PREPREG));
  EXPECT_EQ(1, expectDielectricCurves(run(), LAMINATE));
}

// The permittivity is measured by both methods on the same samples, the
// dissipation factor by 2.5.5.9 alone; the sheet notes the latter's
// average without the words on the test frequencies, its samples with.
TEST(CircuitBoardsSubstratesP28_MEGTRON4SPrepregAndMEGTRON6, BothMethodsMeasureTheSameSamples) {
  expectSamplesOfBothMethods(run(), PREPREG, DK, 0, 7, 8);
  for (int q = 7; q <= 15; ++q) EXPECT_EQ(q == 7, run().find(PREPREG, DF, q, -1) != nullptr) << q;
  EXPECT_EQ(nullptr, run().orientation(PREPREG, DF, 8, 0));
  EXPECT_EQ(nullptr, run().find(PREPREG, DK, 16, -1));
  EXPECT_EQ(std::string::npos, str(run().at(PREPREG, DF, 7, -1).note).find("data given at"));
  EXPECT_NE(std::string::npos, str(run().at(PREPREG, DK, 7, -1).note).find("data given at"));
}

// The 2.5.5.9 averages pass through the samples' means at the three test
// frequencies (to the last printed digit); the 2.5.5.5 permittivity
// average lies within 0.0012 of its samples' mean from 2 to 10 GHz.
TEST(CircuitBoardsSubstratesP28_MEGTRON4SPrepregAndMEGTRON6, AveragesFollowTheSamples) {
  for (int p : {DK, DF}) expectAverageOfSamples(run(), PREPREG, p, 7, 0, 6, {1e6, 1e8, 1e9}, 1e-7);
  expectAverageOfSamples(run(), PREPREG, DK, 15, 8, 14, {2e9, 3e9, 5e9, 7e9, 1e10}, 0.0012 / 3.6);
}

TEST(CircuitBoardsSubstratesP28_MEGTRON4SPrepregAndMEGTRON6, LaminateResistivitiesAndExpansion) {
  expectResistivities(run(), LAMINATE, 1e14, 1e13);
  EXPECT_DOUBLE_EQ(1e-13, run().value(LAMINATE, DefinePropNames::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15));
  expectExpansion(run(), LAMINATE,
                  {{0, "X-direction", {273, 473.16}}, {1, "Y-direction", {273, 473.16}},
                   {2, "Z-direction", {273, 483, 513.16}}});
  const BlockOfData& x = run().at(LAMINATE, DefinePropNames::DL_L, 0, 0);
  EXPECT_NEAR(-3.0e-4, DataTest::curveValue(x, 273), 1e-12);
  EXPECT_NEAR(2.7024e-3, DataTest::curveValue(x, 473.16), 1e-12);
  EXPECT_LT(run().at(LAMINATE, DefinePropNames::DL_L, 0, 2).getTemperature(1), run().byId(LAMINATE).getTg());
}

// The laminate's one dissipation-factor curve, of a 0.05 mm sample, runs
// from 12 to 50 GHz in two segments meeting at 23 GHz; its phase 0 is the
// sample, that of every other property the solid.
TEST(CircuitBoardsSubstratesP28_MEGTRON4SPrepregAndMEGTRON6, LaminateDissipationFactorTo50GHz) {
  const BlockOfData& d = run().at(LAMINATE, DF, 0, -1);
  EXPECT_EQ(run().phaseLabel(LAMINATE, DF, 0), str(d.note));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(LAMINATE, DefinePropNames::DL_L, 0));
  ASSERT_EQ(2, d.getNumOfEqu());
  EXPECT_EQ(1.2e10, d.getTemperature(0));
  EXPECT_EQ(5e10, d.getTemperature(2));
  EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(0), 2.3e10), DataTest::polynomialValue(d.getEquation(1), 2.3e10),
              1e-9);
  EXPECT_EQ(nullptr, run().find(LAMINATE, DK, 0, -1));
}

// A sample of 0.005 at all three frequencies is one constant segment.
TEST(CircuitBoardsSubstratesP28_MEGTRON4SPrepregAndMEGTRON6, SegmentsMeetAtTheirBreakpoints) {
  const BlockOfData& df = run().at(PREPREG, DF, 1, 0);
  EXPECT_EQ(1, df.getNumOfEqu());
  EXPECT_EQ(0.005, DataTest::curveValue(df, 1e8));
  const BlockOfData& dk = run().at(PREPREG, DK, 0, 0);
  EXPECT_NEAR(DataTest::polynomialValue(dk.getEquation(0), 1e8), DataTest::polynomialValue(dk.getEquation(1), 1e8),
              1e-8);
}
