// The carbon-fibre-reinforced AvaSpire AV-651 CF30 and AV-722 CF30
// (zDefinePAEKsP04): counts, the relations of the design guide's single
// values, the flexural values to both standards, the expansion groups with
// their density lines, the test conditions converted at load and the curves
// from zero stress.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PAEKsTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace PAEKsTest;

constexpr long AV651_CF30 = 3162, AV722_CF30 = 3163;

const PAEKs& run() {
  static const PAEKs n(4, 4, 5, 2);
  return n;
}

TEST(PAEKsP04_AvaSpireCarbonFilled, AppendsTwoGrades) {
  EXPECT_EQ((std::vector<RecordCount>{{AV651_CF30, 18, 8}, {AV722_CF30, 36, 11}}), recordCounts(run()));
  EXPECT_EQ(431.15, run().byId(AV651_CF30).getTg());
  EXPECT_EQ(618.15, run().byId(AV651_CF30).getTmp());
  EXPECT_EQ(423.15, run().byId(AV722_CF30).getTg());
  EXPECT_EQ(613.15, run().byId(AV722_CF30).getTmp());
  for (long uid : {AV651_CF30, AV722_CF30}) {
    EXPECT_EQ(30.0, run().byId(uid).getFillerContentWtPct()) << uid;
    EXPECT_EQ("", str(run().byId(uid).getMaterialNote())) << uid;
  }
}

// AV-722 CF30's shear and bulk moduli follow from its modulus at 293 K and
// the Poisson's ratio of the Amodel guide; the specific heats are 0.885 and
// 0.71 J/(g K), from which with the conductivity and density lines the
// diffusivities follow; both grades' flexural values stand to both standards
// with their average, and their conductivity lines cite the two articles by
// their journals after the guide.
TEST(PAEKsP04_AvaSpireCarbonFilled, SingleValuesKeepTheirRelations) {
  expectModuliFromEAndV(run(), AV722_CF30, run().value(AV722_CF30, P::ELASTIC_MODULUS, 0, -1, 293));
  for (int p : {(int)P::POISSONS_RATIO, (int)P::SHEAR_MODULUS, (int)P::BULK_MODULUS})
    EXPECT_NE(std::string::npos, str(run().at(AV722_CF30, p, 0).getReference()).find("Amodel")) << p;
  const double jc = ConstantsForSinglePointData::JOULES_TO_CALS;
  EXPECT_NEAR(0.885 * jc, run().value(AV651_CF30, P::SPECIFIC_HEAT, 0, -1, 293), 1e-9);
  EXPECT_NEAR(0.71 * jc, run().value(AV722_CF30, P::SPECIFIC_HEAT, 0, -1, 293), 1e-9);
  for (long uid : {AV651_CF30, AV722_CF30}) {
    expectDiffusivity(run(), uid, run().value(uid, P::THERMAL_CONDUCTIVITY, 0, 0, 293),
                      run().value(uid, P::DENSITY, 0, 0, 293));
    expectFlexuralByStandard(run(), uid);
    const std::string ref = str(run().at(uid, P::THERMAL_CONDUCTIVITY, 0, 0).getReference());
    EXPECT_NE(std::string::npos, ref.find("|||Journal of Thermal Analysis and Calorimetry (2019)|||Polymer Composites"))
        << ref;
  }
}

// The expansion groups keep their relations from 223 K to 423.16 K (AV-651
// CF30) or 473.16 K (AV-722 CF30), the density lines within 2e-4 g/cm3 of
// 1.42 g/cm3 carried along the weighted average.
TEST(PAEKsP04_AvaSpireCarbonFilled, ExpansionGroupsAndDensityLines) {
  expectExpansionGroup(run(), {AV651_CF30, 223, 423.16, 1.42}, 2e-4);
  expectExpansionGroup(run(), {AV722_CF30, 223, 473.16, 1.42}, 2e-4);
}

// The tensile curves of both grades run at 5 mm/min to fracture, AV-722
// CF30's compressive curves at 1.3 mm/min, at 23 to 200 C; AV-722 CF30's creep
// moduli stand at 23, 120 and 200 C with the stresses of their labels, and
// its fatigue note names the 2 Hz of its label; every stress-strain and
// isochronous curve starts at zero stress and its segments meet.
TEST(PAEKsP04_AvaSpireCarbonFilled, TestConditionsAndCurves) {
  const double testK[] = {296.15, 373.15, 423.15, 473.15};
  for (long uid : {AV651_CF30, AV722_CF30}) {
    expectCurvesFromZeroAndContinuous(run(), uid, P::ENG_STRESS_ENG_STRAIN, 0, 4, 0.05);
    for (int o = 0; o < 4; ++o)
      EXPECT_EQ(testK[o], run().at(uid, P::ENG_STRESS_ENG_STRAIN, 0, o).getRefTemperatureK()) << uid << " " << o;
  }
  expectCurvesFromZeroAndContinuous(run(), AV722_CF30, P::COMP_ENG_STRESS_ENG_STRAIN, 0, 4, 0.05);
  const double creepK[] = {296.15, 393.15, 473.15}, endsH[] = {3000, 3000, 2000};
  const double stresses[3][3] = {{42, 62, 82}, {25, 35, 45}, {15, 20, 25}};
  for (int phase = 0; phase < 3; ++phase) {
    expectCurvesFromZeroAndContinuous(run(), AV722_CF30, P::ISOCHRONOUS_CREEP, phase, 1, 0);
    EXPECT_EQ(creepK[phase], run().at(AV722_CF30, P::ISOCHRONOUS_CREEP, phase, 0).getRefTemperatureK());
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& cm = run().at(AV722_CF30, P::CREEP_MODULUS_PLASTICS, phase, o);
      EXPECT_EQ(creepK[phase], cm.getRefTemperatureK());
      EXPECT_EQ(stresses[phase][o], cm.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(endsH[phase], cm.getTemperature(cm.getNumOfEqu()));
    }
  }
  const BlockOfData& fatigue = run().at(AV722_CF30, P::FATIGUE_S_N_CURVE, 0, 0);
  FeAlloysTest::expectExtras(fatigue, 0.1, 1e10, 1.0);
  EXPECT_EQ("2 Hz", run().phaseLabel(AV722_CF30, P::FATIGUE_S_N_CURVE, 0));
  EXPECT_EQ(0u, str(fatigue.getNote()).find("uniaxial test at 2 Hz, "));
}

// AV-651 CF30's elongation holds 1.6 % to 373 K and AV-722 CF30's 2.9 % from
// 423 K on, each meeting its neighbouring segment.
TEST(PAEKsP04_AvaSpireCarbonFilled, ConstantElongationSegments) {
  EXPECT_EQ(1.6, run().value(AV651_CF30, P::PERCENT_ELONGATION, 0, 0, 330));
  EXPECT_NEAR(1.6, run().value(AV651_CF30, P::PERCENT_ELONGATION, 0, 0, 373 * (1 + 1e-12)), 1e-6);
  EXPECT_NEAR(2.9, run().value(AV722_CF30, P::PERCENT_ELONGATION, 0, 0, 450), 1e-7);
  EXPECT_NEAR(2.9, run().value(AV722_CF30, P::PERCENT_ELONGATION, 0, 0, 423 * (1 - 1e-12)), 1e-4);
}

}  // namespace
