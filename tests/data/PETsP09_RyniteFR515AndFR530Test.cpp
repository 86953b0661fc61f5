// Rynite FR515 and Rynite FR530 (zDefinePETsP09): the records and counts,
// the flame retardant notes, the resistivities and versions, the expansion
// by flow direction and the density from it, the moduli from E and
// Poisson's ratio, the thermal curves, the stress-strain curves at 5
// mm/min, FR515's flexural fatigue and the dielectric lines.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/PETsTestSupport.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace PETsTest;

constexpr long FR515 = 2209, FR530 = 2210;

const PETs& run() { return classRun(9, 2); }

// clang-format off
const Record RECORDS[] = {
    {FR515, "Rynite FR515", 0, 527.15, 15, 27, 6},
    {FR530, "Rynite FR530", 0, 527.15, 30, 26, 6},
};
// clang-format on

const double CELSIUS[] = {-40, 23, 50, 75, 90, 150};

// Two grades, no separator; each note is its UL 94 rating without an RTIe
// and its breakdown strength; FR530's composition names the polymer
// shortly; the resistivities stored alike as conductivity, the surface
// resistivity at version "992" and every other set at the default.
TEST(PETsP09_RyniteFR515AndFR530, TwoFlameRetardantGrades) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(str(run().byId(FR515).getOtherNames()), str(run().byId(FR515).getComposition()));
  EXPECT_NE(str(run().byId(FR530).getOtherNames()), str(run().byId(FR530).getComposition()));
  const char* ratings[][2] = {{"V-0", "0.86-3"}, {"V-0", "0.35-3"}};
  for (long uid : {FR515, FR530}) {
    SCOPED_TRACE(uid);
    const std::string note = str(run().byId(uid).getMaterialNote());
    const char* const* r = ratings[uid - FR515];
    EXPECT_EQ(0u, note.find(str(UserLabels::getULFlammability(r[0], r[1])) + ", breakdown strength (step-by-step"));
    EXPECT_EQ(std::string::npos, note.find("RTIe"));
    PolymerGradesTest::expectResistivityPairOf(run(), uid, 1e13, -1);
    EXPECT_EQ("NC010", run().phaseLabel(uid, P::ELECTRICAL_RESISTIVITY, 0));
    expectSurfaceResistivityVersionOnly(run(), uid);
  }
  EXPECT_EQ(1e13, run().value(FR515, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_EQ(1e14, run().value(FR530, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
}

// The flow directions' expansion ends at 433 K, the weighted average's at
// 433.16 K, the density at 433 K; the moduli follow from E and Poisson's
// ratio, for FR530 its modulus curve's 11.18789 GPa at 293 K.
TEST(PETsP09_RyniteFR515AndFR530, ExpansionDensityAndModuli) {
  const struct {
    long uid;
    double rho;
  } grades[] = {{FR515, 1.53}, {FR530, 1.67}};
  for (const auto& g : grades) {
    expectRyniteExpansion(run(), g.uid, 433, 433.16);
    expectRyniteDensity(run(), g.uid, "NC010", g.rho, 433);
    expectModuliFromEAndV(run(), g.uid);
  }
  EXPECT_NEAR(11.18789, run().value(FR530, P::ELASTIC_MODULUS, 0, -1, 293), 1e-4);
  EXPECT_NEAR(11.18789 / 2.8, run().value(FR530, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-6);
  EXPECT_NEAR(11.18789 / 0.6, run().value(FR530, P::BULK_MODULUS, 0, -1, 293.15), 1e-5);
  EXPECT_NEAR(6.9 / 2.82, run().value(FR515, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-4);
  EXPECT_EQ("", str(run().at(FR515, P::POISSONS_RATIO, 0).note));
  EXPECT_EQ("NC010", str(run().at(FR530, P::POISSONS_RATIO, 0).note));
  EXPECT_EQ(424.0, run().at(FR530, P::ELASTIC_MODULUS, 0).getTemperature(1));
  EXPECT_EQ(424.0, run().at(FR530, P::ULTIMATE_TENSILE_STRENGTH, 0).getTemperature(1));
}

// Both grades share one specific heat, its notes differing only in the
// temperature index; each diffusivity is k / (4.184 cp density) of its
// conductivity, specific heat and density.
TEST(PETsP09_RyniteFR515AndFR530, ThermalCurves) {
  const BlockOfData &a = run().at(FR515, P::SPECIFIC_HEAT, 0, 0), &b = run().at(FR530, P::SPECIFIC_HEAT, 0, 0);
  ASSERT_EQ(4, a.getNumOfEqu());
  ASSERT_EQ(4, b.getNumOfEqu());
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(str(a.getEquation(k)), str(b.getEquation(k))) << k;
    EXPECT_EQ(a.getTemperature(k + 1), b.getTemperature(k + 1)) << k;
  }
  std::string n140 = str(a.note), n150 = str(b.note);
  n140.replace(n140.find("$$140C$$"), 8, "$$150C$$");
  EXPECT_EQ(n150, n140);
  for (long uid : {FR515, FR530}) {
    for (double T : {293.0, 350.0, 430.0}) {
      const double d = run().value(uid, P::THERMAL_CONDUCTIVITY, 0, 0, T) /
                       (4.184 * run().value(uid, P::SPECIFIC_HEAT, 0, 0, T) * run().value(uid, P::DENSITY, 0, 0, T));
      EXPECT_NEAR(d, run().value(uid, P::THERMAL_DIFFUSIVITY, 0, 0, T), 0.005 * d) << uid << " at " << T;
    }
  }
}

// Six stress-strain curves per grade, those below 90 C from the modulus
// to the strength curve; FR515's fatigue falls from 2e4 to 4e6 cycles;
// its dissipation factor is e to a line in ln f, FR530's a line in ln f.
TEST(PETsP09_RyniteFR515AndFR530, StressStrainFatigueAndDielectricLines) {
  for (long uid : {FR515, FR530}) {
    expectStressStrainAt5MmMin(run(), uid, CELSIUS);
    for (int o = 0; o < 4; ++o) expectStressStrainMeetsCurves(run(), uid, o);
  }
  expectFlexuralFatigue(run(), FR515, 2e4, 4e6);
  EXPECT_EQ(nullptr, run().find(FR530, P::FATIGUE_S_N_CURVE, 0, 0));
  EXPECT_EQ(3, (int)run().at(FR515, P::DISSIPATION_FACTOR, 0, 0).getEquationType());
  EXPECT_EQ(7, (int)run().at(FR530, P::DISSIPATION_FACTOR, 0, 0).getEquationType());
  EXPECT_EQ("DAM", run().phaseLabel(FR515, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0));
  EXPECT_EQ("ASTM D150", run().phaseLabel(FR530, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0));
}

}  // namespace
