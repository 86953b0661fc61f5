// Rynite 935 (zDefinePETsP07): the record and counts, its resistivities
// and versions, the expansion by flow direction and the density from it,
// the moduli from E and Poisson's ratio, the stress-strain curves at 5
// mm/min, the flexural fatigue, its creep in flexure (the isochronous
// curves at 23 and 125 C by load time and the creep strength by total
// strain) and the dielectric curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "data/PETsTestSupport.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace PETsTest;

constexpr long R935 = 2205;
const int IC = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH;

const PETs& run() { return classRun(7, 1); }

const Record RECORDS[] = {{R935, "Rynite 935", 0, 525.15, 35, 57, 7}};

const double CELSIUS[] = {-40, 23, 50, 75, 90, 150};

// The strain below which each isochronous curve is interpolated from
// zero, by load time, at 23 and 125 C.
const double M23[] = {4.3e-4, 4.7e-4, 5.1e-4, 5.5e-4, 6e-4, 6.5e-4, 7e-4, 7.6e-4, 8.2e-4};
const double M125[] = {0.0037, 0.0039, 0.0042, 0.0044, 0.00476, 0.005, 0.0054, 0.0057, 0.00614};

// The creep strength's total strains (%), by phase, and the hours from
// which each is given at 125 C.
const double STRAINS[] = {0.1, 0.2, 0.3, 0.4, 0.6, 0.8, 1, 1.5, 2, 2.5, 3};
const double FROM_HOURS[] = {1, 1, 1, 1, 1, 1, 3, 30, 300, 1000, 3000};

// One grade, its 64 sets over 22 properties; the resistivity stored alike
// as conductivity, the surface resistivity at version "992" and every other
// set at the default; the other names say "mica glass", the composition
// "mica/glass".
TEST(PETsP07_Rynite935, OneGradeAndItsElectricalValues) {
  expectRecords(run(), RECORDS);
  int properties = 0;
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) properties += run().byId(R935).getProperty(p) ? 1 : 0;
  EXPECT_EQ(22, properties);
  EXPECT_NE(std::string::npos, str(run().byId(R935).getOtherNames()).find("mica glass"));
  EXPECT_NE(std::string::npos, str(run().byId(R935).getComposition()).find("mica/glass"));
  PolymerGradesTest::expectResistivityPairOf(run(), R935, 1e13, -1);
  expectSurfaceResistivityVersionOnly(run(), R935);
}

// The expansion, the density from it (1.58 g/cm3 at 293 K) and the moduli
// from E and Poisson's ratio, whose note is empty; six stress-strain
// curves, those below 90 C from the modulus to the strength curve; the
// flexural fatigue falling from 8000 to 4e6 cycles.
TEST(PETsP07_Rynite935, ExpansionModuliStressStrainAndFatigue) {
  expectRyniteExpansion(run(), R935, 433.16);
  expectRyniteDensity(run(), R935, "NC010", 1.58, 433.16);
  expectModuliFromEAndV(run(), R935);
  EXPECT_EQ("", str(run().at(R935, P::POISSONS_RATIO, 0).note));
  expectStressStrainAt5MmMin(run(), R935, CELSIUS);
  for (int o = 0; o < 4; ++o) expectStressStrainMeetsCurves(run(), R935, o);
  expectFlexuralFatigue(run(), R935, 8000, 4e6);
}

// The isochronous curves by load time, at 125 C of two segments from
// 100 h on; at each total strain of the creep strength that is given by
// then and lies on the curve, each gives that strength within 6 %.
TEST(PETsP07_Rynite935, IsochronousCurvesByLoadTime) {
  expectIsochronousByLoadTime(run(), R935, 0, 23, M23, 9);
  expectIsochronousByLoadTime(run(), R935, 1, 125, M125, 4);
  for (int q = 0; q < 2; ++q) {
    for (int o = 0; o < 9; ++o) {
      const BlockOfData& d = run().at(R935, IC, q, o);
      const double end = d.getTemperature(d.getNumOfEqu());
      for (int k = 0; k < (q == 0 ? 4 : 11); ++k) {
        if (STRAINS[k] / 100 > end || (q == 1 && LOAD_HOURS[o] < FROM_HOURS[k])) continue;
        const double s = run().value(R935, CS, k, q == 0 ? 1 : 0, LOAD_HOURS[o]);
        EXPECT_NEAR(s, run().value(R935, IC, q, o, STRAINS[k] / 100), 0.06 * s)
            << q << "|" << o << " at " << STRAINS[k] << " %";
      }
    }
  }
}

// The creep strength: eleven phases of total strain, 0.1 to 3 %, tested at
// 125 C from 1 h (1 % from 3 h, 1.5 % from 30 h, 2 % from 300 h, 2.5 % from
// 1000 h and 3 % from 3000 h) to 10000 h, and the four lowest also at 23
// C; each strain's strength is above the one below it.
TEST(PETsP07_Rynite935, CreepStrengthByTotalStrain) {
  for (int q = 0; q < 11; ++q) {
    SCOPED_TRACE(q);
    const BlockOfData& d = run().at(R935, CS, q, 0);
    EXPECT_NEAR(STRAINS[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 1e-12);
    EXPECT_EQ(FROM_HOURS[q], d.getTemperature(0));
    EXPECT_EQ(10000.0, d.getTemperature(1));
    EXPECT_EQ(TempConversion::convertCtoK(125), d.getRefTemperatureK());
    EXPECT_EQ(q < 4, run().find(R935, CS, q, 1) != nullptr);
    if (q < 4) {
      EXPECT_EQ(TempConversion::convertCtoK(23), run().at(R935, CS, q, 1).getRefTemperatureK());
    }
    if (q > 0) {
      EXPECT_GT(run().value(R935, CS, q, 0, 10000), run().value(R935, CS, q - 1, 0, 10000));
    }
  }
  for (int q = 1; q < 4; ++q) {
    EXPECT_GT(run().value(R935, CS, q, 1, 1000), run().value(R935, CS, q - 1, 1, 1000)) << q;
  }
}

// Dry as molded at 1 kHz and 1 MHz: permittivity 4.4 and 3.7, dissipation
// factor, e to a line in ln f, 0.014 and 0.025.
TEST(PETsP07_Rynite935, DielectricCurves) {
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  EXPECT_NEAR(5.1 - 0.101335379 * std::log(1e3), run().value(R935, DK, 0, 0, 1e3), 1e-9);
  EXPECT_NEAR(4.4, run().value(R935, DK, 0, 0, 1e3), 0.01);
  EXPECT_NEAR(3.7, run().value(R935, DK, 0, 0, 1e6), 0.01);
  EXPECT_NEAR(0.014, run().value(R935, DF, 0, 0, 1e3), 1e-5);
  EXPECT_NEAR(0.025, run().value(R935, DF, 0, 0, 1e6), 1e-5);
  EXPECT_EQ("DAM", run().phaseLabel(R935, DF, 0));
}

}  // namespace
