// zDefineThermoelectricsP11 against well-established values of Bi2Te3:
// 7.7 to 7.86 g/cm^3, CTE 13 to 14e-6 /K along the a-axis and 20 to 22e-6
// along the c-axis, cp about 0.154 J/g-K (126 J/mol-K) at room temperature,
// n-type bulk samples -150 to -230 uV/K, 0.5e-5 to 2e-5 ohm-m and 1.5 to
// 2.0 W/m-K near room temperature, p-type crystals +150 to +250 uV/K;
// supplied curves positive, the crystals' resistivities rising, figures of
// merit below 1.3.  The CuI study's undoped resistivity is 2.2 times
// 1 / (n e mu) of its stated carriers: the source's own.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;
constexpr int CPM = DefinePropNames::HEAT_CAPACITY;

const HandbookCheck::Family& p11() { return ThermoelectricsTest::handbookFamily(11); }

const char* const BI2TE3 = "CC(Bi2Te3)CC";
const char* const PB = "CC(Bi2Te3)CC (Pb doped)";

const Case CASES[] = {
    {3284, BI2TE3, RHO, 0, -1, 293, 7.80, 0.015},
    {3284, BI2TE3, CTE, 0, 1, 293, 13.5e-6, 0.1},
    {3284, BI2TE3, CTE, 0, 2, 293, 21e-6, 0.1},
    {3284, BI2TE3, CTE, 0, 0, 293, 16e-6, 0.1},
    {3284, BI2TE3, CP, 0, -1, 293, 0.154 / 4.184, 0.06},
    {3284, BI2TE3, CP, 0, -1, 500, 0.163 / 4.184, 0.06},
    {3284, BI2TE3, CPM, 0, -1, 293, 126 / 4.184, 0.06},
    {3284, BI2TE3, K, 0, 0, 293, 0.016, 0.15},
    {3284, BI2TE3, K, 0, 0, 450, 0.017, 0.2},
    {3284, BI2TE3, K, 0, 4, 293, 0.018, 0.15},
    {3284, BI2TE3, K, 1, 0, 293, 0.016, 0.15},
    {3284, BI2TE3, DIF, 0, 0, 293, 0.012, 0.15},
    {3284, BI2TE3, SB, 0, 0, 293, -200, 0.15},
    {3284, BI2TE3, SB, 0, 0, 450, -205, 0.15},
    {3284, BI2TE3, SB, 2, 0, 293, -225, 0.15},
    {3284, BI2TE3, SB, 0, 3, 293, -160, 0.15},
    {3284, BI2TE3, RES, 0, 3, 293, 0.5e-5, 0.2},
    {3284, BI2TE3, RES, 0, 0, 293, 1.5e-5, 0.4},
    {15458, PB, SB, 0, -1, 300, 230, 0.1},
    {15458, PB, SB, 1, 5, 300, 150, 0.15},
    {15458, PB, RES, 0, -1, 293, 1.8e-5, 0.3},
    {15458, PB, RES, 0, -1, 200, 1.0e-5, 0.3},
    {3284, BI2TE3, RES, 0, 2, 293, 1.47e-5, 0.3, Q},
};

}  // namespace

TEST(ThermoelectricsP11_HandbookValues, ValuesAgree) { EXPECT_EQ(22, p11().expectAgreeingUnsourced(CASES)); }

TEST(ThermoelectricsP11_HandbookValues, TheSourcesOwnDeviations) { p11().expectSourcesOwnOf(CASES); }

// The films and the powders near their intrinsic range fall or anneal:
// the rise is that of the lead-doped crystals.
TEST(ThermoelectricsP11_HandbookValues, SuppliedCurvesArePositiveAndCrystalResistivitiesRise) {
  p11().expectNonNegative(
      {K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY, RHO, DIF, CP, CPM, DefinePropNames::REFRACTIVE_INDEX_VS_WL});
  p11().expectTrend(RES, +1, 1e-3, 450, {3284});
  p11().expectTrend(RHO, -1, 1e-4, 800);
}

TEST(ThermoelectricsP11_HandbookValues, FiguresOfMeritArePlausible) {
  const ThermoelectricsTest::Thermoelectrics run(11, 11, 25, 3);
  EXPECT_EQ(10, ThermoelectricsTest::expectPlausibleFigureOfMerit(run, 1.3));
}
