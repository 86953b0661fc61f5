// zDefineThermoelectricsP23 against well-established values: the delafossite
// CuFeO2 of 5.5 g/cm^3, p-type, 300 to 450 uV/K and 10^-3 to 10^-2 ohm-m at
// room temperature, its heat capacity near 19 cal/mol-K at room temperature
// rising past the Dulong-Petit 23.8 cal/mol-K; the chalcopyrite CuFeS2
// n-type, -350 to -450 uV/K and about 10^-3 ohm-m at room temperature,
// 3 to 5 W/m-K falling with temperature, its heat capacity 22.9
// cal/mol-K at 298 K; Pd for Cu shrinking its Seebeck coefficient to about
// -200 uV/K and its resistivity to a few 10^-4 ohm-m.  Supplied curves
// positive, p-type and Pd-doped Seebeck coefficients rising, resistivities
// and thermal conductivities falling but those of the sintered CuFeS2
// (checked with the class), figures of merit below 1.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;

const HandbookCheck::Family& p23() { return ThermoelectricsTest::handbookFamily(23); }

const char* const CFO = "CC(CuFeO2)CC";
const char* const CFNO = "CC(CuFe1-xNixO2)CC";
const char* const CFS = "CC(CuFeS2)CC";
const char* const PD = "CC(Cu1-xFeS2)CC (Pd doped)";

const Case CASES[] = {
    {15543, CFO, RHO, 0, -1, 293, 5.52, 0.03},  {15543, CFO, SB, 0, -1, 300, 370, 0.2},
    {15543, CFO, RES, 0, -1, 300, 3e-3, 0.5},   {15543, CFO, CP, 0, -1, 298, 0.126, 0.05},
    {15543, CFO, CP, 0, -1, 1000, 0.16, 0.1},   {15422, CFNO, SB, 3, 0, 300, 330, 0.3},
    {15422, CFNO, RES, 1, 0, 300, 2.5e-3, 0.5}, {15422, CFNO, K, 1, 0, 600, 0.055, 0.4},
    {15780, CFS, CP, 0, -1, 298, 0.1245, 0.03}, {15780, CFS, CP, 0, -1, 600, 0.150, 0.06},
    {15780, CFS, SB, 0, 2, 300, -430, 0.2},     {15780, CFS, SB, 0, 0, 300, -430, 0.2},
    {15780, CFS, K, 0, 1, 300, 0.042, 0.4},     {15780, CFS, K, 0, 2, 500, 0.018, 0.3},
    {15780, CFS, RES, 0, 1, 300, 1.5e-3, 0.5},  {16289, PD, SB, 1, 5, 300, -210, 0.3},
    {16289, PD, K, 1, 5, 300, 0.020, 0.3},      {16289, PD, RES, 1, 3, 300, 5e-4, 0.3},
};

}  // namespace

TEST(ThermoelectricsP23_HandbookValues, ValuesAgree) { EXPECT_EQ(18, p23().expectAgreeing(CASES)); }

TEST(ThermoelectricsP23_HandbookValues, SuppliedCurvesArePositiveAndRiseOrFall) {
  p23().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY, CP});
  // CuFeS2's copper-poor samples are degenerate and its sintered samples'
  // thermal conductivities peak at low temperature; its n-type Seebeck
  // coefficients grow in magnitude up to room temperature (checked with
  // the class).
  p23().expectTrend(RES, -1, 1e-3, 1200, {15780});
  p23().expectTrend(K, -1, 1e-3, 1200, {15780});
  p23().expectTrend(SB, +1, 1e-3, 1200, {15780});
}

TEST(ThermoelectricsP23_HandbookValues, FiguresOfMeritArePlausible) {
  const ThermoelectricsTest::Thermoelectrics& run = ThermoelectricsTest::classRun(23, 6);
  EXPECT_EQ(19, ThermoelectricsTest::expectPlausibleFigureOfMerit(run, 1.0));
}
