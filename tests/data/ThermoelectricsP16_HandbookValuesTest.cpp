// zDefineThermoelectricsP16 against well-established values: Bi2Te3 -
// Bi2Se3 alloys 7.5 to 7.6 g/cm^3 with an a-axis CTE about 13e-6 /K,
// Bi2Te3-xSx near Dulong-Petit (0.15 to 0.18 J/g-K) and n-type Bi2Te3 with
// Cu -190 to -230 uV/K at a few 1e19 /cm^3; supplied curves positive,
// resistivities rising to 400 K, densities falling, figures of merit below
// 1.3.  The expansion study's c-axis CTE (half the c-axis value of Bi2Te3)
// and the quoted Bi2Te2S resistivity (35 % below 1 / (n e mu)) are their
// sources' own.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;

const HandbookCheck::Family& p16() { return ThermoelectricsTest::handbookFamily(16); }

const char* const A60 = "CC(40 Bi2Te3 - 60 Bi2Se3)CC (mol %)";
const char* const A90 = "CC(10 Bi2Te3 - 90 Bi2Se3)CC (mol %)";
const char* const S025 = "CC(Bi2Te2.75S0.25)CC";
const char* const S1 = "CC(Bi2Te2S)CC";
const char* const CU = "CC(Bi2Te3)CC + Cu composites";

const Case CASES[] = {
    {2485, A60, RHO, 0, -1, 293, 7.6, 0.015},      {2488, A90, RHO, 0, -1, 293, 7.55, 0.015},
    {2485, A60, CTE, 0, 1, 293, 13e-6, 0.1},       {15418, S025, CP, 0, 0, 293, 0.150 / 4.184, 0.05},
    {2479, S1, CP, 0, 0, 293, 0.177 / 4.184, 0.1}, {15418, S025, SB, 0, 0, 293, -200, 0.15},
    {15418, S025, K, 0, 0, 293, 0.011, 0.15},      {15506, CU, K, 0, -1, 293, 0.016, 0.15},
    {15506, CU, SB, 1, 0, 293, -190, 0.1},         {15506, CU, RES, 1, 1, 293, 2.5e-5, 0.1},
    {2485, A60, CTE, 0, 2, 293, 20e-6, 0.3, Q},    {2479, S1, RES, 0, 0, 293, 1.44e-4, 0.2, Q},
};

}  // namespace

TEST(ThermoelectricsP16_HandbookValues, ValuesAgree) { EXPECT_EQ(10, p16().expectAgreeingUnsourced(CASES)); }

TEST(ThermoelectricsP16_HandbookValues, TheSourcesOwnDeviations) { p16().expectSourcesOwnOf(CASES); }

TEST(ThermoelectricsP16_HandbookValues, SuppliedCurvesArePositiveAndFollowTheirTrends) {
  p16().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY, CP, RHO, CTE});
  p16().expectTrend(RES, +1, 1e-3, 400);
  p16().expectTrend(RHO, -1, 1e-4, 950);
}

// The 0.005 mol iodine sample's pair has labels of its own, so it is not
// matched with its Seebeck and conductivity sets.
TEST(ThermoelectricsP16_HandbookValues, FiguresOfMeritArePlausible) {
  const ThermoelectricsTest::Thermoelectrics run(16, 16, 25, 11);
  EXPECT_EQ(10, ThermoelectricsTest::expectPlausibleFigureOfMerit(run, 1.3));
}
