// zDefineThermoelectricsP38 against well-established values: p-type
// Nd-filled Fe-Co skutterudites near +100 uV/K, 5e-6 to 7e-6 ohm-m with
// 1.6e21 to 2.5e21 holes and 2.5 W/m-K at room temperature; n-type
// NdGd1+xS3 near -100 uV/K and 1.4 W/m-K; n-type NiCr2S4 near -160 uV/K and
// 2e-4 ohm-m.  Supplied curves positive; the skutterudites' thermal
// conductivities rising with their electrons' part, the sulfide's falling;
// resistivities rising but NiCr2S4's, which fall as the gap's carriers are
// freed; resistivities 1 / (n e mu) of their stated carriers; Seebeck
// coefficients growing in size; figures of merit below 1.5.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;

const HandbookCheck::Family& p38() { return ThermoelectricsTest::handbookFamily(38); }
const Material& record(int i) { return ThermoelectricsTest::classRun(38, 9).record(i); }

const char* const ND09CO05 = "CC(Nd0.9Fe3.5Co0.5Sb12)CC";
const char* const ND08CO1 = "CC(Nd0.8Fe3CoSb12)CC";
const char* const NDGDS3 = "CC(NdGd1+xS3)CC";
const char* const NICR2S4 = "CC(NiCr2S4)CC";

const Case CASES[] = {
    {15500, ND09CO05, SB, 0, -1, 300, 95, 0.2},     {15500, ND09CO05, K, 0, -1, 300, 0.027, 0.25},
    {15502, ND08CO1, RES, 0, -1, 300, 6.7e-6, 0.2}, {15502, ND08CO1, SB, 0, -1, 700, 160, 0.2},
    {15621, NDGDS3, SB, 0, 0, 300, -108, 0.2},      {15621, NDGDS3, K, 3, 0, 300, 0.0148, 0.3},
    {15621, NDGDS3, K, 6, 0, 900, 0.0125, 0.3},     {15626, NICR2S4, SB, 0, 3, 300, -160, 0.15},
    {15626, NICR2S4, RES, 0, 3, 300, 2e-4, 0.5},
};

}  // namespace

TEST(ThermoelectricsP38_HandbookValues, ValuesAgree) { EXPECT_EQ(9, p38().expectAgreeing(CASES)); }

TEST(ThermoelectricsP38_HandbookValues, SuppliedCurvesArePositiveWithTheirTrends) {
  p38().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY});
  p38().expectTrend(K, +1, 1e-3, 830, {}, {15500, 15501, 15502, 15503, 15504});
  p38().expectTrend(K, -1, 1e-3, 980, {}, {15621});
  p38().expectTrend(RES, +1, 1e-3, 950, {}, {15500, 15501, 15502, 15503, 15504, 15621});
  p38().expectTrend(RES, -1, 1e-3, 580, {}, {15626});
}

// The quoted Nd0.9Fe3.5Co0.5Sb12 lies 4% below its carriers' value.
TEST(ThermoelectricsP38_HandbookValues, ResistivitiesOfTheStatedCarriers) {
  for (int i = 1; i < 5; ++i) EXPECT_EQ(1, ThermoelectricsTest::expectStatedCarrierResistivities(record(i), 0.01)) << i;
  EXPECT_EQ(1, ThermoelectricsTest::expectStatedCarrierResistivities(record(0), 0.05));
}

// To 820 K for the skutterudites and NdGd1+xS3; to 380 K for NiCr2S4, whose
// densest samples pass their largest size near 390 to 450 K and whose
// ball-milled one near 505 K.
TEST(ThermoelectricsP38_HandbookValues, SeebeckCoefficientsGrowInSize) {
  EXPECT_EQ(11, ThermoelectricsTest::expectSeebeckGrowsInSize(p38(), 820, [](const std::string& note) {
              return note.find("reacted at $$900C$$ for 1 day") != std::string::npos;
            }));
  EXPECT_EQ(17, ThermoelectricsTest::expectSeebeckGrowsInSize(p38(), 380));
}

TEST(ThermoelectricsP38_HandbookValues, FiguresOfMeritArePlausible) {
  EXPECT_EQ(12, ThermoelectricsTest::expectPlausibleFigureOfMerit(ThermoelectricsTest::classRun(38, 9), 1.5));
}
