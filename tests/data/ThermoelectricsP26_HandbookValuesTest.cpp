// zDefineThermoelectricsP26 against well-established values: Cu3SbSe4
// p-type, 400 to 500 uV/K undoped, Ge doping it degenerate at 10^-5 ohm-m;
// CuTe of 7.09 g/cm^3 and 12 cal/mol-K; Cu2Te of 7.3 g/cm^3, a degenerate
// p-type conductor of a few 10^-6 ohm-m, 30 uV/K and 2.5 W/m-K at room
// temperature; Te-substituted tetrahedrites of 150 to 200 uV/K and about 1
// W/m-K; Cu2ZnGeSe4 of 250 uV/K and 3 W/m-K undoped.  Supplied curves
// positive, Seebeck coefficients rising, thermal conductivities falling,
// the degenerate resistivities rising and the undoped kesterite's falling,
// figures of merit below 1.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;

const HandbookCheck::Family& p26() { return ThermoelectricsTest::handbookFamily(26); }

const char* const CSS = "CC(Cu3Sb1-xGexSe4)CC";
const char* const CT = "CuTe";
const char* const C2T = "CC(Cu2Te)CC";
const char* const NI = "CC(Cu11.5Ni0.5Sb3+xTe1-xS13)CC";
const char* const ZN = "CC(Cu11.5Zn0.5Sb3TeS13)CC";
const char* const CZ = "CC(Cu2ZnGeSe4 (In doped))CC";

const Case CASES[] = {
    {15493, CSS, SB, 0, 0, 300, 420, 0.25},   {15493, CSS, RES, 1, 4, 300, 1.2e-5, 0.5},
    {15875, CT, RHO, 0, -1, 293, 7.09, 0.03}, {15875, CT, CP, 0, -1, 298, 0.0624, 0.05},
    {15658, C2T, RHO, 0, -1, 293, 7.3, 0.03}, {15658, C2T, SB, 0, -1, 300, 30, 0.3},
    {15658, C2T, K, 0, -1, 300, 0.025, 0.3},  {15541, NI, SB, 0, 0, 300, 160, 0.3},
    {15541, NI, K, 1, 0, 300, 0.012, 0.3},    {15538, ZN, SB, 0, 0, 300, 150, 0.3},
    {15544, CZ, SB, 0, 0, 300, 250, 0.3},     {15544, CZ, K, 0, 0, 300, 0.03, 0.3},
};

}  // namespace

TEST(ThermoelectricsP26_HandbookValues, ValuesAgree) { EXPECT_EQ(12, p26().expectAgreeing(CASES)); }

TEST(ThermoelectricsP26_HandbookValues, SuppliedCurvesArePositiveAndRiseOrFall) {
  p26().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY, CP, DIF});
  // The undoped Ag-bearing selenide, the Ni tetrahedrites, two Zn ones and
  // the undoped kesterite are semiconducting, the rest degenerate.
  p26().expectTrend(RES, +1, 1e-3, 1200, {15494, 15541, 15538, 15539, 15544});
  p26().expectTrend(RES, -1, 1e-3, 1200, {15493, 15494, 15540, 15544});
  p26().expectTrend(K, -1, 1e-3, 1200);
  p26().expectTrend(SB, +1, 1e-3, 1200);
}

TEST(ThermoelectricsP26_HandbookValues, FiguresOfMeritArePlausible) {
  const ThermoelectricsTest::Thermoelectrics& run = ThermoelectricsTest::classRun(26, 13);
  EXPECT_EQ(12, ThermoelectricsTest::expectPlausibleFigureOfMerit(run, 1.0));
}
