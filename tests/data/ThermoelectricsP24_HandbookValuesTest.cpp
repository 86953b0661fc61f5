// zDefineThermoelectricsP24 against well-established values: chalcopyrite
// CuFeS2 of 4.2 g/cm^3, n-type, its Zn-doped degenerate sample about -140
// uV/K at room temperature and Se for S lowering the Seebeck coefficient
// from -460 uV/K and the resistivity from 9 x 10^-4 ohm-m; bornite Cu5FeS4
// of 58 cal/mol-K at 298 K; a p-type mawsonite/stannite composite of 100
// uV/K and 0.9 W/m-K; CuIn5S8 of 4.87 g/cm^3 expanding 9 x 10^-6 /K;
// Cu2Se of 6.75 g/cm^3 and 17.4 cal/mol-K at 298 K, p-type, 10^-5 ohm-m
// at room temperature, 90 to 150 uV/K and 0.8 W/m-K in its beta phase.
// Supplied curves positive, p-type Seebeck coefficients rising, the
// selenide's resistivities rising and the composite's falling, thermal
// conductivities falling but the sintered chalcopyrites' (checked with the
// class before), figures of merit below 1.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;

const HandbookCheck::Family& p24() { return ThermoelectricsTest::handbookFamily(24); }

const char* const ZN = "CC(Cu1-xFe1+xS2)CC (Zn doped)";
const char* const SE = "CC(CuFeS2-xSex)CC";
const char* const BN = "CC(Cu5FeS4)CC";
const char* const MS = "CC(Cu6Fe2SnS8/Cu2FeSnS4)CC composite";
const char* const CIS = "CC(CuIn5S8)CC";
const char* const CS = "CC(Cu2Se)CC (Cl doped)";

const Case CASES[] = {
    {14609, ZN, RHO, 0, -1, 293, 4.19, 0.03},  {14609, ZN, SB, 3, 0, 300, -140, 0.3},
    {15529, SE, SB, 3, -1, 300, -400, 0.2},    {15529, SE, RES, 5, -1, 300, 5e-4, 0.5},
    {15781, BN, CP, 0, -1, 298, 0.1159, 0.03}, {16291, MS, SB, 0, -1, 300, 100, 0.3},
    {16291, MS, K, 0, -1, 300, 0.009, 0.3},    {2172, CIS, RHO, 0, -1, 293, 4.87, 0.03},
    {2172, CIS, CTE, 0, -1, 293, 9e-6, 0.3},   {15411, CS, RHO, 0, 0, 293, 6.75, 0.03},
    {15411, CS, CP, 0, -1, 298, 0.085, 0.08},  {15411, CS, RES, 0, 0, 293, 1e-5, 0.3},
    {15411, CS, SB, 0, 0, 500, 105, 0.3},      {15411, CS, K, 0, 1, 600, 0.0075, 0.3},
};

}  // namespace

TEST(ThermoelectricsP24_HandbookValues, ValuesAgree) { EXPECT_EQ(14, p24().expectAgreeing(CASES)); }

TEST(ThermoelectricsP24_HandbookValues, SuppliedCurvesArePositiveAndRiseOrFall) {
  p24().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY, CP, DIF, RHO});
  // The Se series follows the undoped sample's quoted curves, whose Seebeck
  // coefficient and resistivity turn near 500 K; the Zn-doped and
  // copper-poor chalcopyrites are degenerate, the sintered one not.
  p24().expectTrend(RES, -1, 1e-3, 1200, {14609, 15529, 15411});
  p24().expectTrend(RES, +1, 1e-3, 1200, {14609, 15529, 16291});
  p24().expectTrend(K, -1, 1e-3, 1200, {14609});
  p24().expectTrend(SB, +1, 1e-3, 1200, {14609, 15529});
  p24().expectTrend(CTE, +1, 1e-3, 1200);
}

TEST(ThermoelectricsP24_HandbookValues, FiguresOfMeritArePlausible) {
  const ThermoelectricsTest::Thermoelectrics& run = ThermoelectricsTest::classRun(24, 9);
  EXPECT_EQ(15, ThermoelectricsTest::expectPlausibleFigureOfMerit(run, 1.0));
}
