// zDefineThermoelectricsP44 against well-established values of n-type lead
// telluride: about 2 W/m-K near room temperature falling to about 1.3 at
// 700 K, less where PbS scatters the phonons, and about -150 uV/K at 1e19
// carriers per cm^3 growing to about -210 at 600 K.  Supplied curves
// positive, thermal conductivities falling, resistivities rising in the
// degenerate samples and falling in the poorly conducting CoTe samples
// and where intrinsic carriers take over, Seebeck coefficients growing in
// size to 540 K, figures of merit below 1.5.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;
constexpr int COND = DefinePropNames::ELECTRICAL_CONDUCTIVITY;

const HandbookCheck::Family& p44() { return ThermoelectricsTest::handbookFamily(44); }

const char* const CU = "CC((PbTe)0.9 - (PbS)0.1 + x% Cu)CC";
const char* const SB2TE3 = "CC((PbTe)1-x - (Sb2Te3)x)CC";

const Case CASES[] = {
    {15563, CU, K, 1, 0, 300, 0.021, 0.15},     {15563, CU, K, 3, 0, 700, 0.0125, 0.2},
    {15563, CU, SB, 3, 0, 300, -150, 0.1},      {15563, CU, SB, 3, 0, 600, -210, 0.1},
    {15558, SB2TE3, K, 0, 0, 300, 0.021, 0.15}, {15558, SB2TE3, K, 1, 0, 700, 0.0145, 0.2},
    {15558, SB2TE3, SB, 2, 0, 300, -150, 0.1},
};

// A CoTe sample's resistivity and its direction (-1 falling, +1 rising) up
// to a temperature.
struct Trend {
  int phase, direction;
  double upTo;
};

const Trend COTE_TRENDS[] = {{0, -1, 780}, {2, -1, 780}, {3, +1, 520}, {4, +1, 570}, {5, +1, 570}};

}  // namespace

TEST(ThermoelectricsP44_HandbookValues, ValuesAgree) { EXPECT_EQ(7, p44().expectAgreeing(CASES)); }

TEST(ThermoelectricsP44_HandbookValues, SuppliedCurvesArePositiveWithTheirTrends) {
  p44().expectNonNegative({K, RES, COND});
  p44().expectTrend(K, -1, 1e-3, 790);
  p44().expectTrend(RES, +1, 1e-3, 880, {15549});
}

// The poorly conducting CoTe samples' resistivities fall as their mobility
// is activated; the degenerate ones rise until intrinsic carriers set in.
TEST(ThermoelectricsP44_HandbookValues, CoTeSamplesResistivitiesRunAsTheirCarriers) {
  const ThermoelectricsTest::Thermoelectrics run(44, 44, 25, 7);
  const Material& m = run.record(1);
  for (const Trend& r : COTE_TRENDS) {
    SCOPED_TRACE(r.phase);
    ThermoelectricsTest::expectRunsOneWay(ThermoelectricsTest::set(m, RES, r.phase, 0), RES, r.direction, r.upTo);
  }
}

TEST(ThermoelectricsP44_HandbookValues, SeebeckCoefficientsGrowInSize) {
  EXPECT_EQ(18, ThermoelectricsTest::expectSeebeckGrowsInSize(p44(), 540));
}

TEST(ThermoelectricsP44_HandbookValues, FiguresOfMeritArePlausible) {
  const ThermoelectricsTest::Thermoelectrics run(44, 44, 25, 7);
  EXPECT_EQ(14, ThermoelectricsTest::expectPlausibleFigureOfMerit(run, 1.5));
}
