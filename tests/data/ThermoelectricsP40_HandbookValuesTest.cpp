// zDefineThermoelectricsP40 against well-established values of n-type lead
// telluride: about -150 uV/K, 4.5e-6 ohm-m and 2.6 W/m-K at 1.6e19
// carriers per cm^3, lead telluride's specific heat (50.5 J/mol-K at room
// temperature) and a diffusivity near 0.02 cm^2/s; the porous Bi-doped
// samples near -130 uV/K at 2e19 carriers.  Supplied curves positive,
// conductivities and diffusivities falling, resistivities and specific
// heats rising, Seebeck coefficients growing in size to 700 K, figures of
// merit below 1.5.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;

const HandbookCheck::Family& p40() { return ThermoelectricsTest::handbookFamily(40); }

const char* const AL = "PbTe (Al doped)";
const char* const BI = "PbTe (Bi doped, nanostructured)";

const Case CASES[] = {
    {15556, AL, SB, 1, 0, 300, -150, 0.15},  {15556, AL, RES, 1, 0, 300, 4.5e-6, 0.3},
    {15556, AL, K, 1, 0, 300, 0.026, 0.2},   {15556, AL, CP, 1, 0, 300, 0.0361, 0.03},
    {15556, AL, CP, 1, 1, 700, 0.038, 0.03}, {15556, AL, DIF, 1, 0, 300, 0.021, 0.2},
    {15556, AL, K, 1, 2, 700, 0.017, 0.2},   {15578, BI, SB, 0, 1, 300, -130, 0.15},
    {15578, BI, SB, 1, 4, 600, -135, 0.2},
};

}  // namespace

TEST(ThermoelectricsP40_HandbookValues, ValuesAgree) { EXPECT_EQ(9, p40().expectAgreeing(CASES)); }

TEST(ThermoelectricsP40_HandbookValues, SuppliedCurvesArePositiveWithTheirTrends) {
  p40().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY, CP, DIF});
  p40().expectTrend(K, -1, 1e-3, 800);
  p40().expectTrend(DIF, -1, 1e-3, 830);
  p40().expectTrend(RES, +1, 1e-3, 830);
  p40().expectTrend(CP, +1, 1e-3, 780);
}

TEST(ThermoelectricsP40_HandbookValues, SeebeckCoefficientsGrowInSize) {
  EXPECT_EQ(16, ThermoelectricsTest::expectSeebeckGrowsInSize(p40(), 700));
}

TEST(ThermoelectricsP40_HandbookValues, FiguresOfMeritArePlausible) {
  const ThermoelectricsTest::Thermoelectrics run(40, 40, 25, 2);
  EXPECT_EQ(17, ThermoelectricsTest::expectPlausibleFigureOfMerit(run, 1.5));
}
