// Rynite 555 (zDefinePETsP06): the record and counts, its thermal curves
// (conductivity, specific heat through the melt and the diffusivity from
// them), the expansion by flow direction and the density from it, the
// moduli from E and Poisson's ratio, the stress-strain curves at 5 mm/min,
// the flexural fatigue, and its creep in flexure: the isochronous curves at
// 23 and 125 C by load time, the creep strength by total strain and the
// Larson-Miller master curve.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "data/PETsTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace PETsTest;

constexpr long R555 = 2204;
const int IC = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH;

const PETs& run() { return classRun(6, 1); }

const Record RECORDS[] = {{R555, "Rynite 555", 0, 523.15, 55, 52, 3}};

const double CELSIUS[] = {-40, 23, 50, 75, 90, 150};

// The strain below which each isochronous curve is interpolated from
// zero, by load time, at 23 and 125 C.
const double M23[] = {0.00041, 0.00045, 0.00049, 0.00054, 0.00059, 0.000636, 0.00069, 0.00075, 0.00083};
const double M125[] = {0.001658, 0.00174, 0.00185, 0.001947, 0.00206, 0.00217, 0.00229, 0.00242, 0.00257};

// One grade, no electrical data and its thermal conductivity a curve of the
// resin; its specific heat and density at the solid's orientation named
// by the resin, its diffusivity at the solid's phase level.
TEST(PETsP06_Rynite555, OneGradeWithThermalCurvesAndNoElectricalData) {
  expectRecords(run(), RECORDS);
  for (int p : {P::SURFACE_ELECTRICAL_RESISTIVITY, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
    EXPECT_EQ(nullptr, run().find(R555, p, 0)) << p;
  }
  for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
    EXPECT_EQ(nullptr, run().find(R555, p, 0, 0)) << p;
  }
  EXPECT_EQ("NC010", run().phaseLabel(R555, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_EQ(553.16, run().at(R555, P::THERMAL_CONDUCTIVITY, 0).getTemperature(1));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(R555, P::SPECIFIC_HEAT, 0));
  EXPECT_EQ("NC010", run().orientationLabel(R555, P::SPECIFIC_HEAT, 0, 0));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(R555, P::THERMAL_DIFFUSIVITY, 0));
  expectSurfaceResistivityVersionOnly(run(), R555);
}

// The expansion, the density from it (1.80 g/cm3 at 293 K) and the moduli;
// the diffusivity is k / (4.184 cp density) of its conductivity, specific
// heat and density curves from 293 to 433.16 K.
TEST(PETsP06_Rynite555, ExpansionDensityModuliAndDiffusivity) {
  expectRyniteExpansion(run(), R555, 433.16);
  expectRyniteDensity(run(), R555, "NC010", 1.80, 433.16);
  expectModuliFromEAndV(run(), R555);
  EXPECT_EQ(433.16, run().at(R555, P::THERMAL_DIFFUSIVITY, 0).getTemperature(1));
  for (double T : {293.0, 330.0, 380.0, 420.0}) {
    const double a = run().value(R555, P::THERMAL_CONDUCTIVITY, 0, -1, T) /
                     (4.184 * run().value(R555, P::SPECIFIC_HEAT, 0, 0, T) * run().value(R555, P::DENSITY, 0, 0, T));
    EXPECT_NEAR(a, run().value(R555, P::THERMAL_DIFFUSIVITY, 0, -1, T), 0.005 * a) << T;
  }
}

// Six stress-strain curves at 5 mm/min, -40 to 150 C, those below 90 C
// from the modulus to the strength curve; the fully reversed flexural
// fatigue falls from 7e4 to 1e7 cycles.
TEST(PETsP06_Rynite555, StressStrainAndFatigue) {
  expectStressStrainAt5MmMin(run(), R555, CELSIUS);
  for (int o = 0; o < 4; ++o) expectStressStrainMeetsCurves(run(), R555, o);
  expectFlexuralFatigue(run(), R555, 7e4, 1e7);
}

// The isochronous curves: nine load times at the same orientations of the
// 23 and 125 C phases, those at 125 C of two segments; at 0.1 % strain
// each gives the 0.1 % creep strength of its temperature at its time.
TEST(PETsP06_Rynite555, IsochronousCurvesByLoadTime) {
  expectIsochronousByLoadTime(run(), R555, 0, 23, M23, 9);
  expectIsochronousByLoadTime(run(), R555, 1, 125, M125, 0);
  for (int q = 0; q < 2; ++q) {
    for (int o = 0; o < 9; ++o) {
      const double s = run().value(R555, CS, 0, q == 0 ? 1 : 0, LOAD_HOURS[o]);
      EXPECT_NEAR(s, run().value(R555, IC, q, o, 0.001), 0.01 * s) << q << "|" << o;
    }
  }
  EXPECT_EQ("1,000 h", run().orientationLabel(R555, IC, 0, 6));
}

// The creep strength: seven phases of total strain, 0.1 to 0.7 %, each
// tested at 125 C (orientation 0), from 1 h but 0.6 % from 30 h and 0.7 %
// from 1000 h, to 10000 h; the 0.1 % phase also at 23 C and its master
// curve, LMP = T (22.5 + log10 t) / 1000 from 6.66 to 10.56, fitted to the
// tests from 296 to 399 K within 10 %: it gives 14.75 MPa at 6.66 and
// 2.06 MPa at 10.56, and the tested curves within 10 %.
TEST(PETsP06_Rynite555, CreepStrengthAndMasterCurve) {
  for (int q = 0; q < 7; ++q) {
    SCOPED_TRACE(q);
    const BlockOfData& d = run().at(R555, CS, q, 0);
    EXPECT_NEAR(0.1 * (q + 1), d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 1e-12);
    EXPECT_EQ(q == 5 ? 30.0 : q == 6 ? 1000.0 : 1.0, d.getTemperature(0));
    EXPECT_EQ(10000.0, d.getTemperature(1));
    EXPECT_EQ(TempConversion::convertCtoK(125), d.getRefTemperatureK());
    EXPECT_EQ(nullptr, run().find(R555, CS, q, q == 0 ? 3 : 1));
    if (q > 0) {
      EXPECT_GT(run().value(R555, CS, q, 0, 1000), run().value(R555, CS, q - 1, 0, 1000));
    }
  }
  const BlockOfData& master = run().at(R555, CS, 0, 2);
  EXPECT_EQ(str(ConstantsForCreepFatigueData::MASTER_CURVE_TITLE), run().orientationLabel(R555, CS, 0, 2));
  EXPECT_EQ(str(ConstantsForCreepFatigueData::LARSON_MILLER_CREEP_STRENGTH_REFERENCE), str(master.getReference()));
  EXPECT_EQ(6, (int)master.getEquationType());
  EXPECT_EQ(0.0, master.getRefTemperatureK());
  EXPECT_EQ(0.1, master.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(22.5, master.getLMP_Constant());
  EXPECT_EQ(296, master.getLMP_MinT());
  EXPECT_EQ(399, master.getLMP_MaxT());
  EXPECT_EQ(10, master.getLMP_info().getPercentSpread());
  EXPECT_NEAR(14.75, run().value(R555, CS, 0, 2, 6.66), 0.01);
  EXPECT_NEAR(2.06, run().value(R555, CS, 0, 2, 10.56), 0.01);
  for (int o : {0, 1}) {
    const BlockOfData& d = run().at(R555, CS, 0, o);
    for (double t : {1.0, 100.0, 10000.0}) {
      const double lmp = d.getRefTemperatureK() * (22.5 + std::log10(t)) / 1000, s = run().value(R555, CS, 0, o, t);
      EXPECT_NEAR(s, run().value(R555, CS, 0, 2, lmp), 0.1 * s) << o << " at " << t;
    }
  }
}

}  // namespace
