// KetaSpire KT-820 NT, KT-850 and KT-851 (zDefinePEEKsP01): records and
// counts, KT-820 NT's resistivity pair, elastic constants and diffusivity,
// its weighted-average expansion with the density line, the test conditions
// converted at load, the curves from zero stress, and the data-sheet grades'
// values to both standards, the shared data-sheet lines and KT-851's
// diffusivity from its specific-heat line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/PEEKsTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace PEEKsTest;

constexpr long KT820NT = 3170, KT850 = 12825, KT851 = 12826, KT820FP = 12821;

const PEEKs& run() { return classRun(1, 5); }

// The data-sheet lines of P00's grades, to compare the shared block with.
const PEEKs& first() { return classRun(0, 10); }

const Record RECORDS[] = {
    {KT820NT, "KetaSpire KT-820 NT", 423.15, 613.15, NONE, 40, 10}, {-1, "-----", 0, 0, NONE, 0, 0},
    {KT850, "KetaSpire KT-850", 423.15, 613.15, NONE, 4, 5},        {-1, "-----", 0, 0, NONE, 0, 0},
    {KT851, "KetaSpire KT-851", 423.15, 613.15, NONE, 5, 17},
};

TEST(PEEKsP01_KT820NTKT850KT851, AppendsFiveRecords) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(0u, str(run().byId(KT820NT).getMaterialNote()).find("UL 94: V-0/V-1 (1.6/0.8), breakdown strength"));
  for (long uid : {KT850, KT851}) EXPECT_EQ("hardness Shore D 88", str(run().byId(uid).getMaterialNote())) << uid;
}

// One number makes the resistivity pair, the conductivity its reciprocal;
// the surface resistivity before it carries version 992 and the
// minimum-value note.
TEST(PEEKsP01_KT820NTKT850KT851, KT820NTResistivityPair) {
  EXPECT_EQ(1.9e17, run().value(KT820NT, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293));
  EXPECT_EQ(1.5e15, run().value(KT820NT, P::ELECTRICAL_RESISTIVITY, 0, -1, 293));
  EXPECT_NEAR(1 / 1.5e15, run().value(KT820NT, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293), 1e-12 / 1.5e15);
  const BlockOfData& surface = run().at(KT820NT, P::SURFACE_ELECTRICAL_RESISTIVITY, 0);
  EXPECT_EQ("992", str(surface.getAddEditHistoryVersionStr()));
  EXPECT_EQ(0u, str(surface.getNote()).find("minimum value"));
  const std::string resistivity = str(run().at(KT820NT, P::ELECTRICAL_RESISTIVITY, 0).getNote());
  EXPECT_NE(std::string::npos,
            str(run().at(KT820NT, P::ELECTRICAL_CONDUCTIVITY, 0).getNote())
                .find(resistivity.substr(0, resistivity.find(',')) + ", calculated as the reciprocal"));
  for (int p : {(int)P::ELECTRICAL_RESISTIVITY, (int)P::ELECTRICAL_CONDUCTIVITY})
    EXPECT_EQ("948", str(run().at(KT820NT, p, 0).getAddEditHistoryVersionStr())) << p;
}

// The shear and bulk moduli are those of the tensile modulus line at 293 K
// and the Poisson's ratio; the specific heat is 1.075 J/(g K) converted at
// load, and with the conductivity and the density line it gives the
// diffusivity.  KT-851's diffusivity follows from its specific-heat line.
TEST(PEEKsP01_KT820NTKT850KT851, ElasticConstantsAndDiffusivities) {
  const double e = run().value(KT820NT, P::ELASTIC_MODULUS, 0, -1, 293);
  const double nu = run().value(KT820NT, P::POISSONS_RATIO, 0, -1, 293);
  EXPECT_NEAR(e / (2 * (1 + nu)), run().value(KT820NT, P::SHEAR_MODULUS, 0, -1, 293), 2e-4 * e);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), run().value(KT820NT, P::BULK_MODULUS, 0, -1, 293), 2e-4 * e);
  EXPECT_NEAR(1.075 * ConstantsForSinglePointData::JOULES_TO_CALS, run().value(KT820NT, P::SPECIFIC_HEAT, 0, -1, 293),
              1e-9);
  struct Case {
    long uid;
    double density;
  };
  for (const Case& c : {Case{KT820NT, run().value(KT820NT, P::DENSITY, 0, 0, 293)},
                        Case{KT851, run().value(KT851, P::DENSITY, 0, -1, 293)}}) {
    const double k = run().value(c.uid, P::THERMAL_CONDUCTIVITY, 0, -1, 293);
    const double cp = run().value(c.uid, P::SPECIFIC_HEAT, 0, -1, 293) / ConstantsForSinglePointData::JOULES_TO_CALS;
    EXPECT_NEAR(k / (c.density * cp), run().value(c.uid, P::THERMAL_DIFFUSIVITY, 0, -1, 293), 5e-4 * k / c.density / cp)
        << c.uid;
  }
}

// The weighted-average dL/L and mean coefficient agree below the glass
// transition (the guide's fits part by up to 2 % above it), and the density
// line follows 1.30 g/cm3 along the weighted average within 5e-5 g/cm3.
TEST(PEEKsP01_KT820NTKT850KT851, WeightedAverageExpansionAndDensity) {
  for (double t = 223; t <= 473.16; t += 5) {
    const double dl = run().value(KT820NT, P::DL_L, 0, 2, t);
    if (std::fabs(t - 293) > 5 && t <= 423) {
      EXPECT_NEAR(dl / (t - 293), run().value(KT820NT, P::MTE, 0, 2, t), 1e-9) << t;
    }
    EXPECT_NEAR(1.30 / std::pow(1 + dl, 3), run().value(KT820NT, P::DENSITY, 0, 0, t), 5e-5) << t;
  }
  EXPECT_NEAR(0, run().value(KT820NT, P::DL_L, 0, 0, 293), 1e-6);
  EXPECT_NEAR(0, run().value(KT820NT, P::DL_L, 0, 1, 293), 1e-6);
  EXPECT_EQ("annealed 2 h at $$200C$$", run().orientationLabel(KT820NT, P::DENSITY, 0, 0));
  EXPECT_EQ(nullptr, run().find(KT820NT, P::CTE, 0, 0));
}

// The test temperatures are Celsius values converted at load, the extra
// values the strain rates, creep stresses, creep time and R ratio.
TEST(PEEKsP01_KT820NTKT850KT851, TestConditionsOfTheCurves) {
  const double testK[] = {296.15, 373.15, 423.15, 473.15};
  for (int o = 0; o < 4; ++o) {
    const BlockOfData &t = run().at(KT820NT, P::ENG_STRESS_ENG_STRAIN, 0, o),
                      &c = run().at(KT820NT, P::COMP_ENG_STRESS_ENG_STRAIN, 0, o);
    EXPECT_EQ(testK[o], t.getRefTemperatureK()) << o;
    EXPECT_EQ(testK[o], c.getRefTemperatureK()) << o;
    EXPECT_EQ(0.015, t.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
    EXPECT_EQ(0.0004, c.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
  }
  const double meltK[] = {643.15, 658.15, 673.15};
  for (int o = 0; o < 3; ++o)
    EXPECT_EQ(meltK[o], run().at(KT820NT, P::APPARENT_VISCOSITY, 1, o).getRefTemperatureK()) << o;
  EXPECT_EQ("liquid", run().phaseLabel(KT820NT, P::APPARENT_VISCOSITY, 1));
  const double creepK[] = {296.15, 393.15, 433.15};
  const std::vector<std::vector<double>> stresses = {{9.9, 19.7, 29.6, 39.4}, {5, 9, 12}, {2, 4, 6}};
  for (int phase = 0; phase < 3; ++phase) {
    const BlockOfData& ic = run().at(KT820NT, P::ISOCHRONOUS_CREEP, phase, 0);
    EXPECT_EQ(creepK[phase], ic.getRefTemperatureK());
    FeAlloysTest::expectExtras(ic, 1000, 1e10, 1.0);
    EXPECT_EQ("1,000 h", run().orientationLabel(KT820NT, P::ISOCHRONOUS_CREEP, phase, 0));
    for (int o = 0; o < (int)stresses[phase].size(); ++o) {
      const BlockOfData& cm = run().at(KT820NT, P::CREEP_MODULUS_PLASTICS, phase, o);
      EXPECT_EQ(creepK[phase], cm.getRefTemperatureK());
      EXPECT_EQ(stresses[phase][o], cm.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    }
    EXPECT_EQ(nullptr, run().find(KT820NT, P::CREEP_MODULUS_PLASTICS, phase, (int)stresses[phase].size()));
  }
  EXPECT_EQ("SS(9.9000, MPA)SS in tension", run().orientationLabel(KT820NT, P::CREEP_MODULUS_PLASTICS, 0, 0));
  const BlockOfData& fatigue = run().at(KT820NT, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_EQ(296.15, fatigue.getRefTemperatureK());
  FeAlloysTest::expectExtras(fatigue, 0.05, 1e10, 1.0);
}

// Every stress-strain curve starts at zero stress at zero strain, and the
// dissipation factor is 0.001 up to 1 kHz, where the permittivity's two
// segments meet at 3.10.
TEST(PEEKsP01_KT820NTKT850KT851, CurvesFromZeroAndTheDielectricLines) {
  for (int p : {(int)P::ENG_STRESS_ENG_STRAIN, (int)P::COMP_ENG_STRESS_ENG_STRAIN})
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& d = run().at(KT820NT, p, 0, o);
      EXPECT_EQ(0.0, d.getTemperature(0)) << p << " " << o;
      EXPECT_EQ(0.0, valueAt(d, p, 0)) << p << " " << o;
    }
  EXPECT_EQ(3, run().at(KT820NT, P::ENG_STRESS_ENG_STRAIN, 0, 1).getNumOfEqu());
  constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  EXPECT_NEAR(0.001, run().value(KT820NT, DF, 0, 0, 60), 1e-9);
  EXPECT_NEAR(0.001, run().value(KT820NT, DF, 0, 0, 1000 * (1 + 1e-9)), 1e-8);
  EXPECT_NEAR(3.10, run().value(KT820NT, DK, 0, 0, 1000 * (1 - 1e-9)), 1e-6);
  EXPECT_NEAR(3.10, run().value(KT820NT, DK, 0, 0, 1000 * (1 + 1e-9)), 1e-6);
}

// KT-851 to ASTM, ISO and their average; KT-850's two elongations at 51 and
// 5.1 mm/min; both grades' data-sheet lines the same as the KT-820 grades'.
TEST(PEEKsP01_KT820NTKT850KT851, DataSheetGrades) {
  expectAverageOfStandards(run(), KT851, P::ELASTIC_MODULUS, "ASTM D638", "ISO 527", 0);
  expectAverageOfStandards(run(), KT851, P::YIELD_STRENGTH, "ASTM D638", "ISO 527", -1);
  expectAverageOfStandards(run(), KT851, P::PERCENT_ELONGATION, "ASTM D638", "ISO 527", 0, true);
  expectAverageOfStandards(run(), KT851, P::FLEXURAL_MODULUS, "ASTM D790", "ISO 178", -1);
  expectAverageOfStandards(run(), KT851, P::FLEXURAL_STRENGTH, "ASTM D790", "ISO 178", -1);
  EXPECT_EQ("1 mm/min", run().orientationLabel(KT851, P::ELASTIC_MODULUS, 0, 0));
  EXPECT_EQ("51 mm/min", run().orientationLabel(KT850, P::ELASTIC_MODULUS, 0, 0));
  EXPECT_EQ("ASTM D638, 51 mm/min", run().phaseLabel(KT850, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ("ASTM D638, 5.1 mm/min", run().phaseLabel(KT850, P::PERCENT_ELONGATION, 1));
  EXPECT_NEAR(25, run().value(KT850, P::PERCENT_ELONGATION, 0, 0, 293), 1e-6);
  EXPECT_NEAR(50, run().value(KT850, P::PERCENT_ELONGATION, 1, 0, 293), 1e-6);
  for (long uid : {KT850, KT851})
    for (int p : {(int)P::DENSITY, (int)P::DL_L, (int)P::MTE, (int)P::CTE}) {
      const int o = p == P::DENSITY ? -1 : 0;
      EXPECT_TRUE(FeAlloysTest::sameCurve(first().at(KT820FP, p, 0, o), run().at(uid, p, 0, o))) << uid << " " << p;
    }
}

}  // namespace
