// Rynite FR530L, Rynite FR543 and Rynite FR943 (zDefinePETsP10): the
// records and counts, the resistivities and versions, the expansion by
// flow direction and the density from it (FR530L's given alike with
// FR530's), FR530L's room-temperature values, the 43 % grades' moduli from
// E and Poisson's ratio, the stress-strain curves at 5 mm/min, the flexural
// fatigue and the dielectric curves.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/PETsTestSupport.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace PETsTest;

constexpr long FR530 = 2210, FR530L = 2211, FR543 = 2212, FR943 = 2213;

const PETs& run() { return classRun(10, 3); }

// clang-format off
const Record RECORDS[] = {
    {FR530L, "Rynite FR530L", 0, 523.15, 30, 20, 5},
    {FR543,  "Rynite FR543",  0, 527.15, 43, 24, 6},
    {FR943,  "Rynite FR943",  0, 523.15, 43, 24, 6},
};
// clang-format on

const double CELSIUS[] = {-40, 23, 50, 75, 90, 150};

// Three grades, no separator; each stores its 1e13 ohm-m alike as
// conductivity, FR530L of the solid, the 43 % grades of the resin; the
// surface resistivities at version "992" and every other set at the
// default; FR543 and FR943 share their names and composition.
TEST(PETsP10_RyniteFR530LToFR943, ThreeGradesAndTheirResistivities) {
  expectRecords(run(), RECORDS);
  for (long uid : {FR530L, FR543, FR943}) {
    PolymerGradesTest::expectResistivityPairOf(run(), uid, 1e13, -1);
    EXPECT_EQ(uid == FR530L ? str(PhaseOrientationNames::SOLID_PHASE) : "NC010",
              run().phaseLabel(uid, P::ELECTRICAL_RESISTIVITY, 0));
    EXPECT_EQ(uid == FR530L ? 1e14 : 1e13, run().value(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
    expectSurfaceResistivityVersionOnly(run(), uid);
  }
  EXPECT_EQ(str(run().byId(FR543).getOtherNames()), str(run().byId(FR943).getComposition()));
  EXPECT_EQ(str(UserLabels::getULFlammability("V-0", "0.35")) +
                ", Vicat softening temperature = $$218C$$, breakdown strength = DS(33 kV/mm)DS",
            str(run().byId(FR530L).getMaterialNote()));
}

// FR530L: a room-temperature modulus to ISO 527, a thermal conductivity and
// a flexural modulus curve, and no tensile, elongation or flexural strength
// curves and no Poisson's ratio; its expansion, density and stress-strain
// curves are FR530's texts.
TEST(PETsP10_RyniteFR530LToFR943, FR530LGivenAlikeWithFR530) {
  EXPECT_EQ("ISO 527", run().phaseLabel(FR530L, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ(12.0, run().value(FR530L, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(0.0025, run().value(FR530L, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15));
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::FLEXURAL_STRENGTH, P::POISSONS_RATIO, P::SHEAR_MODULUS}) {
    EXPECT_EQ(nullptr, run().find(FR530L, p, 0)) << p;
  }
  EXPECT_EQ(nullptr, run().find(FR530L, P::PERCENT_ELONGATION, 0, 0));
  const PETs& p09 = classRun(9, 2);
  const struct {
    int property, orientation;
  } alike[] = {{P::DL_L, 0},
               {P::DL_L, 1},
               {P::DL_L, 2},
               {P::MTE, 0},
               {P::MTE, 1},
               {P::MTE, 2},
               {P::CTE, 0},
               {P::CTE, 1},
               {P::CTE, 2},
               {P::DENSITY, 0},
               {P::ENG_STRESS_ENG_STRAIN, 0},
               {P::ENG_STRESS_ENG_STRAIN, 3},
               {P::ENG_STRESS_ENG_STRAIN, 5}};
  for (const auto& a : alike) {
    SCOPED_TRACE(testing::Message() << a.property << "|" << a.orientation);
    const BlockOfData &mine = run().at(FR530L, a.property, 0, a.orientation),
                      &theirs = p09.at(FR530, a.property, 0, a.orientation);
    ASSERT_EQ(theirs.getNumOfEqu(), mine.getNumOfEqu());
    for (int k = 0; k < mine.getNumOfEqu(); ++k) EXPECT_EQ(str(theirs.getEquation(k)), str(mine.getEquation(k)));
    EXPECT_EQ(str(theirs.note), str(mine.note));
  }
  EXPECT_NE(str(p09.at(FR530, P::ENG_STRESS_ENG_STRAIN, 0, 0).getReference()),
            str(run().at(FR530L, P::ENG_STRESS_ENG_STRAIN, 0, 0).getReference()));
}

// The expansion (the flow directions' to 433 K, the weighted average's to
// 433.16 K) and the density (1.67 and 1.79 g/cm3 at 293 K, to 433 K); the
// 43 % grades' moduli from their modulus curves at 293 K, 16.52857 and
// 12.08095 GPa.
TEST(PETsP10_RyniteFR530LToFR943, ExpansionDensityAndModuli) {
  const struct {
    long uid;
    double rho;
  } grades[] = {{FR530L, 1.67}, {FR543, 1.79}, {FR943, 1.79}};
  for (const auto& g : grades) {
    expectRyniteExpansion(run(), g.uid, 433, 433.16);
    expectRyniteDensity(run(), g.uid, "NC010", g.rho, 433);
  }
  const double E[][3] = {{FR543, 16.52857, 0.38}, {FR943, 12.08095, 0.35}};
  for (const auto& e : E) {
    const long uid = (long)e[0];
    expectModuliFromEAndV(run(), uid);
    EXPECT_NEAR(e[1], run().value(uid, P::ELASTIC_MODULUS, 0, -1, 293), 1e-4) << uid;
    EXPECT_NEAR(e[1] / (2 * (1 + e[2])), run().value(uid, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-6) << uid;
    EXPECT_NEAR(e[1] / (3 * (1 - 2 * e[2])), run().value(uid, P::BULK_MODULUS, 0, -1, 293.15), 1e-5) << uid;
  }
  // FR943's parallel mean coefficient is a cubic, its dL/L a quartic.
  EXPECT_EQ(0u, str(run().at(FR943, P::MTE, 0, 0).getEquation(0)).find("-1.46520147E-12x3"));
  EXPECT_EQ(0u, str(run().at(FR943, P::DL_L, 0, 0).getEquation(0)).find("-1.46520147E-12x4"));
}

// Six stress-strain curves per grade at 5 mm/min, those of the 43 % grades
// below 90 C from the modulus to the strength curve; the fatigue falling
// over its cycles; dry as molded, the permittivity 4.0 and 3.6 for FR530L
// and 4.1 throughout for the 43 % grades, the dissipation factor 0.007 and
// 0.010, 0.009 and 0.017, 0.010 and 0.015 at 1 kHz and 1 MHz.
TEST(PETsP10_RyniteFR530LToFR943, StressStrainFatigueAndDielectricCurves) {
  const double cycles[][2] = {{7e4, 2e6}, {4e4, 3e6}, {7000, 2e6}};
  const double dk[][2] = {{4.0, 3.6}, {4.1, 4.1}, {4.1, 4.1}},
               df[][2] = {{0.007, 0.010}, {0.009, 0.017}, {0.010, 0.015}};
  for (long uid : {FR530L, FR543, FR943}) {
    SCOPED_TRACE(uid);
    const int i = (int)(uid - FR530L);
    expectStressStrainAt5MmMin(run(), uid, CELSIUS);
    if (uid != FR530L) {
      for (int o = 0; o < 4; ++o) expectStressStrainMeetsCurves(run(), uid, o);
    }
    expectFlexuralFatigue(run(), uid, cycles[i][0], cycles[i][1]);
    const double f0 = 1e3, f1 = 1e6;
    EXPECT_NEAR(dk[i][0], run().value(uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, f0), 0.005);
    EXPECT_NEAR(dk[i][1], run().value(uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, f1), 0.005);
    EXPECT_NEAR(df[i][0], run().value(uid, P::DISSIPATION_FACTOR, 0, 0, f0), 5e-4);
    EXPECT_NEAR(df[i][1], run().value(uid, P::DISSIPATION_FACTOR, 0, 0, f1), 5e-4);
    EXPECT_EQ("DAM", run().phaseLabel(uid, P::DISSIPATION_FACTOR, 0));
  }
}

}  // namespace
