// zDefineThermoelectricsP33 against well-established values: Mg2Sn near
// 7 W/m-K, higher with its excess Mg; n-type Mg2Sn with 1e20 electrons
// near -120 uV/K at room temperature; Mg2Ge0.25Sn0.75 and Mg2(Si,Sn)
// alloys of 2 to 3 W/m-K; Mg2Si0.4Sn0.6 of 3.0 g/cm^3, its Dulong-Petit
// specific heat and E near 88 GPa; n-type Mg2(Si,Sn) near -190 uV/K at
// 700 K.  Supplied curves positive, thermal conductivities falling and
// resistivities rising near room temperature, Seebeck coefficients growing
// in size to 480 K, figures of merit below 1.5.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;
constexpr int TD = DefinePropNames::THERMAL_DIFFUSIVITY;

const HandbookCheck::Family& p33() { return ThermoelectricsTest::handbookFamily(33); }

const char* const MG2SN_MG = "CC(Mg2Sn)CC + 6.7 wt% Mg";
const char* const MG204SN = "CC(Mg2.04Sn)CC (Bi & Ag doped)";
const char* const MG2GESN = "CC(Mg2Ge0.25Sn0.75-xSbx)CC";
const char* const MG2SI06 = "CC(Mg2Si0.6Sn0.4)CC";
const char* const MG2SILI = "CC(Mg2Si0.4Sn0.6 (Li doped))CC";
const char* const MG208 = "CC(Mg2.08Si0.4-xSn0.6Sbx)CC";

const Case CASES[] = {
    {18936, MG2SN_MG, K, 0, -1, 300, 0.09, 0.25},  {18936, MG2SN_MG, K, 1, -1, 700, 0.07, 0.25},
    {15604, MG204SN, SB, 0, 0, 300, -120, 0.2},    {15604, MG204SN, SB, 1, 0, 300, 150, 0.25},
    {16297, MG2GESN, K, 1, 0, 300, 0.033, 0.2},    {16297, MG2GESN, K, 1, 4, 700, 0.028, 0.2},
    {14613, MG2SI06, RHO, 0, -1, 293, 2.65, 0.05}, {14613, MG2SI06, E, 0, 0, 300, 100, 0.1},
    {15449, MG2SILI, SB, 0, 0, 300, 110, 0.2},     {15580, MG208, RHO, 0, -1, 293, 3.0, 0.03},
    {15580, MG208, CP, 0, -1, 300, 0.1365, 0.05},  {15580, MG208, CP, 3, -1, 700, 0.14, 0.05},
    {15580, MG208, E, 0, -1, 300, 88, 0.1},        {15580, MG208, K, 3, -1, 300, 0.029, 0.2},
    {15580, MG208, SB, 3, -1, 700, -185, 0.15},    {15580, MG208, TD, 3, -1, 300, 0.017, 0.25},
};

}  // namespace

TEST(ThermoelectricsP33_HandbookValues, ValuesAgree) { EXPECT_EQ(16, p33().expectAgreeing(CASES)); }

TEST(ThermoelectricsP33_HandbookValues, SuppliedCurvesArePositiveWithTheirTrends) {
  p33().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY, CP, RHO, TD, E, G, B});
  // Below the bipolar rise every supplied thermal conductivity falls, and
  // below the intrinsic fall every supplied resistivity rises.
  p33().expectTrend(K, -1, 1e-3, 480);
  p33().expectTrend(RES, +1, 1e-3, 420);
  p33().expectTrend(E, -1, 1e-3, 620);
}

TEST(ThermoelectricsP33_HandbookValues, SeebeckCoefficientsGrowInSize) {
  EXPECT_EQ(19, ThermoelectricsTest::expectSeebeckGrowsInSize(p33(), 480));
}

TEST(ThermoelectricsP33_HandbookValues, FiguresOfMeritArePlausible) {
  EXPECT_EQ(15, ThermoelectricsTest::expectPlausibleFigureOfMerit(ThermoelectricsTest::classRun(33, 7), 1.5));
}
