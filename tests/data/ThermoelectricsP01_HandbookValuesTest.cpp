// zDefineThermoelectricsP01 against well-established values of the
// compounds: AgSbTe2 near room temperature (Seebeck coefficient, thermal
// conductivity, specific heat), AgTlTe's very low thermal conductivity, and
// the LAST-m batches against the series' own x = 0 batch; every supplied
// curve stays positive and every sample's figure of merit plausible.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;
constexpr double J = 1 / 4.184;  // J to cal

const HandbookCheck::Family& p01() {
  static const HandbookCheck::Family f(ThermoelectricsTest::classNames(1, 1), 16, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const AST = "CC(AgSbTe2)CC (various dopants)";
const char* const LAST = "CC(Ag0.5In0.5-xPb5Sn4Te10)CC";

const Case CASES[] = {
    // AgSbTe2: S about 240 uV/K and k about 0.0065 W/cm-K at 300 K,
    // 0.21 J/g-K, a Seebeck maximum of about 260 near 420 K.
    {1371, AST, SB, 0, 0, 300, 240, 0.12},
    {1371, AST, SB, 0, 1, 300, 240, 0.12},
    {1371, AST, SB, 0, 2, 420, 260, 0.1},
    {1371, AST, K, 0, 0, 300, 0.0065, 0.15},
    {1371, AST, K, 0, 1, 300, 0.0065, 0.15},
    {1371, AST, CP, 0, 0, 298.15, 0.212 * J, 0.05},
    {1371, AST, SB, 7, 1, 400, 260, 0.12},
    {1371, AST, K, 1, 2, 400, 0.0055, 0.2},
    // AgTlTe of the 2005 study: about 0.25 W/m-K.
    {15654, "AgTlTe", K, 0, -1, 300, 0.0025, 0.2},
    // LAST-m batches: k within 70 % of the x = 0 batch's 0.0099 W/cm-K at
    // 293 K (more holes, more electronic conduction), S within 60 % of its
    // 242 uV/K.
    {14649, LAST, K, 1, 0, 293, 0.0099, 0.3},
    {14649, LAST, K, 5, 0, 293, 0.0099, 0.75},
    {14649, LAST, SB, 1, 0, 293, 242, 0.1},
    {14649, LAST, SB, 5, 0, 293, 242, 0.65},
};

}  // namespace

TEST(ThermoelectricsP01_HandbookValues, ValuesAgree) { EXPECT_EQ(13, p01().expectAgreeing(CASES)); }

TEST(ThermoelectricsP01_HandbookValues, SuppliedCurvesArePositive) {
  p01().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY, SB, DIF});
}

// The silver tellurides reach zT of about 1 (AgSbTe2) at most; nothing here
// passes 1.5.
TEST(ThermoelectricsP01_HandbookValues, FiguresOfMeritArePlausible) {
  const ThermoelectricsTest::Thermoelectrics run(1, 1, 25, 6);
  EXPECT_EQ(13, ThermoelectricsTest::expectPlausibleFigureOfMerit(run, 1.5));
}
