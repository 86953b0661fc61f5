// zDefineThermoelectricsP47 against well-established values: the heat
// capacity of Pb3Tl5 near the Dulong-Petit 8 x 3R (47.7 cal/mol-K) at room
// temperature; PtSb2 conducting heat at about 10 W/m-K at room temperature;
// RuGa3 at about 4.5 W/m-K near 400 K and 2.5 W/m-K at 770 K; the
// Re3As7-type arsenides n-type near -90 uV/K at room temperature and about
// -170 uV/K at 800 K with about 1e-5 ohm-m.  Supplied curves positive with
// their trends, figures of merit below 1.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;
constexpr int CPM = DefinePropNames::HEAT_CAPACITY;
constexpr int COND = DefinePropNames::ELECTRICAL_CONDUCTIVITY;

const HandbookCheck::Family& p47() { return ThermoelectricsTest::handbookFamily(47); }

const char* const PTSB2 = "CC(PtSb2)CC (Te doped)";
const char* const RE3 = "CC(Re3Sn0.2As6.8)CC";
const char* const ZN = "CC(Ru25Ga75-xZnx)CC";

const Case CASES[] = {
    {15722, "CC(Pb3Tl5)CC", CPM, 0, -1, 293, 47.7, 0.06},
    {15457, PTSB2, K, 0, -1, 300, 0.10, 0.3},
    {15457, PTSB2, K, 1, 4, 300, 0.10, 0.3},
    {15518, "CC(RuGa3)CC", K, 0, -1, 400, 0.045, 0.15},
    {15519, ZN, K, 1, 0, 773, 0.025, 0.2},
    {15598, RE3, SB, 1, -1, 300, -90, 0.15},
    {15598, RE3, SB, 1, -1, 800, -170, 0.15},
    {15598, RE3, RES, 0, -1, 300, 1e-5, 0.3},
};

}  // namespace

TEST(ThermoelectricsP47_HandbookValues, ValuesAgree) { EXPECT_EQ(8, p47().expectAgreeing(CASES)); }

TEST(ThermoelectricsP47_HandbookValues, SuppliedCurvesArePositiveWithTheirTrends) {
  p47().expectNonNegative({K, RES, COND});
  p47().expectTrend(K, -1, 1e-3, 960);
  // The arsenide and the most Te-doped PtSb2 are degenerate; the undoped
  // RuGa3 and the lightly doped PtSb2 conduct by carriers activated across
  // their gaps.
  p47().expectTrend(RES, +1, 1e-3, 960, {}, {15598});
  p47().expectTrend(RES, -1, 1e-3, 960, {}, {15518});
  const ThermoelectricsTest::Thermoelectrics& run = ThermoelectricsTest::classRun(47, 12);
  const Material &ptsb2 = run.record(3), &series = run.record(11);
  for (int o = 0; o < 7; ++o)
    ThermoelectricsTest::expectRunsOneWay(ThermoelectricsTest::set(ptsb2, RES, 1, o), RES, o < 5 ? -1 : +1, 350.16);
  // The Zn-doped RuGa3 peaks where the minority carriers set in.
  ThermoelectricsTest::expectRunsOneWay(ThermoelectricsTest::set(series, RES, 0), RES, -1, 763.16);
  const double peaks[] = {600, 753.16, 550};
  for (int o = 0; o < 3; ++o)
    ThermoelectricsTest::expectRunsOneWay(ThermoelectricsTest::set(series, RES, 1, o), RES, +1, peaks[o]);
}

// The supplied arsenide Seebeck coefficients grow in size.
TEST(ThermoelectricsP47_HandbookValues, ArsenideSeebeckCoefficientsGrowInSize) {
  EXPECT_EQ(3, ThermoelectricsTest::expectSeebeckGrowsInSize(p47(), 960, [](const std::string& note) {
              return note.find("arsenide") == std::string::npos && note.find("7 days") == std::string::npos;
            }));
}

TEST(ThermoelectricsP47_HandbookValues, FiguresOfMeritArePlausible) {
  EXPECT_EQ(13, ThermoelectricsTest::expectPlausibleFigureOfMerit(ThermoelectricsTest::classRun(47, 12), 1.0));
}
