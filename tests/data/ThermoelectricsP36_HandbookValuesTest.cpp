// zDefineThermoelectricsP36 as far as it has come, against well-established
// values: n-type Bi-doped Mg2(Si,Sn) near -90 uV/K, 6e-6 ohm-m and
// 2.9 W/m-K at room temperature, -200 uV/K near 800 K.  Supplied curves
// positive, thermal conductivities falling and resistivities rising,
// Seebeck coefficients growing in size, figures of merit below 1.5.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;

const HandbookCheck::Family& p36() { return ThermoelectricsTest::handbookFamily(36); }

const char* const MG2SISNGE = "CC(Mg2Si0.55Sn0.4Ge0.05)CC (Bi doped)";

const Case CASES[] = {
    {18925, MG2SISNGE, SB, 1, 0, 300, -90, 0.2},   {18925, MG2SISNGE, K, 0, 0, 300, 0.029, 0.2},
    {18925, MG2SISNGE, RES, 2, 0, 300, 6e-6, 0.3}, {18925, MG2SISNGE, SB, 3, 0, 800, -190, 0.15},
    {18925, MG2SISNGE, K, 2, 0, 800, 0.024, 0.2},  {18925, MG2SISNGE, RHO, 0, 0, 293, 2.6, 0.03},
};

}  // namespace

TEST(ThermoelectricsP36_HandbookValues, ValuesAgree) { EXPECT_EQ(6, p36().expectAgreeing(CASES)); }

TEST(ThermoelectricsP36_HandbookValues, SuppliedCurvesArePositiveWithTheirTrends) {
  p36().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY});
  p36().expectTrend(K, -1, 1e-3, 830);
  p36().expectTrend(RES, +1, 1e-3, 830);
}

TEST(ThermoelectricsP36_HandbookValues, SeebeckCoefficientsGrowInSize) {
  EXPECT_EQ(3, ThermoelectricsTest::expectSeebeckGrowsInSize(p36(), 830));
}

TEST(ThermoelectricsP36_HandbookValues, FiguresOfMeritArePlausible) {
  EXPECT_EQ(4, ThermoelectricsTest::expectPlausibleFigureOfMerit(ThermoelectricsTest::classRun(36, 2), 1.5));
}
