// zDefineThermoelectricsP10 against well-established values: p-type
// (Bi,Sb)2Te3 near room temperature S +180 to +240 uV/K, 0.9e-5 to 1.5e-5
// ohm-m, 1.0 to 1.3 W/m-K; Bi2Se3 7.6 to 7.7 g/cm^3, CTE about 11e-6 /K
// along the a-axis and 20e-6 along the c-axis; supplied curves positive,
// the Sn-doped and Te-doped resistivities rising with temperature, figures
// of merit below 1.35.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;
constexpr int CTE = DefinePropNames::CTE;

const HandbookCheck::Family& p10() {
  static const HandbookCheck::Family f(ThermoelectricsTest::classNames(10, 10), 10,
                                       HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const BST = "CC(Bi0.5Sb1.5Te3)CC (Sn & Te doped)";
const char* const SERIES = "CC((Bi2Te3)x - (Sb2Te3)1-x)CC";
const char* const SELENIDE = "CC(Bi2Se3)CC";

const Case CASES[] = {
    {15625, BST, SB, 1, 0, 293, 200, 0.1},           {15625, BST, SB, 2, 1, 293, 210, 0.1},
    {15625, BST, K, 1, 1, 293, 0.012, 0.15},         {15625, BST, RES, 2, 1, 293, 1.1e-5, 0.3},
    {15625, BST, CP, 1, 0, 293, 0.18 / 4.184, 0.05}, {15486, SERIES, SB, 0, 1, 293, 205, 0.1},
    {15486, SERIES, K, 0, 1, 293, 0.010, 0.2},       {15486, SERIES, RES, 0, 1, 293, 1.1e-5, 0.3},
    {2489, SELENIDE, RHO, 0, -1, 293, 7.66, 0.015},  {2489, SELENIDE, CTE, 0, 0, 293, 14e-6, 0.15},
    {2489, SELENIDE, CTE, 0, 1, 293, 11e-6, 0.2},    {2489, SELENIDE, CTE, 0, 2, 293, 20e-6, 0.15},
};

}  // namespace

TEST(ThermoelectricsP10_HandbookValues, ValuesAgree) { EXPECT_EQ(12, p10().expectAgreeing(CASES)); }

// The series' x = 0.3 and 0.35 samples turn intrinsic (their resistivity
// falls above about 350 K), and the sputtered films anneal: left out of the
// rise.
TEST(ThermoelectricsP10_HandbookValues, SuppliedCurvesArePositiveAndResistivitiesRise) {
  p10().expectNonNegative(
      {K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY, RHO, DefinePropNames::THERMAL_DIFFUSIVITY});
  p10().expectTrend(RES, +1, 1e-3, 600, {15486, 2489});
}

TEST(ThermoelectricsP10_HandbookValues, FiguresOfMeritArePlausible) {
  const ThermoelectricsTest::Thermoelectrics run(10, 10, 25, 4);
  EXPECT_EQ(8, ThermoelectricsTest::expectPlausibleFigureOfMerit(run, 1.35));
}
