// KetaSpire KT-820 SL30, KT-820 SL45 and XT-920 (zDefinePEEKsP07): records
// and counts, the lubricated grades' expansion by flow direction with its
// density line and their thermal values, XT-920's glass transition given in
// Celsius, its elastic constants and data-sheet expansion line, the test
// conditions converted at load and the values to both standards.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/PEEKsTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace PEEKsTest;

constexpr long SL30 = 3177, SL45 = 3178, XT920 = 12835;

const PEEKs& run() { return classRun(7, 4); }

const Record RECORDS[] = {
    {SL30, "KetaSpire KT-820 SL30", 425.15, 615.15, NONE, 23, 12},
    {SL45, "KetaSpire KT-820 SL45", 425.15, 615.15, NONE, 23, 12},
    {-1, "-----", 0, 0, NONE, 0, 0},
    {XT920, "KetaSpire XT-920", 443.15, 658.15, NONE, 4, 16},
};

TEST(PEEKsP07_LubricatedXT920, AppendsFourRecords) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("UL 94: V-0 (0.8-1.6)", str(run().byId(SL30).getMaterialNote()));
  EXPECT_EQ("", str(run().byId(SL45).getMaterialNote()));
  const std::string note = str(run().byId(XT920).getMaterialNote());
  EXPECT_EQ(note.size() - 31, note.rfind("at 1 MHz: Dk = 3.1, Df = 0.0026")) << note;
}

// The lubricated grades' expansion: SL30's one-segment lines keep the
// coefficient as the slope of dL/L and the mean coefficient as dL/L /
// (T - 293) in every direction; both grades' weighted averages and density
// lines agree; SL45's cross-flow and weighted coefficients end at 423 K.
TEST(PEEKsP07_LubricatedXT920, LubricatedGradesExpansion) {
  expectWeightedExpansion(run(), SL30, 223, 473.16, 1e-6, 1e-4);
  expectWeightedExpansion(run(), SL45, 223, 473.16, 1e-4, 1e-4);
  expectCoefficientsFromDlL(run(), SL30, 223, 473.16, 2e-9);
  for (int o = 1; o < 3; ++o) EXPECT_EQ(423.0, run().at(SL45, P::CTE, 0, o).getTemperature(1)) << o;
  EXPECT_EQ(473.16, run().at(SL45, P::CTE, 0, 0).getTemperature(1));
}

// The lubricated grades' specific heats are 0.92 and 0.835 J/(g K) converted
// at load and their diffusivities k / (rho cp) with the density lines;
// XT-920's shear and bulk moduli follow from E = 3.4 GPa and v = 0.41, and
// its data-sheet expansion line keeps its relations about 1.28 g/cm3.
TEST(PEEKsP07_LubricatedXT920, ThermalAndElasticValues) {
  struct Thermal {
    long uid;
    double cpJ;
  };
  for (const Thermal& c : {Thermal{SL30, 0.92}, Thermal{SL45, 0.835}}) {
    SCOPED_TRACE(c.uid);
    EXPECT_NEAR(c.cpJ * ConstantsForSinglePointData::JOULES_TO_CALS, run().value(c.uid, P::SPECIFIC_HEAT, 0, -1, 293),
                1e-9);
    const double k = run().value(c.uid, P::THERMAL_CONDUCTIVITY, 0, -1, 293);
    const double dif = k / (run().value(c.uid, P::DENSITY, 0, 0, 293) * c.cpJ);
    EXPECT_NEAR(dif, run().value(c.uid, P::THERMAL_DIFFUSIVITY, 0, -1, 293), 5e-4 * dif);
  }
  const double e = run().value(XT920, P::ELASTIC_MODULUS, 2, -1, 293);
  const double nu = run().value(XT920, P::POISSONS_RATIO, 0, -1, 293);
  EXPECT_NEAR(e / (2 * (1 + nu)), run().value(XT920, P::SHEAR_MODULUS, 0, -1, 293), 1e-6 * e);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), run().value(XT920, P::BULK_MODULUS, 0, -1, 293), 1e-6 * e);
  expectExpansionLine(run(), {XT920, 0, 0, -1, 223, 323.16, 1.28}, 2e-5);
}

// Test temperatures are Celsius values converted at load: the tensile curves
// at 5 mm/min and compressive curves at 1.3 mm/min from zero stress, and the
// melt viscosities at 370 and 385 C.
TEST(PEEKsP07_LubricatedXT920, TestConditionsOfTheCurves) {
  const double testK[] = {296.15, 373.15, 423.15, 473.15};
  for (long uid : {SL30, SL45}) {
    for (int o = 0; o < 4; ++o) {
      const BlockOfData &t = run().at(uid, P::ENG_STRESS_ENG_STRAIN, 0, o),
                        &c = run().at(uid, P::COMP_ENG_STRESS_ENG_STRAIN, 0, o);
      EXPECT_EQ(testK[o], t.getRefTemperatureK()) << uid << " " << o;
      EXPECT_EQ(testK[o], c.getRefTemperatureK()) << uid << " " << o;
      EXPECT_EQ(0.0015, t.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << uid << " " << o;
      EXPECT_EQ(0.0004, c.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << uid << " " << o;
      EXPECT_EQ(0.0, valueAt(t, P::ENG_STRESS_ENG_STRAIN, 0)) << uid << " " << o;
      EXPECT_EQ(0.0, valueAt(c, P::COMP_ENG_STRESS_ENG_STRAIN, 0)) << uid << " " << o;
    }
    EXPECT_EQ(643.15, run().at(uid, P::APPARENT_VISCOSITY, 1, 0).getRefTemperatureK()) << uid;
    EXPECT_EQ(658.15, run().at(uid, P::APPARENT_VISCOSITY, 1, 1).getRefTemperatureK()) << uid;
  }
}

// Values to ASTM, ISO and their average: the lubricated grades' flexural
// values and elongations, XT-920's modulus and yield strength (the ASTM
// values at 50 mm/min) and flexural values.
TEST(PEEKsP07_LubricatedXT920, ValuesToBothStandards) {
  for (long uid : {SL30, SL45}) {
    for (int p : {(int)P::FLEXURAL_STRENGTH, (int)P::FLEXURAL_MODULUS})
      expectAverageOfStandards(run(), uid, p, "ASTM D790", "ISO 178", -1);
    expectAverageOfStandards(run(), uid, P::PERCENT_ELONGATION, "ASTM D638", "ISO 527-2/1A", 0, true);
  }
  for (int p : {(int)P::ELASTIC_MODULUS, (int)P::YIELD_STRENGTH}) {
    expectAverageOfStandards(run(), XT920, p, "ASTM D638", "ISO 527", 0);
    EXPECT_EQ("50 mm/min", run().orientationLabel(XT920, p, 0, 0)) << p;
  }
  for (int p : {(int)P::FLEXURAL_STRENGTH, (int)P::FLEXURAL_MODULUS})
    expectAverageOfStandards(run(), XT920, p, "ASTM D790", "ISO 178", -1);
  EXPECT_EQ("ASTM D638, 50 mm/min", run().phaseLabel(XT920, P::PERCENT_ELONGATION, 0));
}

}  // namespace
