// zDefineThermoelectricsP17 against well-established values: n-type Bi2Te3
// composites near 1.5 W/m-K and -150 to -250 uV/K by carriers; Ca3Co4O9
// p-type, +120 to +140 uV/K and about 1e-4 ohm-m at room temperature, +180
// to +200 uV/K at 1073 K, 4.68 g/cm^3; CaCu3Ti4O12 about 3 W/m-K;
// Ca0.9Yb0.1MnO3 n-type near -110 uV/K and 1e-4 ohm-m.  Supplied curves
// positive, figures of merit below 1.3.  The MXene composite's quoted
// Seebeck coefficient, -43 uV/K at 293 K, is its source's own.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;

const HandbookCheck::Family& p17() { return ThermoelectricsTest::handbookFamily(17); }

const char* const MX = "CC(Bi2Te3 + Mo2C)CC MXene";
const char* const NITE = "CC(Bi2Te3)CC + NiTe composites";
const char* const CCO = "CC(Ca3Co4O9)CC";
const char* const CCOSR = "CC(Ca3Co4O9)CC (Sr doped)";
const char* const CCTO = "CC(CaCu3Ti4O12)CC";
const char* const MNO = "CC(Ca0.9Yb0.1MnO3)CC";

const Case CASES[] = {
    {15552, MX, K, 0, -1, 293, 0.016, 0.15},      {15567, NITE, SB, 1, 0, 293, -155, 0.1},
    {15567, NITE, K, 0, 8, 293, 0.019, 0.15},     {16091, CCO, SB, 0, -1, 293, 130, 0.1},
    {16091, CCO, SB, 0, -1, 1073, 190, 0.1},      {16091, CCO, RES, 1, -1, 293, 1.2e-4, 0.3},
    {16091, CCO, RHO, 0, -1, 293.15, 4.68, 0.01}, {16288, CCOSR, SB, 0, -1, 293, 135, 0.1},
    {15577, CCTO, K, 0, -1, 573, 0.03, 0.2},      {15575, MNO, SB, 0, 4, 293, -110, 0.15},
    {15575, MNO, RES, 0, 4, 293, 1.1e-4, 0.3},    {15552, MX, SB, 0, -1, 293, -150, 0.3, Q},
};

}  // namespace

TEST(ThermoelectricsP17_HandbookValues, ValuesAgree) { EXPECT_EQ(11, p17().expectAgreeingUnsourced(CASES)); }

TEST(ThermoelectricsP17_HandbookValues, TheSourcesOwnDeviations) { p17().expectSourcesOwnOf(CASES); }

TEST(ThermoelectricsP17_HandbookValues, SuppliedCurvesArePositive) {
  p17().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY, DIF});
}

TEST(ThermoelectricsP17_HandbookValues, FiguresOfMeritArePlausible) {
  const ThermoelectricsTest::Thermoelectrics run(17, 17, 25, 11);
  EXPECT_EQ(22, ThermoelectricsTest::expectPlausibleFigureOfMerit(run, 1.3));
}
