// zDefineThermoelectricsP42 against well-established values of sintered
// n-type lead telluride: about -150 uV/K and 2.3 W/m-K at 8e18 carriers per
// cm^3, about -60 uV/K and 4 W/m-K with the large electronic part at
// 3.5e19, a diffusivity near 0.019 cm^2/s at 6e18.  Supplied curves
// positive, thermal conductivities and diffusivities falling,
// resistivities rising, Seebeck coefficients growing in size, figures of
// merit below 1.5.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;

const HandbookCheck::Family& p42() { return ThermoelectricsTest::handbookFamily(42); }

const char* const INSE = "PbTe + x% InSe";
const char* const SN = "PbTe - 0.4% InSe + x% Sn";
const char* const IN4SNSE4 = "PbTe + x% CC(In4SnSe4)CC";

const Case CASES[] = {
    {15570, INSE, K, 1, 2, 300, 0.023, 0.2},      {15570, INSE, SB, 1, 3, 300, -165, 0.15},
    {15570, INSE, DIF, 1, 3, 300, 0.019, 0.2},    {15571, SN, SB, 1, 0, 300, -150, 0.15},
    {15569, IN4SNSE4, SB, 1, 0, 300, -60, 0.2},   {15569, IN4SNSE4, K, 1, 0, 300, 0.040, 0.2},
    {15569, IN4SNSE4, K, 1, 5, 700, 0.013, 0.25},
};

}  // namespace

TEST(ThermoelectricsP42_HandbookValues, ValuesAgree) { EXPECT_EQ(7, p42().expectAgreeing(CASES)); }

TEST(ThermoelectricsP42_HandbookValues, SuppliedCurvesArePositiveWithTheirTrends) {
  p42().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY, DIF});
  // The most heavily doped samples' conductivities level off near 773 K.
  p42().expectTrend(K, -1, 1e-3, 740);
  p42().expectTrend(DIF, -1, 1e-3, 740);
  p42().expectTrend(RES, +1, 1e-3, 780);
}

TEST(ThermoelectricsP42_HandbookValues, SeebeckCoefficientsGrowInSize) {
  EXPECT_EQ(13, ThermoelectricsTest::expectSeebeckGrowsInSize(p42(), 780));
}

TEST(ThermoelectricsP42_HandbookValues, FiguresOfMeritArePlausible) {
  const ThermoelectricsTest::Thermoelectrics run(42, 42, 25, 3);
  EXPECT_EQ(17, ThermoelectricsTest::expectPlausibleFigureOfMerit(run, 1.5));
}
