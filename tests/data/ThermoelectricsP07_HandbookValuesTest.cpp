// zDefineThermoelectricsP07 against well-established values: Bi2S3 (6.78 to
// 6.81 g/cm^3, 122 J/mol-K at 298 K, an n-type semiconductor with S about
// -400 uV/K and 1 to 1.4 W/m-K at room temperature), the misfit sulfide
// (BiS)1.2(TiS2)2 a degenerate n-type metal with S about -50 uV/K and
// 5e-6 ohm-m at room temperature; supplied curves positive, the melt's
// density falling, figures of merit below 0.6 (the misfit sulfides reach
// about 0.3 to 0.5 near 700 K).
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;
constexpr int CPM = DefinePropNames::HEAT_CAPACITY;

const HandbookCheck::Family& p07() {
  static const HandbookCheck::Family f(ThermoelectricsTest::classNames(7, 7), 10, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const BI2S3 = "CC(Bi2S3)CC";
const char* const MISFIT = "CC((BiS)1.2(TiS2)2)CC (various dopants)";

const Case CASES[] = {
    {3548, BI2S3, RHO, 0, -1, 293, 6.79, 0.01}, {3548, BI2S3, CPM, 0, -1, 298.15, 122.0 / 4.184, 0.03},
    {3548, BI2S3, K, 0, 0, 300, 0.012, 0.2},    {3548, BI2S3, SB, 0, 0, 300, -400, 0.15},
    {15528, MISFIT, SB, 0, -1, 300, -50, 0.2},  {15528, MISFIT, RES, 0, -1, 300, 5e-6, 0.2},
    {15528, MISFIT, K, 3, 2, 300, 0.014, 0.2},
};

}  // namespace

TEST(ThermoelectricsP07_HandbookValues, ValuesAgree) { EXPECT_EQ(7, p07().expectAgreeing(CASES)); }

TEST(ThermoelectricsP07_HandbookValues, SuppliedCurvesArePositiveAndTheMeltExpands) {
  p07().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY, RHO, DLL});
  p07().expectTrend(RHO, -1, 1e-6, 2000);
}

TEST(ThermoelectricsP07_HandbookValues, FiguresOfMeritArePlausible) {
  const ThermoelectricsTest::Thermoelectrics run(7, 7, 25, 3);
  EXPECT_EQ(15, ThermoelectricsTest::expectPlausibleFigureOfMerit(run, 0.6));
}
