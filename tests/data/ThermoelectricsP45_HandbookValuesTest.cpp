// zDefineThermoelectricsP45 against well-established values of p-type lead
// telluride and selenide: about 2.4 W/m-K at room temperature for heavily
// doped PbTe, about 2.2 for PbSe, lowest near the middle of the alloy
// series, about 1.1 W/m-K at 850 K, and 60 to 90 uV/K at 1e20 holes per
// cm^3 near room temperature.  Supplied curves positive, thermal
// conductivities falling, resistivities and Seebeck coefficients rising,
// figures of merit below 1.5.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;
constexpr int COND = DefinePropNames::ELECTRICAL_CONDUCTIVITY;

const HandbookCheck::Family& p45() { return ThermoelectricsTest::handbookFamily(45); }

const char* const PBSE = "CC((Pb0.98Na0.02Te)1-x - (PbSe)x)CC";
const char* const COSE2 = "CC((Pb0.98Na0.02Te)1-x - (CoSe2)x)CC";

const Case CASES[] = {
    {15554, PBSE, K, 0, -1, 300, 0.024, 0.15}, {15554, PBSE, K, 10, -1, 300, 0.022, 0.15},
    {15554, PBSE, K, 5, -1, 300, 0.016, 0.15}, {15554, PBSE, K, 0, -1, 850, 0.0115, 0.2},
    {15485, COSE2, SB, 1, 0, 300, 70, 0.2},    {15485, COSE2, K, 1, 0, 300, 0.022, 0.15},
};

}  // namespace

TEST(ThermoelectricsP45_HandbookValues, ValuesAgree) { EXPECT_EQ(6, p45().expectAgreeing(CASES)); }

TEST(ThermoelectricsP45_HandbookValues, SuppliedCurvesArePositiveWithTheirTrends) {
  p45().expectNonNegative({K, RES, COND});
  // The undoped composite's conductivity is made of its quoted diffusivity
  // and specific heat, and turns up with them above 790 K.
  p45().expectTrend(K, -1, 1e-3, 790);
  p45().expectTrend(K, -1, 1e-3, 930, {15485});
  p45().expectTrend(RES, +1, 1e-3, 930);
}

// The undoped composite's Seebeck coefficient is the MgTe study's quoted
// curve of the same sample.
TEST(ThermoelectricsP45_HandbookValues, SeebeckCoefficientsGrowInSize) {
  EXPECT_EQ(15, ThermoelectricsTest::expectSeebeckGrowsInSize(p45(), 930));
}

TEST(ThermoelectricsP45_HandbookValues, FiguresOfMeritArePlausible) {
  const ThermoelectricsTest::Thermoelectrics run(45, 45, 25, 5);
  EXPECT_EQ(17, ThermoelectricsTest::expectPlausibleFigureOfMerit(run, 1.5));
}
