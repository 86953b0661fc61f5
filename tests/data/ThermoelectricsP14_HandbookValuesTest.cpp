// zDefineThermoelectricsP14 against well-established values of n-type
// Bi2Te2.7Se0.3: -150 to -240 uV/K near room temperature by carrier
// concentration, 0.5e-5 to 1.5e-5 ohm-m, 1.0 to 1.6 W/m-K; supplied curves
// positive, resistivities rising to 450 K, figures of merit below 1.3.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;

const HandbookCheck::Family& p14() { return ThermoelectricsTest::handbookFamily(14); }

const char* const BTS = "CC(Bi2Te2.7Se0.3)CC (various dopants)";

const Case CASES[] = {
    {14642, BTS, SB, 0, 1, 293, -175, 0.15},   {14642, BTS, SB, 0, 0, 293, -140, 0.15},
    {14642, BTS, SB, 0, 4, 450, -200, 0.15},   {14642, BTS, SB, 6, 4, 293, -235, 0.1},
    {14642, BTS, K, 0, 5, 293, 0.016, 0.15},   {14642, BTS, K, 2, 2, 293, 0.013, 0.2},
    {14642, BTS, K, 7, 0, 450, 0.011, 0.2},    {14642, BTS, RES, 3, 0, 293, 5.4e-6, 0.15},
    {14642, BTS, RES, 4, 1, 293, 5.3e-6, 0.1}, {14642, BTS, RES, 0, 1, 293, 9e-6, 0.1},
    {14642, BTS, DIF, 0, 0, 293, 0.011, 0.15},
};

}  // namespace

TEST(ThermoelectricsP14_HandbookValues, ValuesAgree) { EXPECT_EQ(11, p14().expectAgreeing(CASES)); }

TEST(ThermoelectricsP14_HandbookValues, SuppliedCurvesArePositiveAndResistivitiesRise) {
  p14().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY, DIF});
  p14().expectTrend(RES, +1, 1e-3, 450);
}

TEST(ThermoelectricsP14_HandbookValues, FiguresOfMeritArePlausible) {
  const ThermoelectricsTest::Thermoelectrics run(14, 14, 25, 1);
  EXPECT_EQ(27, ThermoelectricsTest::expectPlausibleFigureOfMerit(run, 1.3));
}
