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
#include "data/FunctionsForDataInput.h"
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

// The load times of the isochronous curves and, at 23 and 125 C, the
// strain below which each is interpolated from zero.
const struct {
  double hours, m23, m125;
} TIMES[] = {{1, 0.00041, 0.001658},   {3, 0.00045, 0.00174},    {10, 0.00049, 0.00185},
             {30, 0.00054, 0.001947},  {100, 0.00059, 0.00206},  {300, 0.000636, 0.00217},
             {1000, 0.00069, 0.00229}, {3000, 0.00075, 0.00242}, {10000, 0.00083, 0.00257}};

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
  DataTest::forEachDataSet(run().byId(R555), [&](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr()))
        << p << "|" << q << "|" << r;
  });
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
  const BlockOfData& d = run().at(R555, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_EQ(7e4, d.getTemperature(0));
  EXPECT_EQ(1e7, d.getTemperature(1));
  EXPECT_EQ(-1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_GT(run().value(R555, P::FATIGUE_S_N_CURVE, 0, 0, 7e4), run().value(R555, P::FATIGUE_S_N_CURVE, 0, 0, 1e7));
}

// The isochronous curves: nine load times at the same orientations of the
// 23 and 125 C phases, labelled by the time, thousands separated from 1000
// h on, the time their extra value and their note naming the strain below
// which they are interpolated (at 125 C their inner breakpoint); at 0.1 %
// strain each gives the 0.1 % creep strength of its temperature at its
// time.
TEST(PETsP06_Rynite555, IsochronousCurvesByLoadTime) {
  const double celsius[] = {23, 125};
  for (int q = 0; q < 2; ++q) {
    EXPECT_EQ("tested at $$" + std::to_string((int)celsius[q]) + "C$$, " +
                  str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL),
              run().phaseLabel(R555, IC, q));
    EXPECT_EQ(nullptr, run().find(R555, IC, q, 9));
    for (int o = 0; o < 9; ++o) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const BlockOfData& d = run().at(R555, IC, q, o);
      const double hours = TIMES[o].hours, m = q == 0 ? TIMES[o].m23 : TIMES[o].m125;
      const std::string shown =
          hours < 1000 ? std::to_string((int)hours) : str(FunctionsForDataInput::getValueAsStringWithCommas(hours));
      EXPECT_EQ(shown + " h", run().orientationLabel(R555, IC, q, o));
      EXPECT_EQ(hours, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(TempConversion::convertCtoK(celsius[q]), d.getRefTemperatureK());
      const std::string note = str(d.note),
                        tail = str(FunctionsForDataInput::getTotalStrain_IC_Note_no_LMP(m, FXString(shown.c_str())));
      EXPECT_EQ(note.size() - tail.size(), note.rfind(tail));
      EXPECT_EQ(q == 0 ? 1 : 2, d.getNumOfEqu());
      if (q == 1) {
        EXPECT_EQ(m, d.getTemperature(1));
      }
      EXPECT_NEAR(0.0, run().value(R555, IC, q, o, 0), 1e-9);
      const int strength = q == 0 ? 1 : 0;
      const double s = run().value(R555, CS, 0, strength, hours);
      EXPECT_NEAR(s, run().value(R555, IC, q, o, 0.001), 0.01 * s);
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
