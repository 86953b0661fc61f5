// zDefineThermoelectricsP15 against well-established values of n-type
// Bi2Te3-xSex (-130 to -170 uV/K near room temperature at a few 1e19
// /cm^3, 0.8 to 1.2 W/m-K, 1e-5 to 2e-5 ohm-m) and of the Bi2Te3 - Bi2Se3
// alloys (7.6 to 7.7 g/cm^3, CTE 12 to 14e-6 /K); supplied curves positive,
// resistivities rising to 450 K, densities falling, figures of merit below
// 1.3.  The expansion study's c-axis CTE of the 10 mol % alloy, half the
// c-axis value of Bi2Te3, is its own.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;

const HandbookCheck::Family& p15() { return ThermoelectricsTest::handbookFamily(15); }

const char* const X045 = "CC(Bi2Te2.55Se0.45)CC";
const char* const X06 = "CC(Bi2Te2.4Se0.6)CC";
const char* const X09 = "CC(Bi2Te2.1Se0.9)CC";
const char* const X105 = "CC(Bi2Te1.95Se1.05)CC";
const char* const A10 = "CC(90 Bi2Te3 - 10 Bi2Se3)CC (mol %)";
const char* const A50 = "CC(50 Bi2Te3 - 50 Bi2Se3)CC (mol %)";

const Case CASES[] = {
    {14643, X045, SB, 0, -1, 323, -150, 0.15}, {14643, X045, K, 0, -1, 473, 0.011, 0.15},
    {14644, X09, K, 0, -1, 293, 0.011, 0.15},  {14646, X105, RES, 0, -1, 293, 1.8e-5, 0.1},
    {15420, X06, SB, 2, 2, 293, -100, 0.15},   {15420, X06, SB, 1, 2, 480, -160, 0.15},
    {15420, X06, K, 0, 2, 293, 0.009, 0.2},    {2480, A10, RHO, 0, -1, 293, 7.7, 0.015},
    {2484, A50, RHO, 0, -1, 293, 7.6, 0.015},  {2484, A50, CTE, 0, 0, 293, 14e-6, 0.15},
    {2480, A10, CTE, 0, 1, 293, 13.5e-6, 0.1}, {2480, A10, CTE, 0, 2, 293, 21e-6, 0.3, Q},
};

}  // namespace

TEST(ThermoelectricsP15_HandbookValues, ValuesAgree) { EXPECT_EQ(11, p15().expectAgreeingUnsourced(CASES)); }

TEST(ThermoelectricsP15_HandbookValues, TheSourcesOwnDeviations) { p15().expectSourcesOwnOf(CASES); }

TEST(ThermoelectricsP15_HandbookValues, SuppliedCurvesArePositiveAndFollowTheirTrends) {
  p15().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY, DIF, RHO, CTE});
  p15().expectTrend(RES, +1, 1e-3, 450);
  p15().expectTrend(RHO, -1, 1e-4, 950);
}

TEST(ThermoelectricsP15_HandbookValues, FiguresOfMeritArePlausible) {
  const ThermoelectricsTest::Thermoelectrics run(15, 15, 25, 11);
  EXPECT_EQ(13, ThermoelectricsTest::expectPlausibleFigureOfMerit(run, 1.3));
}
