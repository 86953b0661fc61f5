// KetaSpire KT-880 ACF30, KT-880 CF30 and KT-820 SL10 (zDefinePEEKsP06):
// records and counts, the expansion by flow direction with its weighted
// average and density line, ACF30's coefficients as the slopes of its dL/L
// lines, CF30's elastic constants and diffusivity, SL10's modulus line and
// the test conditions converted at load.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/PEEKsTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace PEEKsTest;

constexpr long ACF30 = 12833, CF30 = 3175, SL10 = 3176;

const PEEKs& run() { return classRun(6, 5); }

const Record RECORDS[] = {
    {-1, "-----", 0, 0, NONE, 0, 0},
    {ACF30, "KetaSpire KT-880 ACF30", 0, 0, 30, 10, 5},
    {CF30, "KetaSpire KT-880 CF30", 420.15, 616.15, 30, 18, 14},
    {-1, "-----", 0, 0, NONE, 0, 0},
    {SL10, "KetaSpire KT-820 SL10", 0, 0, NONE, 21, 4},
};

TEST(PEEKsP06_CarbonFilledKT820SL10, AppendsFiveRecords) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("30% chopped carbon fiber reinforced polyetheretherketone (PEEK)", str(run().byId(ACF30).getComposition()));
  EXPECT_EQ("UL 94: V-0 (0.8-1.6)", str(run().byId(CF30).getMaterialNote()));
  for (long uid : {ACF30, SL10}) EXPECT_EQ("", str(run().byId(uid).getMaterialNote())) << uid;
}

// Each grade's weighted average and density line; ACF30's one-segment lines
// from 273 to 523.16 K also keep the coefficient as the slope of dL/L and
// the mean coefficient as dL/L / (T - 293) in every direction, while the
// guide's grades have no coefficient.
TEST(PEEKsP06_CarbonFilledKT820SL10, ExpansionByFlowDirectionAndDensity) {
  expectWeightedExpansion(run(), ACF30, 273, 523.16, 1e-6, 1e-4);
  expectWeightedExpansion(run(), CF30, 223, 473.16, 1e-4, 1e-4);
  expectWeightedExpansion(run(), SL10, 273, 473.16, 1e-4, 1e-4);
  expectCoefficientsFromDlL(run(), ACF30, 273, 523.16, 1e-9);
  for (long uid : {CF30, SL10}) EXPECT_EQ(nullptr, run().find(uid, P::CTE, 0, 0)) << uid;
  EXPECT_EQ("LL(2 mm)LL thick injection molded samples", run().orientationLabel(ACF30, P::DENSITY, 0, 0));
  EXPECT_EQ("annealed 2 h at $$200C$$", run().phaseLabel(CF30, P::DL_L, 0));
}

// CF30's shear and bulk moduli follow from its modulus line at 293 K and
// v = 0.45, its diffusivity from the conductivity, the specific-heat line
// (the data sheet's, where its other sets are the guide's) and the density
// line; SL10's modulus is 2.7 GPa up to
// 100 C, where its second segment takes over.
TEST(PEEKsP06_CarbonFilledKT820SL10, ElasticAndThermalValues) {
  const double e = run().value(CF30, P::ELASTIC_MODULUS, 0, -1, 293);
  const double nu = run().value(CF30, P::POISSONS_RATIO, 0, -1, 293);
  EXPECT_NEAR(e / (2 * (1 + nu)), run().value(CF30, P::SHEAR_MODULUS, 0, -1, 293), 2e-4 * e);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), run().value(CF30, P::BULK_MODULUS, 0, -1, 293), 2e-4 * e);
  const double cp = run().value(CF30, P::SPECIFIC_HEAT, 0, -1, 293) / ConstantsForSinglePointData::JOULES_TO_CALS;
  const double k = run().value(CF30, P::THERMAL_CONDUCTIVITY, 0, -1, 293);
  const double dif = k / (run().value(CF30, P::DENSITY, 0, 0, 293) * cp);
  EXPECT_NEAR(dif, run().value(CF30, P::THERMAL_DIFFUSIVITY, 0, -1, 293), 5e-4 * dif);
  EXPECT_EQ(str(run().at(ACF30, P::ELASTIC_MODULUS, 0).getReference()),
            str(run().at(CF30, P::SPECIFIC_HEAT, 0).getReference()));
  EXPECT_NE(str(run().at(CF30, P::THERMAL_CONDUCTIVITY, 0).getReference()),
            str(run().at(CF30, P::SPECIFIC_HEAT, 0).getReference()));
  for (double t : {293.0, 330.0, 373.0}) EXPECT_NEAR(2.7, run().value(SL10, P::ELASTIC_MODULUS, 0, -1, t), 1e-9) << t;
  EXPECT_LT(run().value(SL10, P::ELASTIC_MODULUS, 0, -1, 473), 2.7);
}

// Test temperatures are Celsius values converted at load: CF30's tensile
// curves at 5 mm/min and SL10's at 50 mm/min and compressive at 1.3 mm/min,
// all from zero stress; CF30's fatigue line with R = 0.1; the melt
// viscosities.
TEST(PEEKsP06_CarbonFilledKT820SL10, TestConditionsOfTheCurves) {
  const double testK[] = {296.15, 373.15, 423.15, 473.15};
  struct Curves {
    long uid;
    int property;
    double rate;
  };
  for (const Curves& c : {Curves{CF30, P::ENG_STRESS_ENG_STRAIN, 0.0015}, Curves{SL10, P::ENG_STRESS_ENG_STRAIN, 0.015},
                          Curves{SL10, P::COMP_ENG_STRESS_ENG_STRAIN, 0.0004}})
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& d = run().at(c.uid, c.property, 0, o);
      EXPECT_EQ(testK[o], d.getRefTemperatureK()) << c.uid << " " << c.property << " " << o;
      EXPECT_EQ(c.rate, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << c.uid << " " << o;
      EXPECT_EQ(0.0, valueAt(d, c.property, 0)) << c.uid << " " << c.property << " " << o;
    }
  EXPECT_EQ(0.0437, run().at(CF30, P::ENG_STRESS_ENG_STRAIN, 0, 3).getTemperature(1));
  const BlockOfData& fatigue = run().at(CF30, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_EQ(296.15, fatigue.getRefTemperatureK());
  FeAlloysTest::expectExtras(fatigue, 0.1, 1e10, 1.0);
  EXPECT_EQ(2000000.0, fatigue.getTemperature(1));
  EXPECT_EQ(673.15, run().at(CF30, P::APPARENT_VISCOSITY, 1, 2).getRefTemperatureK());
  EXPECT_EQ(658.15, run().at(SL10, P::APPARENT_VISCOSITY, 1, 1).getRefTemperatureK());
  EXPECT_EQ(423.16, run().at(SL10, P::YIELD_STRENGTH, 0).getTemperature(1));
}

// CF30's flexural values and elongation to ASTM, ISO and their average; SL10
// has ASTM and ISO elongations without an average.
TEST(PEEKsP06_CarbonFilledKT820SL10, ValuesToBothStandards) {
  for (int p : {(int)P::FLEXURAL_STRENGTH, (int)P::FLEXURAL_MODULUS})
    expectAverageOfStandards(run(), CF30, p, "ASTM D790", "ISO 178", -1);
  expectAverageOfStandards(run(), CF30, P::PERCENT_ELONGATION, "ASTM D638", "ISO 527-2/1A", 0, true);
  EXPECT_EQ("ISO 527-2/1A", run().phaseLabel(SL10, P::PERCENT_ELONGATION, 1));
  EXPECT_EQ(nullptr, run().find(SL10, P::PERCENT_ELONGATION, 2, 0));
}

}  // namespace
