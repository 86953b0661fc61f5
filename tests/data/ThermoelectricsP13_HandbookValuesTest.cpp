// zDefineThermoelectricsP13 against well-established values of Bi2Te3 and
// Bi2Te3-xSex: n-type -150 to -220 uV/K near room temperature by carrier
// concentration, p-type crystals +170 to +210, 1.5 to 1.9 W/m-K in bulk and
// crystals, a-axis CTE about 13.5e-6 /K; supplied curves positive, the
// resistivities rising (but the 0.01 Cu sliding-boat sample's, intrinsic
// above 380 K), figures of merit below 1.3.  The FeTe2 composite's quoted
// Seebeck coefficient, -121 uV/K at 293 K for 5.6e19 /cm^3, is its source's own.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;

const HandbookCheck::Family& p13() { return ThermoelectricsTest::handbookFamily(13); }

const char* const FETE2 = "CC(Bi2Te3)CC - 0.02 CC(FeTe2)CC (Cu doped)";
const char* const IRON = "CC(Bi2-xFexTe3)CC";
const char* const SE10 = "CC(Bi2Te2.9Se0.1)CC";
const char* const SE12 = "CC(Bi2Te2.88Se0.12)CC";
const char* const SE20 = "CC(Bi2Te2.8Se0.2)CC";

const Case CASES[] = {
    {15425, FETE2, K, 1, 2, 293, 0.018, 0.15},    {15425, FETE2, RES, 0, 0, 293, 4.8e-6, 0.1},
    {15453, IRON, SB, 0, 0, 293, 205, 0.15},      {15453, IRON, SB, 0, 0, 450, 180, 0.15},
    {15453, IRON, K, 0, 0, 293, 0.016, 0.15},     {15451, SE10, K, 0, 0, 293, 0.016, 0.15},
    {15451, SE10, K, 0, 0, 450, 0.017, 0.2},      {15451, SE10, SB, 0, 0, 293, -215, 0.1},
    {14624, SE12, CTE, 0, 0, 293, 13.5e-6, 0.15}, {15452, SE20, K, 0, -1, 293, 0.015, 0.15},
    {15452, SE20, SB, 0, -1, 293, -200, 0.15},    {15452, SE20, RES, 0, -1, 293, 1.0e-5, 0.3},
    {15425, FETE2, SB, 0, 0, 293, -155, 0.15, Q},
};

}  // namespace

TEST(ThermoelectricsP13_HandbookValues, ValuesAgree) { EXPECT_EQ(12, p13().expectAgreeingUnsourced(CASES)); }

TEST(ThermoelectricsP13_HandbookValues, TheSourcesOwnDeviations) { p13().expectSourcesOwnOf(CASES); }

TEST(ThermoelectricsP13_HandbookValues, SuppliedCurvesArePositiveAndResistivitiesRise) {
  p13().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY});
  p13().expectTrend(RES, +1, 1e-3, 450, {15428});
}

TEST(ThermoelectricsP13_HandbookValues, FiguresOfMeritArePlausible) {
  const ThermoelectricsTest::Thermoelectrics run(13, 13, 25, 10);
  EXPECT_EQ(10, ThermoelectricsTest::expectPlausibleFigureOfMerit(run, 1.3));
}
