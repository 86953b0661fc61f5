// zDefineThermoelectricsP50 against well-established values: ZrNiSn's
// density of 7.8 g/cm^3, specific heat near Dulong-Petit (0.28 J/g-K) at
// room temperature and thermal conductivity of 6 to 8 W/m-K; Hf on the Zr
// sites cutting it to about 4 W/m-K; Tl2Te's heat capacity near 3 x 3R at
// room temperature.  Supplied curves positive, figures of merit below 1.5.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

namespace TE = ThermoelectricsTest;
using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& p50() { return TE::handbookFamily(50); }
// The substituted ZrNiSn series, one composition per phase.
const char* const SERIES = "CC(Zr1-x-yHfxNbyNiSn)CC";

const Case CASES[] = {
    {16087, SERIES, RHO, 0, 0, 293.15, 7.8, 0.02}, {16087, SERIES, CP, 0, 0, 300, 0.0665, 0.08},
    {16087, SERIES, K, 0, 0, 300, 0.065, 0.2},     {16087, SERIES, K, 3, 0, 300, 0.04, 0.25},
    {16087, SERIES, CP, 0, 0, 1000, 0.074, 0.08},  {15660, "CC(Tl2Te)CC", TE::CPM, 0, -1, 298, 18.2, 0.06},
};

}  // namespace

TEST(ThermoelectricsP50_HandbookValues, ValuesAgree) { EXPECT_EQ(6, p50().expectAgreeing(CASES)); }

TEST(ThermoelectricsP50_HandbookValues, SuppliedCurvesArePositiveWithTheirTrends) {
  p50().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY, CP, DIF});
  p50().expectTrend(CP, +1, 1e-3, 1200);
  p50().expectTrend(K, -1, 1e-3, 1200, {}, {16087, 15531, 15660, 15661});
  p50().expectTrend(RES, +1, 1e-3, 1200, {}, {15531, 15662});
  p50().expectTrend(RES, -1, 1e-3, 1200, {}, {15660, 15661});
}

TEST(ThermoelectricsP50_HandbookValues, FiguresOfMeritArePlausible) {
  EXPECT_EQ(6 + 4, TE::expectPlausibleFigureOfMerit(TE::classRun(50, 6), 1.5));
}
