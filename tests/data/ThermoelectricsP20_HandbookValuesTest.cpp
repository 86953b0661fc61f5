// zDefineThermoelectricsP20 against well-established values: filled CoSb3
// skutterudites n-type, -100 to -220 uV/K and 0.5 to 2 x 10^-5 ohm-m near
// room temperature with 2 to 3.5 W/m-K; undoped CoSb3 7 to 9 W/m-K, a
// semiconducting 10^-4 ohm-m and an x-ray density of 7.64 g/cm^3; Rh on the
// Co site halving the thermal conductivity; Tl-filled CoSb3 with Sn turning
// p-type.  Supplied curves positive, thermal conductivities falling above
// room temperature (rising below 40 K), figures of merit below 1.3.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;

const HandbookCheck::Family& p20() { return ThermoelectricsTest::handbookFamily(20); }

const char* const IN = "CC(Co4Sb12)CC (In filled)";
const char* const YBIN = "CC(Co4Sb12)CC (Yb & In filled)";
const char* const BYE = "CC(Co4Sb12)CC (Ba, Yb, & Eu filled)";
const char* const RH = "CC((Co1-xRhx)Sb3)CC";
const char* const TL = "CC(TlxCo4Sb12)CC";
const char* const TLSN = "CC(TlxCo4Sb12-ySny)CC";

const Case CASES[] = {
    {15622, IN, K, 1, -1, 293, 0.025, 0.3},    {15622, IN, SB, 2, -1, 293, -120, 0.3},
    {15622, IN, RES, 3, -1, 600, 1.2e-5, 0.4}, {15601, YBIN, SB, 0, 0, 293, -140, 0.2},
    {15601, YBIN, K, 0, 3, 293, 0.035, 0.25},  {15601, YBIN, SB, 1, 1, 800, -200, 0.2},
    {15601, YBIN, RES, 0, 1, 293, 1e-5, 0.4},  {15612, BYE, SB, 0, -1, 300, -140, 0.2},
    {15612, BYE, SB, 2, -1, 750, -180, 0.2},   {15612, BYE, K, 1, -1, 293, 0.03, 0.25},
    {15612, BYE, RES, 0, -1, 300, 7e-6, 0.4},  {16089, RH, RHO, 0, 0, 293, 7.64, 0.01},
    {16089, RH, K, 0, 0, 293, 0.08, 0.2},      {16089, RH, SB, 0, 0, 293, -220, 0.3},
    {16089, RH, RES, 0, 0, 293, 1e-4, 0.5},    {16089, RH, K, 1, 2, 700, 0.03, 0.3},
    {16127, TL, K, 0, 0, 293, 0.03, 0.3},      {16127, TL, SB, 0, 1, 293, -130, 0.3},
    {16128, TLSN, SB, 0, 2, 293, 100, 0.3},    {16128, TLSN, K, 0, 1, 293, 0.025, 0.3},
};

}  // namespace

TEST(ThermoelectricsP20_HandbookValues, ValuesAgree) { EXPECT_EQ(20, p20().expectAgreeing(CASES)); }

TEST(ThermoelectricsP20_HandbookValues, SuppliedCurvesArePositive) {
  p20().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY, RHO});
  // The Tl samples' phonon peak and glass-like rise lie below room
  // temperature: their thermal conductivity rises below 40 K instead.
  p20().expectTrend(K, -1, 1e-3, 950, {16127, 16128});
  p20().expectTrend(K, +1, 1e-3, 40);
  // The filled samples are degenerate, the unfilled, Rh-substituted and
  // Sn-compensated ones semiconducting.
  p20().expectTrend(RES, +1, 1e-3, 950, {16089, 16128});
  p20().expectTrend(RES, -1, 1e-3, 950, {15622, 15601, 15612, 16127});
}

TEST(ThermoelectricsP20_HandbookValues, FiguresOfMeritArePlausible) {
  const ThermoelectricsTest::Thermoelectrics run(20, 20, 25, 6);
  EXPECT_EQ(23, ThermoelectricsTest::expectPlausibleFigureOfMerit(run, 1.3));
}
