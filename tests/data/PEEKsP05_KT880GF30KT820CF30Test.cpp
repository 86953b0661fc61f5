// KetaSpire KT-880 GF30, KT-880 GF30 BG20 and KT-820 CF30 (zDefinePEEKsP05):
// records and counts, the expansion by flow direction with its weighted
// average and density line, the elastic constants and diffusivities, BG20's
// resistivity pair, the test conditions converted at load and the values to
// both standards.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/PEEKsTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace PEEKsTest;

constexpr long GF30 = 3173, GF30BG20 = 9890, CF30 = 3174;

const PEEKs& run() { return classRun(5, 4); }

const Record RECORDS[] = {
    {GF30, "KetaSpire KT-880 GF30", 420.15, 0, 30, 16, 3},
    {GF30BG20, "KetaSpire KT-880 GF30 BG20", 420.15, 616.15, 30, 2, 16},
    {-1, "-----", 0, 0, NONE, 0, 0},
    {CF30, "KetaSpire KT-820 CF30", 423.15, 613.15, 30, 33, 15},
};

TEST(PEEKsP05_KT880GF30KT820CF30, AppendsFourRecords) {
  expectRecords(run(), RECORDS);
  for (long uid : {GF30, GF30BG20, CF30})
    EXPECT_EQ(str(run().byId(uid).getOtherNames()), str(run().byId(uid).getComposition())) << uid;
  EXPECT_EQ("", str(run().byId(GF30).getMaterialNote()));
  EXPECT_EQ("UL 94: V-0 (0.8-1.6)", str(run().byId(CF30).getMaterialNote()));
}

// For both grades with expansion lines: dL/L zero at 293 K in every
// direction, the weighted average (parallel + 2 transverse) / 3 and the mean
// coefficient dL/L / (T - 293) below 423 K, and the density line along the
// weighted average from its room-temperature value within 1e-5 g/cm3.
TEST(PEEKsP05_KT880GF30KT820CF30, ExpansionByFlowDirectionAndDensity) {
  for (long uid : {GF30, CF30}) {
    SCOPED_TRACE(uid);
    const double rho = run().value(uid, P::DENSITY, 0, 0, 293);
    for (int o = 0; o < 3; ++o) EXPECT_NEAR(0, run().value(uid, P::DL_L, 0, o, 293), 1e-9) << o;
    for (double t = 223; t <= 473.16; t += 5) {
      const double w = run().value(uid, P::DL_L, 0, 2, t);
      EXPECT_NEAR((run().value(uid, P::DL_L, 0, 0, t) + 2 * run().value(uid, P::DL_L, 0, 1, t)) / 3, w, 1e-6) << t;
      EXPECT_NEAR(rho / std::pow(1 + w, 3), run().value(uid, P::DENSITY, 0, 0, t), 1e-5) << t;
      if (std::fabs(t - 293) > 5 && t <= 423) {
        EXPECT_NEAR(w / (t - 293), run().value(uid, P::MTE, 0, 2, t), 1e-9) << t;
      }
    }
    EXPECT_EQ(nullptr, run().find(uid, P::CTE, 0, 0));
  }
  EXPECT_NEAR(1.53, run().value(GF30, P::DENSITY, 0, 0, 293), 1e-4);
  EXPECT_NEAR(1.41, run().value(CF30, P::DENSITY, 0, 0, 293), 1e-4);
}

// The shear and bulk moduli follow from the modulus line at 293 K and the
// Poisson's ratio; the specific heats are 0.85 and 0.81 J/(g K) converted at
// load, the diffusivities k / (rho cp); one number makes BG20's resistivity
// pair.
TEST(PEEKsP05_KT880GF30KT820CF30, ElasticThermalAndElectricalValues) {
  for (long uid : {GF30, CF30}) {
    const double e = run().value(uid, P::ELASTIC_MODULUS, 0, -1, 293);
    const double nu = run().value(uid, P::POISSONS_RATIO, 0, -1, 293);
    EXPECT_NEAR(e / (2 * (1 + nu)), run().value(uid, P::SHEAR_MODULUS, 0, -1, 293), 2e-4 * e) << uid;
    EXPECT_NEAR(e / (3 * (1 - 2 * nu)), run().value(uid, P::BULK_MODULUS, 0, -1, 293), 2e-4 * e) << uid;
  }
  struct Thermal {
    long uid;
    double cpJ, density;
  };
  for (const Thermal& c : {Thermal{GF30BG20, 0.85, run().value(GF30BG20, P::DENSITY, 0, 0, 293)},
                           Thermal{CF30, 0.81, run().value(CF30, P::DENSITY, 0, 0, 293)}}) {
    SCOPED_TRACE(c.uid);
    EXPECT_NEAR(c.cpJ * ConstantsForSinglePointData::JOULES_TO_CALS, run().value(c.uid, P::SPECIFIC_HEAT, 0, -1, 293),
                1e-9);
    const double k = run().value(c.uid, P::THERMAL_CONDUCTIVITY, 0, -1, 293), dif = k / (c.density * c.cpJ);
    EXPECT_NEAR(dif, run().value(c.uid, P::THERMAL_DIFFUSIVITY, 0, -1, 293), 5e-4 * dif);
  }
  EXPECT_EQ(3.8e15, run().value(GF30BG20, P::ELECTRICAL_RESISTIVITY, 0, -1, 293));
  EXPECT_NEAR(1 / 3.8e15, run().value(GF30BG20, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293), 1e-12 / 3.8e15);
  EXPECT_EQ("992", str(run().at(GF30BG20, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getAddEditHistoryVersionStr()));
}

// Test temperatures are Celsius values converted at load: the tensile curves
// at 5 mm/min and CF30's compressive curves from zero stress, the melt
// viscosities (CF30's two at 385 and 400 C in orientations 0 and 1), CF30's
// fatigue line with R = 0.1 and its twelve creep-modulus curves with their
// stresses.
TEST(PEEKsP05_KT880GF30KT820CF30, TestConditionsOfTheCurves) {
  const double testK[] = {296.15, 373.15, 423.15, 473.15};
  for (int o = 0; o < 4; ++o) {
    for (long uid : {GF30, CF30}) {
      const BlockOfData& d = run().at(uid, P::ENG_STRESS_ENG_STRAIN, 0, o);
      EXPECT_EQ(testK[o], d.getRefTemperatureK()) << uid << " " << o;
      EXPECT_EQ(0.0015, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << uid << " " << o;
      EXPECT_EQ(0.0, valueAt(d, P::ENG_STRESS_ENG_STRAIN, 0)) << uid << " " << o;
    }
    const BlockOfData& c = run().at(CF30, P::COMP_ENG_STRESS_ENG_STRAIN, 0, o);
    EXPECT_EQ(testK[o], c.getRefTemperatureK()) << o;
    EXPECT_EQ(0.0004, c.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
    EXPECT_EQ(0.0, valueAt(c, P::COMP_ENG_STRESS_ENG_STRAIN, 0)) << o;
  }
  EXPECT_EQ(658.15, run().at(CF30, P::APPARENT_VISCOSITY, 1, 0).getRefTemperatureK());
  EXPECT_EQ(673.15, run().at(CF30, P::APPARENT_VISCOSITY, 1, 1).getRefTemperatureK());
  EXPECT_EQ(nullptr, run().find(CF30, P::APPARENT_VISCOSITY, 1, 2));
  EXPECT_EQ(643.15, run().at(GF30, P::APPARENT_VISCOSITY, 1, 0).getRefTemperatureK());
  const BlockOfData& fatigue = run().at(CF30, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_EQ(296.15, fatigue.getRefTemperatureK());
  FeAlloysTest::expectExtras(fatigue, 0.1, 1e10, 1.0);
  const double creepK[] = {296.15, 393.15, 433.15, 473.15};
  const std::vector<std::vector<double>> stresses = {{43.2, 64.7, 86.3}, {25, 35, 45}, {15, 25, 35}, {15, 20, 25}};
  for (int phase = 0; phase < 4; ++phase)
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& cm = run().at(CF30, P::CREEP_MODULUS_PLASTICS, phase, o);
      EXPECT_EQ(creepK[phase], cm.getRefTemperatureK()) << phase << " " << o;
      EXPECT_EQ(stresses[phase][o], cm.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << phase;
    }
  EXPECT_EQ("SS(43.2000, MPA)SS in tension", run().orientationLabel(CF30, P::CREEP_MODULUS_PLASTICS, 0, 0));
}

// BG20's tensile values and CF30's flexural values to ASTM, ISO and their
// average, and both grades' elongations at break.
TEST(PEEKsP05_KT880GF30KT820CF30, ValuesToBothStandards) {
  for (int p : {(int)P::ULTIMATE_TENSILE_STRENGTH, (int)P::ELASTIC_MODULUS})
    expectAverageOfStandards(run(), GF30BG20, p, "ASTM D638", "ISO 527-2/1A", -1);
  for (int p : {(int)P::FLEXURAL_STRENGTH, (int)P::FLEXURAL_MODULUS})
    expectAverageOfStandards(run(), CF30, p, "ASTM D790", "ISO 178", -1);
  for (long uid : {GF30BG20, CF30})
    expectAverageOfStandards(run(), uid, P::PERCENT_ELONGATION, "ASTM D638", "ISO 527-2/1A", 0, true);
}

}  // namespace
