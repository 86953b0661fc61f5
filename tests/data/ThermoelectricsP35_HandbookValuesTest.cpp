// zDefineThermoelectricsP35 against well-established values: p-type
// Li-doped Mg2Si0.2Sn0.8 near +80 uV/K and 1.2e-5 ohm-m at room temperature
// with 2e20 holes; Mg2Si of 1.99 g/cm^3 expanding 1.0% from 293 to 1000 K,
// with 68 J/mol-K (0.21 cal/g-K) at room temperature, a lattice thermal
// conductivity near 8 W/m-K, a diffusivity near 0.045 cm^2/s, E = 117 GPa,
// G = 50 GPa, B = 59 GPa and v = 0.17; Sb-doped n-type Mg2Si near
// -100 uV/K with 1.6e20 electrons, 7 W/m-K; Mg2Si0.6Ge0.4 and
// Mg2Si0.5Ge0.5 near 3.5 W/m-K from alloy scattering.  Supplied curves
// positive, thermal conductivities, moduli and densities falling,
// expansion, heat capacities and most resistivities rising, resistivities
// 1 / (n e mu) of their carriers at room temperature, Seebeck coefficients
// growing in size to 480 K, figures of merit below 1.5.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;
constexpr int CPM = DefinePropNames::HEAT_CAPACITY;

const HandbookCheck::Family& p35() { return ThermoelectricsTest::handbookFamily(35); }

// The class's records in load order: 2607 is the third, 1350 the fifth and
// 15446 the sixth.
const Material& record(int i) { return ThermoelectricsTest::classRun(35, 6).record(i); }

const char* const MG2SISN = "CC(Mg2Si0.2Sn0.8)CC (Li dopant)";
const char* const MG2SI = "CC(Mg2Si)CC (Ag, Bi, & Sb doped)";
const char* const MG2SIGE = "CC(Mg2Si0.6Ge0.4)CC (Ag & Bi doped)";
const char* const MG2SIGE05 = "CC(Mg2Si0.5Ge0.5 (Sb doped))CC";

const Case CASES[] = {
    {15450, MG2SISN, SB, 0, 0, 300, 80, 0.2},     {15450, MG2SISN, RES, 0, 0, 300, 1.2e-5, 0.25},
    {15450, MG2SISN, SB, 0, 1, 700, 135, 0.2},    {2607, MG2SI, RHO, 0, -1, 293, 1.99, 0.01},
    {2607, MG2SI, RHO, 0, -1, 1000, 1.93, 0.02},  {2607, MG2SI, DLL, 0, -1, 1000, 0.0103, 0.15},
    {2607, MG2SI, CP, 0, -1, 300, 0.212, 0.05},   {2607, MG2SI, CPM, 0, -1, 1000, 19.8, 0.08},
    {2607, MG2SI, K, 0, 0, 300, 0.08, 0.25},      {2607, MG2SI, DIF, 0, -1, 300, 0.045, 0.3},
    {2607, MG2SI, E, 0, -1, 300, 117, 0.05},      {2607, MG2SI, G, 0, -1, 300, 50, 0.08},
    {2607, MG2SI, B, 0, -1, 300, 59, 0.08},       {2607, MG2SI, NU, 0, -1, 300, 0.17, 0.1},
    {2607, MG2SI, SB, 1, 0, 300, -100, 0.2},      {2607, MG2SI, K, 1, 0, 300, 0.07, 0.2},
    {2607, MG2SI, SB, 3, 0, 700, -190, 0.2},      {2607, MG2SI, K, 3, 0, 800, 0.045, 0.25},
    {1350, MG2SIGE, K, 0, 0, 300, 0.036, 0.25},   {1350, MG2SIGE, K, 1, 0, 700, 0.028, 0.25},
    {15446, MG2SIGE05, K, 1, 0, 400, 0.031, 0.3},
};

}  // namespace

TEST(ThermoelectricsP35_HandbookValues, ValuesAgree) { EXPECT_EQ(21, p35().expectAgreeing(CASES)); }

// The Mg2Si0.6Ge0.4 Ag-doped sample's resistivity falls from room
// temperature as its few holes and then the gap's carriers are freed, and
// the undoped Mg2Si0.5Ge0.5's above 520 K; the others rise.
TEST(ThermoelectricsP35_HandbookValues, SuppliedCurvesArePositiveWithTheirTrends) {
  p35().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY, RHO, CP, CPM, DIF, E, G, NU, B});
  p35().expectTrend(K, -1, 1e-3, 950);
  p35().expectTrend(DIF, -1, 1e-3, 800);
  for (int p : {RHO, E, G, B}) p35().expectTrend(p, -1, 1e-3, 1300);
  for (int p : {DLL, CP, CPM}) p35().expectTrend(p, +1, 1e-3, 1400);
  p35().expectTrend(RES, +1, 1e-3, 500, {1350});
  p35().expectTrend(RES, +1, 1e-3, 950, {1350, 15446});
  const BlockOfData& ag = ThermoelectricsTest::set(record(4), RES, 0, 0);
  const BlockOfData& undoped = ThermoelectricsTest::set(record(5), RES, 0);
  EXPECT_GT(ThermoelectricsTest::valueAt(ag, RES, 293), 10 * ThermoelectricsTest::valueAt(ag, RES, 893));
  EXPECT_GT(ThermoelectricsTest::valueAt(undoped, RES, 550), 5 * ThermoelectricsTest::valueAt(undoped, RES, 823));
}

TEST(ThermoelectricsP35_HandbookValues, ResistivitiesOfTheStatedCarriers) {
  EXPECT_EQ(3, ThermoelectricsTest::expectStatedCarrierResistivities(record(2), 0.05));
}

// The p-type Ag-doped samples peak near 500 K before minority carriers pull
// them down, as does the undoped Mg2Si0.5Ge0.5.
TEST(ThermoelectricsP35_HandbookValues, SeebeckCoefficientsGrowInSize) {
  EXPECT_EQ(13, ThermoelectricsTest::expectSeebeckGrowsInSize(p35(), 480));
}

TEST(ThermoelectricsP35_HandbookValues, FiguresOfMeritArePlausible) {
  EXPECT_EQ(12, ThermoelectricsTest::expectPlausibleFigureOfMerit(ThermoelectricsTest::classRun(35, 6), 1.5));
}
