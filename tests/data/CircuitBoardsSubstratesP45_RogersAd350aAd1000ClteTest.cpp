// The Rogers PTFE laminates of zDefineCircuitBoardsSubstratesP51: the
// AD350A and AD1000 and, behind a separator, the CLTE: records and
// sources, values by test method and direction, resistivity pairs (the
// AD1000's under two conditionings), diffusivity and density from the
// sheets' values, expansion by board direction and the permittivity by
// laminate thickness (AD1000) and copper foil (CLTE).
#include <gtest/gtest.h>

#include <string>

#include "data/CircuitBoardsSubstratesP45_Support.h"

namespace {

using namespace cb45;

constexpr long AD350A = 10551, AD1000 = 10515, CLTE = 10511;

const Run& run() { return classRun(51, 4); }

const Record RECORDS[] = {
    {AD350A, "AD350A laminate", 0, true, 10, 12},
    {AD1000, "AD1000 laminate", 0, true, 20, 13},
    {-1, "", 0, false, 0, 0},
    {CLTE, "CLTE laminate", 0, true, 12, 12},
};

TEST(CircuitBoardsSubstratesP45_RogersAd350aAd1000Clte, AppendsTheLaminatesAroundASeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(22, expectSources(run(), AD350A, ReferencesCircuitBoardsSubstrates::ROGERS_DATA_SHEET));
  EXPECT_EQ(33, expectSources(run(), AD1000, ReferencesCircuitBoardsSubstrates::ROGERS_DATA_SHEET));
  EXPECT_EQ(24, expectSources(run(), CLTE, ReferencesCircuitBoardsSubstrates::ROGERS_DATA_SHEET));
}

// The AD350A and CLTE sheets: values by standard and direction, the
// resistivity pair at "C-96/35/90", diffusivity and density from the
// sheets' values, expansion triples from 223 and 218 K to 561 K.
TEST(CircuitBoardsSubstratesP45_RogersAd350aAd1000Clte, Ad350aAndClteSheets) {
  const AdSheet sheets[] = {{AD350A, 2.43, 0.757, 223, 9.5e13, 1.5e12, {14.2, 9}, {14.2, 6.7}, {1.835, 1.469}, {1.8e-5, 1.8e-5, 6.3e-5}},
                             {CLTE, 2.31, 0.6, 218, 1e12, 1.4e13, {92.4, 86.9}, {73.8, 71}, {8.122, 7.984}, {9.9e-6, 9.4e-6, 5.79e-5}}};
  for (const AdSheet& l : sheets) expectAdSheet(run(), l);
  EXPECT_NEAR(2.44693, run().value(AD350A, P::DENSITY, 0, -1, 223), 1e-5);
  EXPECT_NEAR(2.36676, run().value(AD350A, P::DENSITY, 0, -1, 561), 1e-5);
  EXPECT_NEAR(-4.41e-3, run().value(AD350A, P::DL_L, 0, 2, 223), 1e-12);
  EXPECT_NEAR(0.18092734225621415, run().value(AD350A, P::SPECIFIC_HEAT, 0, -1, 293.15), 1e-9);
  EXPECT_NEAR(0.14340344168260036, run().value(CLTE, P::SPECIFIC_HEAT, 0, -1, 293.15), 1e-9);
}

// The AD1000: surface resistivity under two conditionings (phases), the
// resistivity pair under both (orientations), each pass writing both;
// expansion from 20 C (extrapolated from 50 C) to 150 C with the density
// along it.
TEST(CircuitBoardsSubstratesP45_RogersAd350aAd1000Clte, Ad1000Values) {
  const char* const conditions[] = {"C-96/35/90", "E24/125"};
  const double surface[] = {1.8e15, 3.16e14};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(conditions[k]);
    const int SR = P::SURFACE_ELECTRICAL_RESISTIVITY;
    EXPECT_EQ(conditions[k], run().phaseLabel(AD1000, SR, k));
    EXPECT_EQ(surface[k], run().value(AD1000, SR, k, -1, 293.15));
    EXPECT_NE(std::string::npos, str(run().at(AD1000, SR, k).note).find("IPC650(2.5.17.1)IPC650"));
  }
  expectTwoConditionings(run(), AD1000, {1.4e13, 5.36e11});
  EXPECT_NEAR(1.8657e-12, run().value(AD1000, P::ELECTRICAL_CONDUCTIVITY, 0, 1, 293.15), 1e-16);
  expectMachineDirections(run(), AD1000, P::FLEXURAL_STRENGTH, 68, 52);
  expectMachineDirections(run(), AD1000, P::ULTIMATE_TENSILE_STRENGTH, 35, 30);
  EXPECT_EQ(1.38, run().value(AD1000, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(0.16, run().value(AD1000, P::POISSONS_RATIO, 0, -1, 293.15));
  EXPECT_EQ(0.0081, run().value(AD1000, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15));
  const double a[] = {8e-6, 1e-5, 2e-5};
  for (int o = 0; o < 3; ++o) expectExpansionTriple(run(), AD1000, o, boardDirection(o), 293, 423.16, a[o]);
  for (double t : {293.0, 358.0, 423.16})
    EXPECT_NEAR(1.0, run().value(AD1000, P::DENSITY, 0, -1, t) / densityAlongExpansion(run(), AD1000, 3.2, t), 5e-3) << t;
}

// The AD1000's permittivity by thickness: one quintic scaled by the
// nominal permittivities (phase 7, 0.125 inch, carries phase 4's curve, the
// sheet's own), and one dissipation factor for all thicknesses.  The
// CLTE's by copper foil in ln of the frequency, two segments meeting at
// 1.68 GHz.
TEST(CircuitBoardsSubstratesP45_RogersAd350aAd1000Clte, PermittivityCurves) {
  const double dk[] = {8.0, 9.1, 9.7, 10.0, 10.2, 10.35, 10.7, 10.2, 10.9};
  for (int q = 0; q < 9; ++q) {
    SCOPED_TRACE(q);
    const BlockOfData& d = run().at(AD1000, DK, q, 0);
    EXPECT_EQ("tested at $$23C$$", run().orientationLabel(AD1000, DK, q, 0));
    EXPECT_EQ(0u, str(d.note).find(run().phaseLabel(AD1000, DK, q) + ", free space and circular resonator cavity methods, "));
    EXPECT_EQ(1.3e9, d.getTemperature(0));
    EXPECT_EQ(1.4e10, d.getTemperature(1));
    for (double f : {1.3e9, 5e9, 1e10, 1.4e10})
      EXPECT_NEAR(run().value(AD1000, DK, 0, 0, f) * dk[q] / 8.0, run().value(AD1000, DK, q, 0, f), 1e-6 * dk[q]) << f;
  }
  EXPECT_EQ(nullptr, run().find(AD1000, DK, 9, 0));
  EXPECT_EQ(str(run().at(AD1000, DK, 4, 0).getEquation(0)), str(run().at(AD1000, DK, 7, 0).getEquation(0)));
  EXPECT_NEAR(10.1989, run().value(AD1000, DK, 7, 0, 1e10), 1e-4);
  EXPECT_EQ(run().phaseLabel(AD1000, DF, 0), str(run().at(AD1000, DF, 0, 0).note).substr(0, 15));
  const double clte[2][4] = {{3.169, 3.068, 3.036, 3.021}, {3.120, 3.023, 2.997, 2.986}};
  const double f[] = {1e8, 1.68e9, 1e10, 4e10};
  for (int q : {0, 1}) {
    SCOPED_TRACE(q);
    const BlockOfData& d = run().at(CLTE, DK, q, 0);
    EXPECT_EQ(7, d.getEquationType());
    ASSERT_EQ(2, d.getNumOfEqu());
    EXPECT_EQ(1.68e9, d.getTemperature(1));
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(clte[q][j], run().value(CLTE, DK, q, 0, f[j]), 1e-3) << f[j];
    EXPECT_NEAR(run().value(CLTE, DK, q, 0, 1.68e9 * (1 - 1e-12)), run().value(CLTE, DK, q, 0, 1.68e9 * (1 + 1e-12)), 3e-5);
    EXPECT_NE(std::string::npos, str(d.note).find("copper, "));
  }
}

}  // namespace
