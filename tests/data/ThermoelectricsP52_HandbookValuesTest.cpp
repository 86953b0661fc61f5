// zDefineThermoelectricsP52 against well-established values of the p-type
// Zintl compound YbZn2Sb2: near +50 uV/K, 0.6 mohm-cm and 3.3 W/m-K at
// room temperature, +120 uV/K and 2 W/m-K near 700 K.  Supplied curves of
// the Mn series positive, thermal conductivities falling and resistivities
// and Seebeck coefficients rising with temperature; with more Mn at 500 K
// the Seebeck coefficient and resistivity higher, the conductivity lower;
// figures of merit below 1.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

namespace TE = ThermoelectricsTest;
using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& p52() { return TE::handbookFamily(52); }
const char* const YBZN2SB2 = "CC(YbZn2Sb2)CC";

const Case CASES[] = {
    {14648, YBZN2SB2, TE::SEEBECK, 0, -1, 300, 50, 0.15}, {14648, YBZN2SB2, RES, 0, -1, 300, 6e-6, 0.25},
    {14648, YBZN2SB2, K, 0, -1, 300, 0.033, 0.15},        {14648, YBZN2SB2, TE::SEEBECK, 0, -1, 700, 120, 0.15},
    {14648, YBZN2SB2, K, 0, -1, 700, 0.02, 0.15},
};

}  // namespace

TEST(ThermoelectricsP52_HandbookValues, ValuesAgree) { EXPECT_EQ(5, p52().expectAgreeing(CASES)); }

TEST(ThermoelectricsP52_HandbookValues, SuppliedCurvesArePositiveWithTheirTrends) {
  p52().expectNonNegative({K, RES, TE::COND});
  p52().expectTrend(K, -1, 1e-3, 800);
  p52().expectTrend(RES, +1, 1e-3, 800);
  EXPECT_EQ(7, TE::expectSeebeckGrowsInSize(p52(), 800));
}

// From x = 0.025 on, each Mn level's Seebeck coefficient and resistivity at
// 500 K above the level before, its thermal conductivity below.
TEST(ThermoelectricsP52_HandbookValues, MoreMnMoreScattering) {
  const Material& m = TE::classRun(52, 3).record(2);
  for (int q = 2; q < 9; ++q) {
    EXPECT_GT(TE::valueAt(TE::set(m, TE::SEEBECK, q, 0), TE::SEEBECK, 500),
              TE::valueAt(TE::set(m, TE::SEEBECK, q - 1, 0), TE::SEEBECK, 500))
        << q;
    EXPECT_GT(TE::valueAt(TE::set(m, RES, q, 0), RES, 500), TE::valueAt(TE::set(m, RES, q - 1, 0), RES, 500)) << q;
    EXPECT_LT(TE::valueAt(TE::set(m, K, q, 0), K, 500), TE::valueAt(TE::set(m, K, q - 1, 0), K, 500)) << q;
  }
}

TEST(ThermoelectricsP52_HandbookValues, FiguresOfMeritArePlausible) {
  EXPECT_EQ(10, TE::expectPlausibleFigureOfMerit(TE::classRun(52, 3), 1.0));
}
