// The halogen-free laminate R-A555(W) and prepreg R-A550(W) of
// zDefineCircuitBoardsSubstratesP45 behind their separator: the records,
// the sources, the laminate's expansion by board direction (through the
// thickness across the glass transition) and the permittivity and
// dissipation factor of every tested construction with their averages.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "data/CircuitBoardsSubstratesP45_Support.h"

namespace {

using namespace cb45;

constexpr long LAMINATE = 10496, PREPREG = 10497;

const Run& run() { return classRun(45, 3); }

const Record RECORDS[] = {
    {-1, "", 0, false, 0, 0},
    {LAMINATE, "Halogen-free laminate R-A555(W)", TempConversion::convertCtoK(200), false, 22, 0},
    {PREPREG, "Halogen-free prepreg R-A550(W)", TempConversion::convertCtoK(200), false, 46, 0},
};

// The laminate's six core constructions, its core types in the sheet's
// order (1.6, 2, 2.5, 2.3), and the prepreg's 22 in seven cloth styles;
// the prepreg's last construction is noted without the test methods.
const Sample LAMINATE_SAMPLES[] = {
    {0, 0, true, 3.61, 0.006}, {1, 0, true, 3.51, 0.006}, {1, 1, true, 3.51, 0.006},
    {1, 2, true, 3.71, 0.005}, {2, 0, true, 3.91, 0.005}, {3, 0, true, 3.91, 0.005},
};
const Sample PREPREG_SAMPLES[] = {
    {0, 0, true, 3.41, 0.006}, {0, 1, true, 3.41, 0.006}, {1, 0, true, 3.51, 0.006}, {1, 1, true, 3.51, 0.006},
    {1, 2, true, 3.41, 0.006}, {1, 3, true, 3.41, 0.006}, {1, 4, true, 3.41, 0.006}, {2, 0, true, 3.61, 0.006},
    {2, 1, true, 3.51, 0.006}, {2, 2, true, 3.51, 0.006}, {2, 3, true, 3.41, 0.006}, {2, 4, true, 3.41, 0.006},
    {3, 0, true, 3.51, 0.006}, {3, 1, true, 3.41, 0.006}, {4, 0, true, 3.61, 0.006}, {4, 1, true, 3.51, 0.006},
    {4, 2, true, 3.51, 0.006}, {4, 3, true, 3.41, 0.006}, {5, 0, true, 3.71, 0.005}, {5, 1, true, 3.71, 0.005},
    {6, 0, true, 3.71, 0.005}, {6, 1, false, 3.71, 0.005},
};

TEST(CircuitBoardsSubstratesP45_HalogenFreeLaminateAndPrepreg, AppendsASeparatorAndTwoMaterials) {
  expectRecords(run(), RECORDS);
  // The composition repeats the full name; the glass transition is 200 C.
  for (long uid : {LAMINATE, PREPREG}) {
    EXPECT_EQ(str(run().byId(uid).getFullName()), str(run().byId(uid).getComposition())) << uid;
    EXPECT_DOUBLE_EQ(473.15, run().byId(uid).getTg()) << uid;
  }
}

TEST(CircuitBoardsSubstratesP45_HalogenFreeLaminateAndPrepreg, EverySetCitesThePanasonicSheet) {
  const FXString sheet = ReferencesCircuitBoardsSubstrates::PANASONIC_INDUSTRIAL_DEVICES_DATA_SHEET;
  EXPECT_EQ(22, expectSources(run(), LAMINATE, sheet));
  EXPECT_EQ(46, expectSources(run(), PREPREG, sheet));
  EXPECT_EQ(296.15, run().at(LAMINATE, DK, 0, 0).getRefTemperatureK());
  // The prepreg has a glass transition but no expansion data.
  for (int p : {P::DL_L, P::MTE, P::CTE}) EXPECT_EQ(nullptr, run().find(PREPREG, p, 0, 0)) << p;
}

// In the plane 1.2e-5 and 1.4e-5 1/K from 0 C up to 10 C below the glass
// transition (463.16 K), noted alike for one laminate; through the thickness 3.7e-5 1/K up to the glass transition
// (473 K) and 1.7e-4 1/K on to 30 C above it, the only sets reaching
// above it.
TEST(CircuitBoardsSubstratesP45_HalogenFreeLaminateAndPrepreg, ExpansionByBoardDirection) {
  expectExpansionTriple(run(), LAMINATE, 0, "X-direction", 273, 463.16, 1.2e-5);
  expectExpansionTriple(run(), LAMINATE, 1, "Y-direction", 273, 463.16, 1.4e-5);
  const std::string x = str(run().at(LAMINATE, P::MTE, 0, 0).note), y = str(run().at(LAMINATE, P::MTE, 0, 1).note);
  EXPECT_EQ(x.substr(x.rfind(", ")), y.substr(y.rfind(", ")));
  expectExpansionAcrossTg(run(), LAMINATE, 2, "Z-direction", 273, 473, 503.16, 3.7e-5, 1.7e-4);
  EXPECT_NEAR(6.66e-3, run().value(LAMINATE, P::DL_L, 0, 2, 473), 1e-12);
  EXPECT_EQ(nullptr, run().find(LAMINATE, P::MTE, 0, 3));
  EXPECT_EQ(nullptr, run().find(LAMINATE, P::DL_L, 1, 0));
  EXPECT_LT(run().at(LAMINATE, P::MTE, 0, 0).getTemperature(1), run().byId(LAMINATE).getTg());
}

// Sample 1 of the laminate: 3.500002 up to 3.6666 GHz and 3.31 at 10 GHz;
// 0.008 at 1 GHz, 0.010 from 2 to 8 GHz and 0.011 at 10 GHz.
TEST(CircuitBoardsSubstratesP45_HalogenFreeLaminateAndPrepreg, LaminateDielectricSamples) {
  // The permittivity's spread is narrower than the dissipation factor's.
  const auto notes = expectSamplesAndAverage(run(), LAMINATE, LAMINATE_SAMPLES, 4);
  EXPECT_NE(notes[0], notes[1]);
  EXPECT_NEAR(3.500002, run().value(LAMINATE, DK, 0, 0, 2e9), 1e-12);
  EXPECT_NEAR(3.31, run().value(LAMINATE, DK, 0, 0, 1e10), 1e-12);
  EXPECT_NEAR(0.011, run().value(LAMINATE, DF, 0, 0, 1e10), 1e-14);
  // Core types 2.5 and 2.3 (phases 2 and 3) are one thickness.
  const std::string two5 = run().orientationLabel(LAMINATE, DK, 2, 0), two3 = run().orientationLabel(LAMINATE, DK, 3, 0);
  EXPECT_EQ(two5.substr(0, two5.find(" thick")), two3.substr(0, two3.find(" thick")));
  EXPECT_NE(run().phaseLabel(LAMINATE, DK, 2), run().phaseLabel(LAMINATE, DK, 3));
}

TEST(CircuitBoardsSubstratesP45_HalogenFreeLaminateAndPrepreg, PrepregDielectricSamples) {
  const auto notes = expectSamplesAndAverage(run(), PREPREG, PREPREG_SAMPLES, 7);
  EXPECT_EQ(notes[0], notes[1]);
  // The same spread as the laminate's dissipation factor.
  EXPECT_EQ(str(run().at(LAMINATE, DF, 4).note), notes[1]);
}

}  // namespace
