// zDefineThermoelectricsP02 against well-established values of these
// very-low-conductivity tellurides: AgTlTe about 0.004 W/cm-K in the 2008
// study, Ag9TlTe5 about 0.0022 with a Seebeck coefficient of 300 to 500
// uV/K, Ag8SiTe6 below 0.004; every supplied curve stays positive and the
// figure of merit of every sample stays below Ag9TlTe5's reported 1.2 (with
// a margin).
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;

const HandbookCheck::Family& p02() {
  static const HandbookCheck::Family f(ThermoelectricsTest::classNames(2, 2), 15, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const CU = "AgTlTe (Cu doped)";
const char* const AG9 = "CC(Ag9TlTe5+x)CC";

const Case CASES[] = {
    {15663, CU, K, 1, 0, 300, 0.0043, 0.1},
    {15663, CU, K, 1, 5, 300, 0.0043, 0.2},
    {15663, CU, K, 2, -1, 400, 0.0036, 0.1},
    {15663, CU, SB, 1, 0, 300, 530, 0.1},
    {15652, "CC(Ag8SiTe6)CC", K, 0, -1, 300, 0.0035, 0.15},
    {15665, "CC(Ag8Tl2Te5)CC", K, 0, -1, 300, 0.003, 0.2},
    {15653, AG9, K, 0, 0, 293.15, 0.0022, 0.1},
    {15653, AG9, K, 3, 0, 400, 0.0023, 0.1},
    {15653, AG9, K, 8, 0, 400, 0.0023, 0.25},
    {15653, AG9, K, 9, 0, 500, 0.0023, 0.1},
    {15653, AG9, SB, 0, 0, 400, 420, 0.15},
    {15653, AG9, SB, 4, 0, 500, 420, 0.2},
    {15653, AG9, DIF, 0, 0, 293.15, 0.0013, 0.1},
    {15653, AG9, RHO, 0, -1, 293.15, 7.6, 0.03},
};

}  // namespace

TEST(ThermoelectricsP02_HandbookValues, ValuesAgree) { EXPECT_EQ(14, p02().expectAgreeing(CASES)); }

TEST(ThermoelectricsP02_HandbookValues, SuppliedCurvesArePositive) {
  p02().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY, SB});
}

TEST(ThermoelectricsP02_HandbookValues, FiguresOfMeritArePlausible) {
  const ThermoelectricsTest::Thermoelectrics run(2, 2, 25, 5);
  EXPECT_EQ(14, ThermoelectricsTest::expectPlausibleFigureOfMerit(run, 1.5));
}
