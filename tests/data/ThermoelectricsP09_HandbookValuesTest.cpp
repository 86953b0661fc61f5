// zDefineThermoelectricsP09 against well-established values of p-type
// (Bi,Sb)2Te3 near room temperature: 6.77 to 6.86 g/cm^3, 0.16 to 0.19
// J/g-K, CTE about 17e-6 /K in a polycrystal (about 14e-6 along the a-axis
// and 22e-6 along the c-axis), 1.0 to 1.5 W/m-K, S +190 to +230 uV/K,
// 0.8e-5 to 1.5e-5 ohm-m; supplied curves positive, resistivities rising
// with temperature, figures of merit below 1.35 (the best such samples
// reach 1.2 to 1.4 near 350 K).
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;
constexpr int CTE = DefinePropNames::CTE;
constexpr int TD = DefinePropNames::THERMAL_DIFFUSIVITY;

const HandbookCheck::Family& p09() {
  static const HandbookCheck::Family f(ThermoelectricsTest::classNames(9, 9), 10, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const CODOPED = "CC(Bi0.42Sb1.55Te3)CC (Ga & Ag doped)";
const char* const TIN = "CC(Bi0.475Sb1.425Sn0.1Te3)CC";
const char* const LEAD = "CC(Bi0.48Sb1.52Te3 + x% PbTe)CC";
const char* const BST = "CC(Bi0.5Sb1.5Te3)CC";

const Case CASES[] = {
    {15456, CODOPED, K, 0, -1, 293, 0.012, 0.15},  {15456, CODOPED, SB, 1, 5, 293, 205, 0.1},
    {15456, CODOPED, RES, 1, 3, 293, 1.2e-5, 0.3}, {15537, TIN, SB, 0, 0, 293, 210, 0.1},
    {15537, TIN, K, 0, 0, 293, 0.012, 0.15},       {15537, TIN, RES, 0, 0, 293, 1.2e-5, 0.3},
    {15572, LEAD, K, 0, 0, 293, 0.014, 0.2},       {15572, LEAD, SB, 0, 0, 293, 210, 0.1},
    {3283, BST, RHO, 0, -1, 293, 6.81, 0.01},      {3283, BST, CP, 0, -1, 293, 0.175 / 4.184, 0.1},
    {3283, BST, CTE, 0, 0, 293, 17e-6, 0.1},       {3283, BST, CTE, 0, 1, 293, 14e-6, 0.15},
    {3283, BST, CTE, 0, 2, 293, 22e-6, 0.15},      {3283, BST, TD, 0, -1, 300, 0.009, 0.15},
    {3283, BST, K, 0, -1, 300, 0.011, 0.15},       {3283, BST, K, 2, 0, 300, 0.014, 0.15},
    {3283, BST, SB, 0, -1, 300, 210, 0.1},         {3283, BST, RES, 0, -1, 300, 1.1e-5, 0.3},
};

}  // namespace

TEST(ThermoelectricsP09_HandbookValues, ValuesAgree) { EXPECT_EQ(18, p09().expectAgreeing(CASES)); }

TEST(ThermoelectricsP09_HandbookValues, SuppliedCurvesArePositiveAndResistivitiesRise) {
  p09().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY, SB, TD, RHO});
  p09().expectTrend(RES, +1, 1e-3, 600);
}

TEST(ThermoelectricsP09_HandbookValues, FiguresOfMeritArePlausible) {
  const ThermoelectricsTest::Thermoelectrics run(9, 9, 25, 4);
  EXPECT_EQ(20, ThermoelectricsTest::expectPlausibleFigureOfMerit(run, 1.35));
}
