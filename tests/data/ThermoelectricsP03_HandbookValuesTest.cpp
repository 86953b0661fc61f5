// zDefineThermoelectricsP03 against well-established values of the classes:
// the RB44Si2 boride silicides' Seebeck coefficients of about 200 uV/K near
// 1000 K, the type-I clathrates' -30 to -130 uV/K and resistivities of a few
// 1e-6 to 1e-5 ohm-m, alpha As2Te3's room-temperature conductivity and
// specific heat; every supplied curve stays positive where it must and the
// figure of merit stays plausible.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;
constexpr double J = 1 / 4.184;  // J to cal

const HandbookCheck::Family& p03() {
  static const HandbookCheck::Family f(ThermoelectricsTest::classNames(3, 3), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const Case CASES[] = {
    // alpha As2Te3: k about 0.01 W/cm-K and cp near Dulong-Petit, 3nR/M =
    // 0.234 J/g-K, at 300 K.
    {15417, "CC(As2Te3)CC", K, 0, 1, 300, 0.012, 0.2},
    {15417, "CC(As2Te3)CC", CP, 0, -1, 300, 0.234 * J, 0.05},
    // RB44Si2: about 200 uV/K near 1000 K.
    {1374, "CC(TbB44Si2)CC", SB, 0, 0, 1000, 215, 0.15},
    {1374, "CC(TbB44Si2)CC", SB, 0, 1, 1000, 215, 0.15},
    {1374, "CC(TbB44Si2)CC", SB, 1, 0, 1000, 215, 0.15},
    {1374, "CC(TbB44Si2)CC", SB, 1, 1, 1000, 215, 0.15},
    {1375, "CC(YVB44Si2)CC", SB, 0, 0, 1000, 215, 0.15},
    {1376, "CC(YbB44Si2)CC", SB, 0, 0, 1000, 215, 0.15},
    // Type-I Ba clathrates at 300 and 800 K.
    {15631, "CC(Ba7.8Al5.3Ga7.4Si33.3)CC", SB, 0, -1, 300, -30, 0.3},
    {15631, "CC(Ba7.8Al5.3Ga7.4Si33.3)CC", RES, 0, -1, 300, 5e-6, 0.3},
    {15632, "CC(Ba7.6Al6.1Ga6.4Si33.5)CC", SB, 0, -1, 800, -70, 0.2},
    {15632, "CC(Ba7.6Al6.1Ga6.4Si33.5)CC", RES, 0, -1, 300, 7e-6, 0.3},
    {15515, "CC(Ba8AlxGaySi46-x-y)CC", SB, 1, 0, 1000, -115, 0.2},
    {15515, "CC(Ba8AlxGaySi46-x-y)CC", SB, 2, 2, 1000, -105, 0.2},
    {15515, "CC(Ba8AlxGaySi46-x-y)CC", RES, 1, 0, 300, 1e-5, 0.3},
    {15515, "CC(Ba8AlxGaySi46-x-y)CC", RES, 2, 3, 800, 1.6e-5, 0.3},
};

}  // namespace

TEST(ThermoelectricsP03_HandbookValues, ValuesAgree) { EXPECT_EQ(16, p03().expectAgreeing(CASES)); }

TEST(ThermoelectricsP03_HandbookValues, SuppliedCurvesArePositive) {
  p03().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY, DIF});
}

TEST(ThermoelectricsP03_HandbookValues, FiguresOfMeritArePlausible) {
  const ThermoelectricsTest::Thermoelectrics run(3, 3, 25, 13);
  EXPECT_EQ(3, ThermoelectricsTest::expectPlausibleFigureOfMerit(run, 1.0));
}
