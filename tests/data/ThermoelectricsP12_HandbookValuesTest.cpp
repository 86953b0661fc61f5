// zDefineThermoelectricsP12 against well-established values of doped n-type
// Bi2Te3: Seebeck coefficients from about -140 uV/K at 8e19 /cm^3 to -260
// at 5e18, 0.5e-5 ohm-m at 5e19 /cm^3 to 4e-5 ohm-m at 5e18, 1.1 to 1.8
// W/m-K near room temperature; supplied curves positive, the resistivities
// of the CuI and FeTe2 series rising (the Cu- and Na-doped samples with few
// carriers turn intrinsic), figures of merit below 1.3.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;

const HandbookCheck::Family& p12() { return ThermoelectricsTest::handbookFamily(12); }

const char* const CUI = "CC(Bi2Te3)CC (CuI & Pb doped)";
const char* const CU = "CC(Bi2Te3)CC (Cu doped)";
const char* const NA = "CC(Bi2Te3)CC (Na doped)";
const char* const FETE2 = "CC(Bi2Te3)CC - x CC(FeTe2)CC";

const Case CASES[] = {
    {15433, CUI, SB, 1, 0, 293, -145, 0.15},     {15433, CUI, RES, 1, 0, 293, 5e-6, 0.2},
    {15433, CUI, K, 1, 0, 293, 0.016, 0.15},     {15433, CUI, SB, 1, 0, 450, -160, 0.15},
    {15574, CU, SB, 1, 0, 293, -260, 0.15},      {15574, CU, RES, 1, 0, 300, 4e-5, 0.2},
    {15574, CU, K, 1, 0, 293, 0.012, 0.2},       {15650, NA, SB, 1, 0, 293, -160, 0.15},
    {15650, NA, K, 1, 1, 293, 0.015, 0.15},      {15650, NA, RES, 1, 3, 293, 3.9e-5, 0.2},
    {15424, FETE2, SB, 0, 0, 293, -155, 0.1},    {15424, FETE2, K, 0, 0, 293, 0.017, 0.15},
    {15424, FETE2, RES, 0, 0, 293, 4.7e-6, 0.2}, {15424, FETE2, SB, 3, 0, 450, -173, 0.15},
};

}  // namespace

TEST(ThermoelectricsP12_HandbookValues, ValuesAgree) { EXPECT_EQ(14, p12().expectAgreeing(CASES)); }

TEST(ThermoelectricsP12_HandbookValues, SuppliedCurvesArePositiveAndResistivitiesRise) {
  p12().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY});
  p12().expectTrend(RES, +1, 1e-3, 450, {15574, 15650});
}

TEST(ThermoelectricsP12_HandbookValues, FiguresOfMeritArePlausible) {
  const ThermoelectricsTest::Thermoelectrics run(12, 12, 25, 5);
  EXPECT_EQ(20, ThermoelectricsTest::expectPlausibleFigureOfMerit(run, 1.3));
}
