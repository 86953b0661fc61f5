// zDefineThermoelectricsP37 against well-established values: p-type higher
// manganese silicide near +110 uV/K at 350 K, +180 at 600 K, 2.1 W/m-K and
// 2e-5 ohm-m; MnTe's heat capacity near 3R per atom (11.9 cal/mol-K) above
// its transition; NaZnSb of 4.8 g/cm^3, near 2 W/m-K at room temperature;
// Nd-filled Fe4Sb12 near +85 uV/K, 3 W/m-K and 4e-6 ohm-m with 3.5e21
// holes.  Supplied curves positive; thermal conductivities falling but the
// skutterudites' and the clathrate's, whose electrons' part rises, and
// NaZnSb's below its 31 K peak; resistivities rising but the series' two
// richest in Fe; density and diffusivity falling, expansion rising;
// resistivities 1 / (n e mu) of their stated carriers; Seebeck
// coefficients growing in size; figures of merit below 1.5.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;
constexpr int CPM = DefinePropNames::HEAT_CAPACITY;

const HandbookCheck::Family& p37() { return ThermoelectricsTest::handbookFamily(37); }
const Material& record(int i) { return ThermoelectricsTest::classRun(37, 15).record(i); }

const char* const SERIES = "CC((MnSi1.73)1-x - (FeSi2)x)CC";
const char* const COMPOSITES = "CC(MnSi1.73)CC + CC(Ag2Te)CC & PbTe composites";
const char* const MNTE = "MnTe";
const char* const MXENE = "CC(Mo2C)CC MXene + Al binder";
const char* const NAZNSB = "NaZnSb";
const char* const ND08 = "CC(Nd0.8Fe4Sb12)CC";
const char* const ND10 = "CC(NdFe4Sb12)CC";

const Case CASES[] = {
    {15463, SERIES, SB, 1, 0, 350, 110, 0.2},       {15463, SERIES, K, 2, 0, 400, 0.021, 0.25},
    {15463, SERIES, RES, 1, 0, 400, 2e-5, 0.3},     {15542, COMPOSITES, SB, 2, 0, 600, 180, 0.2},
    {15542, COMPOSITES, K, 1, 0, 300, 0.021, 0.25}, {15464, MNTE, CPM, 0, -1, 500, 11.9, 0.1},
    {15551, MXENE, RES, 0, -1, 300, 2e-5, 0.3},     {15181, NAZNSB, RHO, 0, -1, 293, 4.8, 0.03},
    {15181, NAZNSB, K, 0, -1, 300, 0.02, 0.3},      {15496, ND08, SB, 0, -1, 300, 85, 0.25},
    {15498, ND10, K, 0, -1, 300, 0.03, 0.25},       {15498, ND10, RES, 0, -1, 300, 4.2e-6, 0.15},
};

}  // namespace

TEST(ThermoelectricsP37_HandbookValues, ValuesAgree) { EXPECT_EQ(12, p37().expectAgreeing(CASES)); }

// The series' samples at x = 0.2 and 0.3 are checked by themselves: the gap
// frees carriers in them and their resistivities fall.  NaZnSb's thermal
// conductivity rises to its peak at 31 K.
TEST(ThermoelectricsP37_HandbookValues, SuppliedCurvesArePositiveWithTheirTrends) {
  p37().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY, RHO, CP, CPM, DIF});
  p37().expectTrend(K, -1, 1e-3, 980, {}, {15463, 15542});
  p37().expectTrend(K, +1, 1e-3, 830, {}, {15606, 15496, 15497, 15498, 15499});
  p37().expectTrend(RES, +1, 1e-3, 980, {}, {15542, 15551, 15606, 15496, 15497, 15498, 15499});
  p37().expectTrend(DIF, -1, 1e-3, 600);
  p37().expectTrend(RHO, -1, 1e-3, 900);
  p37().expectTrend(DLL, +1, 1e-3, 900);
  const Material& series = record(0);
  for (int q = 1; q < 6; ++q) {
    const BlockOfData& r = ThermoelectricsTest::set(series, RES, q, q < 5 ? 0 : -1);
    ThermoelectricsTest::expectRunsOneWay(r, RES, q < 4 ? +1 : -1, 723.16);
  }
  const BlockOfData& k = ThermoelectricsTest::set(record(9), K, 0);
  ThermoelectricsTest::expectRunsOneWay(k, K, +1, 31);
  EXPECT_GT(ThermoelectricsTest::valueAt(k, K, 31), ThermoelectricsTest::valueAt(k, K, 64));
  EXPECT_GT(ThermoelectricsTest::valueAt(k, K, 64), ThermoelectricsTest::valueAt(k, K, 286));
  EXPECT_GT(ThermoelectricsTest::valueAt(k, K, 286), ThermoelectricsTest::valueAt(k, K, 673.16));
}

// The series' p-type samples at 348 K, where their carriers were measured;
// the skutterudites at 293 K, but the quoted Nd0.8Fe4Sb12, which its
// carriers put 6% higher.
TEST(ThermoelectricsP37_HandbookValues, ResistivitiesOfTheStatedCarriers) {
  const Material& series = record(0);
  for (int q = 0; q < 5; ++q) {
    const BlockOfData& r = ThermoelectricsTest::set(series, RES, q, 0);
    double rho = 0;
    ASSERT_TRUE(ThermoelectricsTest::statedCarrierResistivity(ThermoelectricsTest::str(r.getNote()), rho)) << q;
    EXPECT_NEAR(rho, ThermoelectricsTest::valueAt(r, RES, 348), 0.01 * rho) << q;
  }
  for (int i = 12; i < 15; ++i) {
    EXPECT_EQ(1, ThermoelectricsTest::expectStatedCarrierResistivities(record(i), 0.01)) << i;
  }
  EXPECT_EQ(1, ThermoelectricsTest::expectStatedCarrierResistivities(record(11), 0.07));
}

// To 700 K, but NaZnSb, whose holes are joined by the gap's above 450 K;
// all of them to 440 K.
TEST(ThermoelectricsP37_HandbookValues, SeebeckCoefficientsGrowInSize) {
  EXPECT_EQ(15, ThermoelectricsTest::expectSeebeckGrowsInSize(p37(), 700, [](const std::string& note) {
              return note.find("SPS sintered pellet") != std::string::npos;
            }));
  EXPECT_EQ(16, ThermoelectricsTest::expectSeebeckGrowsInSize(p37(), 440));
}

TEST(ThermoelectricsP37_HandbookValues, FiguresOfMeritArePlausible) {
  EXPECT_EQ(15, ThermoelectricsTest::expectPlausibleFigureOfMerit(ThermoelectricsTest::classRun(37, 15), 1.5));
}
