// zDefineThermoelectricsP27 against well-established values: p-type Fe-Co
// antimonide skutterudites of 7.6 to 8 g/cm^3, about 10^-5 ohm-m, 25 to 110
// uV/K at room temperature rising to 150 to 180 uV/K, 2 to 4 W/m-K; FeGa3
// of 6.8 g/cm^3, n-type, -400 uV/K near 370 K and 3.5 W/m-K.  Supplied
// curves positive, Seebeck coefficients rising, thermal conductivities
// falling, the skutterudites' resistivities rising and FeGa3's falling,
// figures of merit below 1.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;

const HandbookCheck::Family& p27() { return ThermoelectricsTest::handbookFamily(27); }

const char* const F092 = "CC(Fe0.92Co3.08Sb12)CC";
const char* const F15 = "CC(Fe1.5Co2.5Sb12)CC";
const char* const TL = "CC(Fe1.5Co2.5TlxSb12)CC";
const char* const CE = "CC(Fe2Co2Ce0.6Sb12)CC";
const char* const F3 = "CC(Fe3CoCexSb12)CC";
const char* const FG = "CC(FeGa3)CC";

const Case CASES[] = {
    {1628, F092, SB, 0, 0, 300, 30, 0.3},      {1628, F092, RES, 0, 0, 300, 8e-6, 0.3},
    {15472, F15, RHO, 0, -1, 293, 7.6, 0.03},  {15472, F15, SB, 0, -1, 300, 60, 0.3},
    {15473, TL, RHO, 2, 0, 293, 7.8, 0.03},    {15473, TL, SB, 3, 0, 700, 155, 0.2},
    {15536, CE, SB, 0, 1, 300, 110, 0.25},     {15536, CE, K, 0, 1, 300, 0.022, 0.3},
    {15579, F3, RES, 4, -1, 300, 1.2e-5, 0.3}, {15516, FG, RHO, 0, -1, 293, 6.8, 0.03},
    {15516, FG, SB, 0, -1, 373, -400, 0.2},    {15516, FG, K, 0, -1, 373, 0.036, 0.2},
};

}  // namespace

TEST(ThermoelectricsP27_HandbookValues, ValuesAgree) { EXPECT_EQ(12, p27().expectAgreeing(CASES)); }

TEST(ThermoelectricsP27_HandbookValues, SuppliedCurvesArePositiveAndRiseOrFall) {
  p27().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY});
  p27().expectTrend(RES, +1, 1e-3, 1200, {15516, 15517});
  p27().expectTrend(RES, -1, 1e-3, 1200, {1627, 1628, 15472, 15473, 15536, 15579});
  p27().expectTrend(K, -1, 1e-3, 1200);
  p27().expectTrend(SB, +1, 1e-3, 1200);
}

TEST(ThermoelectricsP27_HandbookValues, FiguresOfMeritArePlausible) {
  const ThermoelectricsTest::Thermoelectrics& run = ThermoelectricsTest::classRun(27, 10);
  EXPECT_EQ(20, ThermoelectricsTest::expectPlausibleFigureOfMerit(run, 1.0));
}
