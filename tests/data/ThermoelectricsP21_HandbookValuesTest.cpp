// zDefineThermoelectricsP21 against well-established values: Te-doped
// CoSb3 n-type, -130 to -180 uV/K with 1 to 1.2 x 10^-5 ohm-m and 3 to 4.5
// W/m-K; Fe-rich Nd-filled skutterudites p-type, 110 uV/K, 10^-5 ohm-m and
// 2.4 W/m-K at room temperature; CoSi a semimetal of 1.5 to 2 x 10^-6
// ohm-m at room temperature, 6.6 g/cm^3 and 0.12 cal/g-K; CsBi4Te6 of 7.1
// g/cm^3, 110 to 130 uV/K p-type and 1.2 to 1.5 W/m-K along the b-axis.
// Supplied curves positive, resistivities rising (all degenerate or
// semimetallic), thermal conductivities falling above room temperature up
// to the Nd skutterudites' bipolar rise, figures of merit below 1.2.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;

const HandbookCheck::Family& p21() { return ThermoelectricsTest::handbookFamily(21); }

const char* const NITE = "CC(Co4-xNixSb11.9-yTeySe0.1)CC";
const char* const ND = "CC(Nd0.9Fe2Co2Sb12-xGex)CC";
const char* const COSI = "CoSi";
const char* const CSBT = "CC(CsBi4Te6)CC";

const Case CASES[] = {
    {15639, NITE, SB, 2, -1, 293, -135, 0.2},   {15639, NITE, SB, 5, -1, 800, -175, 0.2},
    {15639, NITE, K, 2, -1, 293, 0.04, 0.25},   {15639, NITE, RES, 3, -1, 700, 1.2e-5, 0.3},
    {16090, ND, SB, 0, 0, 293, 110, 0.2},       {16090, ND, SB, 1, 3, 800, 125, 0.25},
    {16090, ND, K, 0, 0, 293, 0.024, 0.25},     {16090, ND, RES, 0, 0, 293, 1e-5, 0.3},
    {16090, ND, RES, 1, 1, 700, 1.2e-5, 0.3},   {14595, COSI, RES, 0, 0, 300, 1.8e-6, 0.35},
    {14595, COSI, RES, 0, 0, 700, 2.6e-6, 0.3}, {14595, COSI, RES, 0, 1, 300, 2.2e-6, 0.4},
    {14595, COSI, RHO, 0, -1, 293, 6.6, 0.02},  {14595, COSI, CP, 0, -1, 298, 0.12, 0.05},
    {14595, COSI, CP, 0, -1, 1000, 0.155, 0.1}, {18554, CSBT, RHO, 0, -1, 293, 7.1, 0.02},
    {18554, CSBT, SB, 1, 0, 225, 120, 0.25},    {18554, CSBT, SB, 0, 0, 296, 120, 0.25},
    {18554, CSBT, K, 1, 0, 296, 0.013, 0.3},    {18554, CSBT, RES, 0, 0, 298, 2.5e-5, 0.5},
};

}  // namespace

TEST(ThermoelectricsP21_HandbookValues, ValuesAgree) { EXPECT_EQ(20, p21().expectAgreeing(CASES)); }

TEST(ThermoelectricsP21_HandbookValues, SuppliedCurvesArePositiveAndRiseOrFall) {
  p21().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY, DIF});
  p21().expectTrend(RES, +1, 1e-3, 950);
  // The Ni/Te samples follow their quoted sample, whose bipolar rise sets
  // in near 700 K; the CoSi crystal's curve is its source's own, with its
  // phonon peak at 43 K, and CsBi4Te6 has its phonon peak near 17 K (both
  // checked with the class); the Nd skutterudites' bipolar minimum lies
  // near 670 K.
  p21().expectTrend(K, -1, 1e-3, 650, {15639, 14595, 18554});
}

TEST(ThermoelectricsP21_HandbookValues, FiguresOfMeritArePlausible) {
  const ThermoelectricsTest::Thermoelectrics run(21, 21, 25, 6);
  EXPECT_EQ(12, ThermoelectricsTest::expectPlausibleFigureOfMerit(run, 1.2));
}
