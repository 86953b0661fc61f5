// zDefineThermoelectricsP08 against well-established values of p-type
// Bi0.4Sb1.6Te3 near room temperature: 6.7 to 6.8 g/cm^3, 0.16 to 0.17
// J/g-K, 1.0 to 1.2 W/m-K, S +200 to +230 uV/K, 1e-5 to 1.5e-5 ohm-m, a
// Young's modulus of 40 to 47 GPa; supplied curves positive, conductivities
// and resistivities rising with temperature, figures of merit below 1.35
// (the best such samples reach 1.2 to 1.4 near 350 K).
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;

const HandbookCheck::Family& p08() {
  static const HandbookCheck::Family f(ThermoelectricsTest::classNames(8, 8), 10, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const BST = "CC(Bi0.4Sb1.6Te3)CC";
const char* const DOPED = "CC(Bi0.4Sb1.6Te3)CC (Sn & ZnO doped)";
const char* const COMPOSITES = "CC(Bi0.4Sb1.6Te3)CC + CC(MoS2)CC composites";

const Case CASES[] = {
    {15642, BST, RHO, 0, -1, 293, 6.77, 0.02},        {15642, BST, K, 0, 0, 293, 0.011, 0.15},
    {15642, BST, CP, 0, 0, 293, 0.165 / 4.184, 0.08}, {15642, BST, SB, 0, 1, 293, 215, 0.1},
    {15642, BST, RES, 0, 1, 293, 1.2e-5, 0.3},        {15642, BST, E, 0, -1, 293, 43, 0.1},
    {15459, DOPED, K, 1, 1, 300, 0.011, 0.2},         {15459, DOPED, SB, 2, 2, 300, 215, 0.15},
    {15641, COMPOSITES, K, 1, 2, 300, 0.011, 0.2},    {15641, COMPOSITES, SB, 1, 2, 300, 215, 0.1},
};

}  // namespace

TEST(ThermoelectricsP08_HandbookValues, ValuesAgree) { EXPECT_EQ(10, p08().expectAgreeing(CASES)); }

TEST(ThermoelectricsP08_HandbookValues, SuppliedCurvesArePositiveAndRise) {
  p08().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY, SB, E});
  p08().expectTrend(K, +1, 1e-3, 500);
  p08().expectTrend(RES, +1, 1e-3, 500);
}

TEST(ThermoelectricsP08_HandbookValues, FiguresOfMeritArePlausible) {
  const ThermoelectricsTest::Thermoelectrics run(8, 8, 25, 4);
  EXPECT_EQ(11, ThermoelectricsTest::expectPlausibleFigureOfMerit(run, 1.35));
}
