// Alumel, Constantan, the Chromel grades, Incotherm TD and Pyros
// (zDefineThermocoupleAlloysP00): the ten records, the resistivity and
// conductivity twins, the joined citations, the emissivity samples' own
// compositions, Constantan's fatigue, Chromel R's wire, and the sheath
// alloy's expansion, stress rupture and Larson-Miller master curve.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/IntermetallicsTestSupport.h"
#include "data/ThermocoupleAlloysTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace ThermocoupleAlloysTest;
using P = DefinePropNames;

const Alloys& alloys() {
  static const Alloys run(0, 0, 30, 10);
  return run;
}

const long ALUMEL = 2826, CONSTANTAN = 816, CHROMEL = 2827, CHROMEL_502 = 2828, CHROMEL_C = 2829, CHROMEL_R = 16267,
           INCOTHERM = 2830, PYROS = 17028;

const BlockOfData& set(long uid, int property, int phase, int orientation = -1) {
  return alloys().at(uid, property, phase, orientation);
}

TEST(ThermocoupleAlloysP00_ThermocoupleAndSheathAlloys, AppendsEightAlloysAndTwoSeparators) {
  // clang-format off
  expectRecords(alloys(), {
      {ALUMEL, "Alumel", nullptr, {{0, "N02016"}}, "", 0, 0, 6, 1},
      {CONSTANTAN, "Constantan", "Cu Ni", {}, "", 0, 0, 8, 1},
      {CHROMEL, "Chromel", nullptr, {{0, "N06010"}, {1, "2.4870"}, {2, "NiCr10"}}, "", 0, 0, 6, 4},
      {CHROMEL_502, "Chromel 502", "Fe", {}, "", 0, 0, 1, 1},
      {CHROMEL_C, "Chromel C", nullptr, {}, "", 0, 0, 1, 1},
      {CHROMEL_R, "Chromel R", nullptr, {}, "", 0, 0, 1, 4},
      {-1, "-----", "Ni Fe"},
      {INCOTHERM, "Incotherm TD", nullptr, {}, "", 0, 0, 10, 2},
      {-1, "-----", "Ni Fe"},
      {PYROS, "Pyros", nullptr, {}, "", 0, 0, 3, 0},
  });
  // clang-format on
  for (long uid : {ALUMEL, CONSTANTAN, CHROMEL, PYROS}) {
    EXPECT_EQ("", str(alloys().byId(uid).getMaterialNote())) << uid;
  }
}

// Each resistivity is stored again as the conductivity, whose note says it
// is the reciprocal; Incotherm TD's base note is empty.
TEST(ThermocoupleAlloysP00_ThermocoupleAndSheathAlloys, ResistivityAndConductivityAreOne) {
  const struct {
    long uid;
    int orientation;
  } CASES[] = {{ALUMEL, -1}, {CONSTANTAN, 0}, {CHROMEL, 0}, {INCOTHERM, -1}};
  const std::string reciprocal = str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
  for (const auto& c : CASES) {
    const Material& m = alloys().byId(c.uid);
    IntermetallicsTest::expectPair(m, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, c.orientation, "");
    const std::string base = str(set(c.uid, P::ELECTRICAL_RESISTIVITY, 0, c.orientation).note);
    EXPECT_EQ(base.empty() ? reciprocal : base + ", " + reciprocal,
              str(set(c.uid, P::ELECTRICAL_CONDUCTIVITY, 0, c.orientation).note));
  }
  EXPECT_NEAR(1 / 1.16e-6, valueAt(set(INCOTHERM, P::ELECTRICAL_CONDUCTIVITY, 0), P::ELECTRICAL_CONDUCTIVITY, 293), 1);
}

// The 1992 study opens the joined citations of the three wires' thermal
// sets; the diffusivities cite the conductivity, specific heat and density.
TEST(ThermocoupleAlloysP00_ThermocoupleAndSheathAlloys, JoinedCitations) {
  const std::string study = str(set(CHROMEL, P::THERMAL_CONDUCTIVITY, 0, 0).getReference());
  const struct {
    long uid;
    int property, orientation, parts;
  } CASES[] = {{ALUMEL, P::THERMAL_CONDUCTIVITY, 0, 2},       {ALUMEL, P::SPECIFIC_HEAT, 0, 2},
               {CONSTANTAN, P::THERMAL_CONDUCTIVITY, 0, 3},   {CONSTANTAN, P::SPECIFIC_HEAT, -1, 2},
               {CONSTANTAN, P::ELECTRICAL_RESISTIVITY, 0, 2}, {CHROMEL, P::SPECIFIC_HEAT, -1, 2},
               {ALUMEL, P::ELECTRICAL_RESISTIVITY, -1, 1}};
  for (const auto& c : CASES) {
    const std::string ref = str(set(c.uid, c.property, 0, c.orientation).getReference());
    EXPECT_EQ(0u, ref.find(study)) << c.uid << " " << c.property;
    int parts = 1;
    for (size_t at = ref.find("|||"); at != std::string::npos; at = ref.find("|||", at + 3)) ++parts;
    EXPECT_EQ(c.parts, parts) << c.uid << " " << c.property;
  }
  // Constantan's resistivity cites the study and the 1969 report, the last
  // of its conductivity's three citations.
  const std::string k = str(set(CONSTANTAN, P::THERMAL_CONDUCTIVITY, 0, 0).getReference());
  EXPECT_EQ(study + "|||" + k.substr(k.rfind("|||") + 3),
            str(set(CONSTANTAN, P::ELECTRICAL_RESISTIVITY, 0, 0).getReference()));
  // Alumel's and Chromel's specific heats share the calorimetric study with
  // their emissivities.
  for (long uid : {ALUMEL, CHROMEL}) {
    const std::string cp = str(set(uid, P::SPECIFIC_HEAT, 0, uid == ALUMEL ? 0 : -1).getReference());
    EXPECT_EQ(str(set(uid, P::HEMI_TOTAL_EMISSIVITY, 0).getReference()), cp.substr(cp.rfind("|||") + 3)) << uid;
    EXPECT_NE(str(alloys().byId(uid).getComposition()), str(set(uid, P::HEMI_TOTAL_EMISSIVITY, 0).getComposition()));
    EXPECT_EQ("988", str(set(uid, P::HEMI_TOTAL_EMISSIVITY, 0).getAddEditHistoryVersionStr()));
  }
  for (long uid : {ALUMEL, CONSTANTAN}) {
    const BlockOfData& d = set(uid, P::THERMAL_DIFFUSIVITY, 0, 0);
    EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), str(d.getReference()));
  }
  EXPECT_EQ("948 988", str(set(ALUMEL, P::THERMAL_DIFFUSIVITY, 0, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("948 976", str(set(CONSTANTAN, P::THERMAL_CONDUCTIVITY, 0, 0).getAddEditHistoryVersionStr()));
}

// Constantan's rotating-cantilever fatigue of the annealed and the cold
// rolled condition, the stronger one above the other where both run.
TEST(ThermocoupleAlloysP00_ThermocoupleAndSheathAlloys, ConstantanFatigue) {
  const std::string kind =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_MAXIMUM_STRESS));
  const struct {
    int o;
    const char* condition;
    double uts, ys;
  } CASES[] = {{0, "annealed", 69.4, 25.4}, {1, "cold rolled", 103.3, 54.7}};
  for (const auto& c : CASES) {
    const BlockOfData& d = set(CONSTANTAN, P::FATIGUE_S_N_CURVE, 0, c.o);
    EXPECT_EQ(std::string("tested at $$20C$$, R = -1, ") + c.condition + ", " + kind,
              alloys().orientationLabel(CONSTANTAN, P::FATIGUE_S_N_CURVE, 0, c.o));
    EXPECT_EQ(std::string("rotating cantilever fatigue, ") + c.condition + ", " +
                  str(UserLabels::UTS_et_al_ksi_at_RT(c.uts, c.ys)) + ", " + kind,
              str(d.note));
    EXPECT_EQ(-1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(TempConversion::convertCtoK(20), d.getRefTemperatureK());
    EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr()));
    EXPECT_GT(valueAt(d, P::FATIGUE_S_N_CURVE, d.getTemperature(0)),
              valueAt(d, P::FATIGUE_S_N_CURVE, d.getTemperature(1)));
  }
  EXPECT_GT(valueAt(set(CONSTANTAN, P::FATIGUE_S_N_CURVE, 0, 1), P::FATIGUE_S_N_CURVE, 1e7),
            valueAt(set(CONSTANTAN, P::FATIGUE_S_N_CURVE, 0, 0), P::FATIGUE_S_N_CURVE, 1e7));
}

// Chromel's annealed wire: its strengths from ksi, on a phase of their own.
// Chromel R's fine wire: four values and a stress-strain curve, all tested
// at 0.000833/s; the curve starts near the stated yield strength.
TEST(ThermocoupleAlloysP00_ThermocoupleAndSheathAlloys, ChromelWires) {
  EXPECT_NEAR(655.025, valueAt(set(CHROMEL, P::ULTIMATE_TENSILE_STRENGTH, 0), P::ULTIMATE_TENSILE_STRENGTH, 293), 1e-6);
  EXPECT_NEAR(310.275, valueAt(set(CHROMEL, P::YIELD_STRENGTH, 0), P::YIELD_STRENGTH, 293), 1e-6);
  EXPECT_EQ("annealed", alloys().phaseLabel(CHROMEL, P::YIELD_STRENGTH, 0));
  EXPECT_EQ("solid", alloys().phaseLabel(CHROMEL, P::DENSITY, 0));
  for (int p : {P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
    const BlockOfData& d = set(CHROMEL_R, p, 0, 0);
    EXPECT_EQ(0.000833, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << p;
    EXPECT_EQ(alloys().phaseLabel(CHROMEL_R, p, 0) + ", " + alloys().orientationLabel(CHROMEL_R, p, 0, 0), str(d.note));
  }
  const BlockOfData& ss = set(CHROMEL_R, P::TRUE_STRESS_TRUE_STRAIN, 0, 0);
  EXPECT_EQ(0.000833, ss.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(0.0, ss.getTemperature(0));
  EXPECT_EQ(str(ss.note), alloys().phaseLabel(CHROMEL_R, P::TRUE_STRESS_TRUE_STRAIN, 0));
  EXPECT_NEAR(883, valueAt(ss, P::TRUE_STRESS_TRUE_STRAIN, 0), 25);
}

// The sheath alloy's expansion coefficient is the slope of its linear
// expansion and its density follows the expansion; its rupture lines lie on
// the master curve of C = 15 within its 5 % spread.
TEST(ThermocoupleAlloysP00_ThermocoupleAndSheathAlloys, SheathAlloyExpansionAndRupture) {
  const BlockOfData& dll = set(INCOTHERM, P::DL_L, 0);
  EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-6);
  const BlockOfData& rho = set(INCOTHERM, P::DENSITY, 0);
  for (double T : {400.0, 800.0, 1200.0}) {
    const double slope = (valueAt(dll, P::DL_L, T + 0.5) - valueAt(dll, P::DL_L, T - 0.5));
    EXPECT_NEAR(slope, valueAt(set(INCOTHERM, P::CTE, 0), P::CTE, T), 1e-9) << T;
    EXPECT_NEAR(valueAt(rho, P::DENSITY, 293) / std::pow(1 + valueAt(dll, P::DL_L, T), 3), valueAt(rho, P::DENSITY, T),
                2e-3)
        << T;
  }
  const BlockOfData& master = set(INCOTHERM, P::STRESS_RUPTURE, 0, 2);
  EXPECT_EQ(15, master.getLMP_Constant());
  EXPECT_EQ(1373, master.getLMP_MinT());
  EXPECT_EQ(1450, master.getLMP_MaxT());
  EXPECT_EQ(str(ConstantsForCreepFatigueData::MASTER_CURVE_TITLE),
            alloys().orientationLabel(INCOTHERM, P::STRESS_RUPTURE, 0, 2));
  EXPECT_NEAR(TempConversion::convertFtoK(2150), set(INCOTHERM, P::STRESS_RUPTURE, 0, 1).getRefTemperatureK(), 1e-9);
  for (int o : {0, 1}) {
    const BlockOfData& d = set(INCOTHERM, P::STRESS_RUPTURE, 0, o);
    for (double hours : {1000.0, 10000.0}) {
      const double lmp = d.getRefTemperatureK() * (15 + std::log10(hours)) / 1000;
      EXPECT_NEAR(1.0, valueAt(d, P::STRESS_RUPTURE, hours) / valueAt(master, P::STRESS_RUPTURE, lmp), 0.05)
          << o << " " << hours;
    }
  }
  // Pyros's expansion is zero at room temperature; its density and
  // expansion start at 20 K.
  EXPECT_NEAR(0.0, valueAt(set(PYROS, P::DL_L, 0), P::DL_L, 293), 2e-5);
  for (int p : {P::DENSITY, P::DL_L, P::MTE}) EXPECT_EQ(20, set(PYROS, p, 0).getTemperature(0)) << p;
}

}  // namespace
