// zDefineThermoelectricsP51 against well-established values of the p-type
// thallium bismuth tellurides: Tl9BiTe6 with a glass-like lattice near
// 0.4 W/m-K, about +110 uV/K at room temperature and +190 near 500 K, where
// its figure of merit reaches about 1.2; TlBiTe2 near 1.7 W/m-K and
// +65 uV/K at room temperature.  Supplied curves positive, thermal
// conductivities falling to where the bipolar part turns them up,
// resistivities and Seebeck coefficients rising, figures of merit below 1.5.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;
constexpr int COND = DefinePropNames::ELECTRICAL_CONDUCTIVITY;

const HandbookCheck::Family& p51() { return ThermoelectricsTest::handbookFamily(51); }

const char* const TLBITE2 = "CC(TlBiTe2)CC";
const char* const TL9BITE6 = "CC(Tl9BiTe6)CC";

const Case CASES[] = {
    {15655, TLBITE2, SB, 0, -1, 300, 65, 0.2},      {15655, TLBITE2, K, 0, -1, 300, 0.017, 0.2},
    {15656, TL9BITE6, SB, 0, -1, 300, 115, 0.15},   {15656, TL9BITE6, SB, 0, -1, 500, 190, 0.1},
    {15656, TL9BITE6, K, 0, -1, 300, 0.0044, 0.15}, {15656, TL9BITE6, K, 0, -1, 500, 0.0039, 0.15},
    {15656, TL9BITE6, RES, 0, -1, 500, 4e-5, 0.25},
};

}  // namespace

TEST(ThermoelectricsP51_HandbookValues, ValuesAgree) { EXPECT_EQ(7, p51().expectAgreeing(CASES)); }

TEST(ThermoelectricsP51_HandbookValues, SuppliedCurvesArePositiveWithTheirTrends) {
  p51().expectNonNegative({K, RES, COND});
  p51().expectTrend(K, -1, 1e-3, 630, {}, {15656});
  p51().expectTrend(RES, +1, 1e-3, 663, {}, {15656});
}

// To 590 K, where Tl9BiTe6's passes its largest size, both carriers conducting.
TEST(ThermoelectricsP51_HandbookValues, SeebeckCoefficientsGrowInSize) {
  EXPECT_EQ(1, ThermoelectricsTest::expectSeebeckGrowsInSize(p51(), 590));
}

// Tl9BiTe6 reaches about 1.2 near 500 K.
TEST(ThermoelectricsP51_HandbookValues, FiguresOfMeritArePlausible) {
  const ThermoelectricsTest::Thermoelectrics& run = ThermoelectricsTest::classRun(51, 3);
  EXPECT_EQ(2, ThermoelectricsTest::expectPlausibleFigureOfMerit(run, 1.5));
  const ThermoelectricsTest::Sample tl9 = ThermoelectricsTest::samplesOf(run.record(2)).at(0);
  EXPECT_NEAR(1.2, ThermoelectricsTest::figureOfMerit(*tl9.seebeck, *tl9.resistivity, *tl9.conductivity, 500), 0.15);
}
