// Rynite 530 and Rynite 545 (zDefinePETsP05): the records and counts, the
// resistivities and versions, the expansion by flow direction and the
// density from it, the moduli from E and Poisson's ratio, 530's specific
// heat through the melt and its diffusivity from it, the stress-strain
// curves at 5 mm/min from -40 to 150 C, the flexural fatigue and the
// dielectric curves.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "data/PETsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace PETsTest;

constexpr long R530 = 2202, R545 = 2203;

const PETs& run() { return classRun(5, 2); }

// clang-format off
const Record RECORDS[] = {
    {R530, "Rynite 530", 0, 527.15, 30, 25, 8},
    {R545, "Rynite 545", 0, 527.15, 45, 23, 7},
};
// clang-format on

const double CELSIUS[] = {-40, 23, 50, 75, 90, 150};

// Two grades, no separator; 545 has no specific heat, diffusivity or
// dissipation factor.  Both store their volume resistivity alike as
// conductivity, their surface resistivity at version "992" and every other
// set at the default.
TEST(PETsP05_Rynite530And545, TwoGradesWithoutASeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(nullptr, run().find(R545, P::SPECIFIC_HEAT, 0));
  EXPECT_EQ(nullptr, run().find(R545, P::THERMAL_DIFFUSIVITY, 0));
  EXPECT_EQ(nullptr, run().find(R545, P::DISSIPATION_FACTOR, 0, 0));
  for (long uid : {R530, R545}) {
    PolymerGradesTest::expectResistivityPairOf(run(), uid, 1e13, -1);
    EXPECT_EQ(1e14, run().value(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
    expectSurfaceResistivityVersionOnly(run(), uid);
  }
}

// The expansion by flow direction, its weighted average and the density
// from it (1.56 and 1.69 g/cm3 at 293 K); the moduli from E and Poisson's
// ratio.
TEST(PETsP05_Rynite530And545, ExpansionDensityAndModuli) {
  const struct {
    long uid;
    double rho;
  } grades[] = {{R530, 1.56}, {R545, 1.69}};
  for (const auto& g : grades) {
    expectRyniteExpansion(run(), g.uid, 433.16);
    expectRyniteDensity(run(), g.uid, "NC010", g.rho, 433.16);
    expectModuliFromEAndV(run(), g.uid);
  }
  // 45 % glass expands less than 30 % in the flow and across it.
  for (int o : {0, 1, 2}) {
    EXPECT_LT(run().value(R545, P::MTE, 0, o, 293), run().value(R530, P::MTE, 0, o, 293)) << o;
  }
}

// Rynite 530's specific heat, from 293 to 553.16 K, meets at its
// breakpoints and peaks at about 0.696 cal/g-K near 472.4 K, in its third
// segment, where the melt freezes; its diffusivity is its conductivity over
// 4.184 times the specific heat and the density at room temperature.
TEST(PETsP05_Rynite530And545, Rynite530SpecificHeatAndDiffusivity) {
  const BlockOfData& cp = run().at(R530, P::SPECIFIC_HEAT, 0);
  EXPECT_EQ(293.0, cp.getTemperature(0));
  EXPECT_EQ(553.16, cp.getTemperature(4));
  EXPECT_EQ(0.0, cp.getRefTemperatureK());
  EXPECT_EQ("NC010", run().phaseLabel(R530, P::SPECIFIC_HEAT, 0));
  const double at[][2] = {{393, 0.3046}, {463, 0.4513}, {483, 0.3867}};
  for (const auto& a : at) {
    EXPECT_NEAR(a[1], run().value(R530, P::SPECIFIC_HEAT, 0, -1, a[0]), 1e-3) << a[0];
  }
  double peak = 0, where = 0;
  for (double T = 463; T <= 483; T += 0.05) {
    const double c = run().value(R530, P::SPECIFIC_HEAT, 0, -1, T);
    if (c > peak) peak = c, where = T;
  }
  EXPECT_NEAR(0.696, peak, 2e-3);
  EXPECT_NEAR(472.4, where, 0.5);
  const double k = run().value(R530, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15),
               c = run().value(R530, P::SPECIFIC_HEAT, 0, -1, 293.15),
               rho = run().value(R530, P::DENSITY, 0, 0, 293.15);
  EXPECT_NEAR(k / (4.184 * c * rho), run().value(R530, P::THERMAL_DIFFUSIVITY, 0, -1, 293.15), 0.01 * 0.0022252);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY),
            str(run().at(R530, P::THERMAL_DIFFUSIVITY, 0).note));
}

// Six stress-strain curves per grade at 5 mm/min, -40 to 150 C, the two
// hottest of two segments; those below 90 C leave the origin with the
// modulus curve's slope and end at its tensile strength.
TEST(PETsP05_Rynite530And545, StressStrainCurvesFromMinus40To150C) {
  for (long uid : {R530, R545}) {
    expectStressStrainAt5MmMin(run(), uid, CELSIUS);
    for (int o = 0; o < 6; ++o) {
      EXPECT_EQ(o < 4 ? 1 : 2, run().at(uid, P::ENG_STRESS_ENG_STRAIN, 0, o).getNumOfEqu()) << uid << "|" << o;
      if (o < 4) {
        expectStressStrainMeetsCurves(run(), uid, o);
      }
    }
  }
}

// The flexural fatigue falls over its cycles, 530 from 5e4 to 1e6, 545
// from 6e4 to 1e7; dry as molded at 1 kHz and 1 MHz 530's permittivity
// reads 4.1 and 3.9 and its dissipation factor, e to a line in ln f, 0.008
// and 0.017; 545's permittivity 4.4 and 3.9.
TEST(PETsP05_Rynite530And545, FatigueAndDielectricCurves) {
  const double cycles[][2] = {{5e4, 1e6}, {6e4, 1e7}};
  for (long uid : {R530, R545}) {
    SCOPED_TRACE(uid);
    expectFlexuralFatigue(run(), uid, cycles[uid - R530][0], cycles[uid - R530][1]);
    EXPECT_EQ("DAM", run().phaseLabel(uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0));
  }
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  EXPECT_NEAR(4.1, run().value(R530, DK, 0, 0, 1e3), 1e-3);
  EXPECT_NEAR(3.9, run().value(R530, DK, 0, 0, 1e6), 1e-3);
  EXPECT_NEAR(0.008, run().value(R530, DF, 0, 0, 1e3), 1e-4);
  EXPECT_NEAR(0.017, run().value(R530, DF, 0, 0, 1e6), 1e-4);
  EXPECT_NEAR(4.4, run().value(R545, DK, 0, 0, 1e3), 1e-3);
  EXPECT_NEAR(3.9, run().value(R545, DK, 0, 0, 1e6), 1e-3);
  EXPECT_EQ(str(run().at(R530, DK, 0, 0).note), str(run().at(R530, DF, 0, 0).note));
  EXPECT_EQ(str(run().at(R530, DK, 0, 0).note), str(run().at(R545, DK, 0, 0).note));
}

}  // namespace
