// zDefineThermoelectricsP22 against well-established values: tetrahedrite
// Cu12Sb4S13 of 4.97 g/cm^3, degenerate p-type, 100 to 130 uV/K at room
// temperature rising to 190 uV/K near 700 K, 2 to 6 x 10^-5 ohm-m and 1.2
// to 1.5 W/m-K; Co for Cu raising its Seebeck coefficient and resistivity;
// metallic CuCo2S4 (4.8 g/cm^3), 2 to 3 x 10^-6 ohm-m; CuCrS2 (4.6
// g/cm^3) p-type, 150 to 250 uV/K at room temperature, 10^-3 ohm-m;
// wittichenite 6.1 g/cm^3.  Supplied curves positive, resistivities
// falling with temperature but the metallic thiospinel's, thermal
// conductivities falling but the thiospinel's, figures of merit below 1.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;

const HandbookCheck::Family& p22() { return ThermoelectricsTest::handbookFamily(22); }

const char* const CBS = "CC(Cu3BiS3)CC";
const char* const TET = "CC(Cu12Sb4S13)CC";
const char* const COSE = "CC(Cu12-xCoxSb4S13-ySey)CC";
const char* const CCS = "CC(CuCo2S4)CC";
const char* const CCR = "CC(CuCrS2)CC";

const Case CASES[] = {
    {9478, CBS, RHO, 0, 0, 293, 6.1, 0.03},    {16287, TET, RHO, 0, -1, 293, 4.97, 0.03},
    {16287, TET, SB, 0, 2, 293, 115, 0.3},     {16287, TET, SB, 0, 2, 700, 190, 0.25},
    {16287, TET, K, 0, 2, 293, 0.014, 0.3},    {16287, TET, RES, 0, 2, 700, 3e-5, 0.4},
    {16290, COSE, SB, 0, 0, 300, 120, 0.3},    {16290, COSE, RES, 3, 0, 300, 5e-5, 0.5},
    {14619, CCS, RHO, 0, 0, 293, 4.8, 0.06},   {14619, CCS, RES, 0, 0, 293, 2.5e-6, 0.3},
    {14619, CCS, RES, 0, 0, 700, 3.3e-6, 0.3}, {14619, CCS, K, 0, 0, 293, 0.045, 0.4},
    {15441, CCR, RHO, 0, -1, 293, 4.6, 0.03},  {15441, CCR, SB, 1, 0, 293, 200, 0.35},
    {15441, CCR, SB, 1, 0, 550, 260, 0.35},    {15441, CCR, SB, 0, 0, 300, 185, 0.3},
    {15441, CCR, RES, 0, 0, 300, 2e-3, 0.6},   {15441, CCR, RES, 1, 0, 550, 3e-4, 0.6},
};

}  // namespace

TEST(ThermoelectricsP22_HandbookValues, ValuesAgree) { EXPECT_EQ(18, p22().expectAgreeing(CASES)); }

TEST(ThermoelectricsP22_HandbookValues, SuppliedCurvesArePositiveAndRiseOrFall) {
  p22().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY});
  p22().expectTrend(RES, -1, 1e-3, 950, {14619});
  p22().expectTrend(RES, +1, 1e-3, 950, {16287, 16290, 15441, 15442, 15443, 15444, 15445});
  // The thiospinel's electrons carry more heat as it warms; the sintered
  // CuCrS2 samples follow their study's quoted sample, whose phonon peak
  // lies near 24 K and dip near 47 K (checked with the class).
  p22().expectTrend(K, -1, 2e-3, 950, {14619, 15442, 15443, 15444});
  p22().expectTrend(K, +1, 1e-3, 950, {16287, 15441, 15442, 15443, 15444});
  p22().expectTrend(SB, +1, 1e-3, 950);
}

TEST(ThermoelectricsP22_HandbookValues, FiguresOfMeritArePlausible) {
  const ThermoelectricsTest::Thermoelectrics run(22, 22, 25, 12);
  EXPECT_EQ(8, ThermoelectricsTest::expectPlausibleFigureOfMerit(run, 1.0));
}
