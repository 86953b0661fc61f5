// AvaSpire AV-848 CF30 and, after a separator, the lubricated AV-722 SL30
// (zDefinePAEKsP05): counts, AV-848 CF30's creep moduli and isochronous lines
// at 120 to 200 C, AV-722 SL30's single values, flexural values to both
// standards and expansion group, and the stress-strain curves from zero.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PAEKsTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace PAEKsTest;

constexpr long AV848_CF30 = 3164, AV722_SL30 = 3165;

const PAEKs& run() {
  static const PAEKs n(5, 5, 4, 3);
  return n;
}

TEST(PAEKsP05_AvaSpireAV848CF30AV722SL30, AppendsAGradeASeparatorAndAGrade) {
  EXPECT_EQ((std::vector<RecordCount>{{AV848_CF30, 20, 3}, {-1, 0, 0}, {AV722_SL30, 23, 8}}), recordCounts(run()));
  EXPECT_EQ(431.15, run().byId(AV848_CF30).getTg());
  EXPECT_EQ(425.15, run().byId(AV722_SL30).getTg());
  for (long uid : {AV848_CF30, AV722_SL30}) {
    EXPECT_EQ(613.15, run().byId(uid).getTmp()) << uid;
    EXPECT_EQ(30.0, run().byId(uid).getFillerContentWtPct()) << uid;
  }
  EXPECT_NE(str(run().byId(AV722_SL30).getOtherNames()), str(run().byId(AV722_SL30).getComposition()));
  EXPECT_EQ(0.0, run().record(1).getTg());
}

// AV-848 CF30's creep moduli stand at 120, 160 and 200 C, ending at 3000,
// 2000 and 1000 h, each with the stress of its label as extra value; in ln t
// the 25 MPa line at 120 C runs from about 26.36 GPa at 0.01 h to 21.35 GPa
// at 3000 h; its isochronous lines start at zero stress.
TEST(PAEKsP05_AvaSpireAV848CF30AV722SL30, CarbonFilledCreep) {
  const double creepK[] = {393.15, 433.15, 473.15}, endsH[] = {3000, 2000, 1000};
  const double stresses[3][3] = {{25, 35, 45}, {15, 25, 35}, {15, 20, 25}};
  for (int phase = 0; phase < 3; ++phase) {
    expectCurvesFromZeroAndContinuous(run(), AV848_CF30, P::ISOCHRONOUS_CREEP, phase, 1, 0);
    EXPECT_EQ(creepK[phase], run().at(AV848_CF30, P::ISOCHRONOUS_CREEP, phase, 0).getRefTemperatureK());
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& cm = run().at(AV848_CF30, P::CREEP_MODULUS_PLASTICS, phase, o);
      EXPECT_EQ(creepK[phase], cm.getRefTemperatureK());
      EXPECT_EQ(stresses[phase][o], cm.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(endsH[phase], cm.getTemperature(1));
    }
  }
  EXPECT_NEAR(26.36, run().value(AV848_CF30, P::CREEP_MODULUS_PLASTICS, 0, 0, 0.01), 0.01);
  EXPECT_NEAR(21.35, run().value(AV848_CF30, P::CREEP_MODULUS_PLASTICS, 0, 0, 3000), 0.01);
}

// AV-722 SL30's specific heat is 0.905 J/(g K), from which with the
// conductivity and density lines the diffusivity follows; its flexural values
// stand to both standards with their average; its expansion group keeps its
// relations from 223 to 373.16 K, the density line within 1e-4 g/cm3 of
// 1.46 g/cm3 carried along the weighted average.
TEST(PAEKsP05_AvaSpireAV848CF30AV722SL30, LubricatedGradeSingleValuesAndExpansion) {
  EXPECT_NEAR(0.905 * ConstantsForSinglePointData::JOULES_TO_CALS,
              run().value(AV722_SL30, P::SPECIFIC_HEAT, 0, -1, 293), 1e-9);
  expectDiffusivity(run(), AV722_SL30, run().value(AV722_SL30, P::THERMAL_CONDUCTIVITY, 0, 0, 293),
                    run().value(AV722_SL30, P::DENSITY, 0, 0, 293));
  expectFlexuralByStandard(run(), AV722_SL30);
  expectExpansionGroup(run(), {AV722_SL30, 223, 373.16, 1.46}, 1e-4);
}

// The tensile curves run at 5 mm/min, to fracture except AV-722 SL30's at
// 200 C; its compressive curves at 100 to 200 C split at 0.047, 0.077 and
// 0.044; every curve starts at zero stress and its segments meet.
TEST(PAEKsP05_AvaSpireAV848CF30AV722SL30, StressStrainCurves) {
  for (long uid : {AV848_CF30, AV722_SL30}) {
    expectCurvesFromZeroAndContinuous(run(), uid, P::ENG_STRESS_ENG_STRAIN, 0, 4, 0.05);
    for (int o = 0; o < 4; ++o) {
      const std::string label = run().orientationLabel(uid, P::ENG_STRESS_ENG_STRAIN, 0, o);
      EXPECT_EQ(uid == AV722_SL30 && o == 3, label.find("test stopped before fracture") != std::string::npos) << label;
      EXPECT_EQ(
          0.0015,
          run().at(uid, P::ENG_STRESS_ENG_STRAIN, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    }
  }
  expectCurvesFromZeroAndContinuous(run(), AV722_SL30, P::COMP_ENG_STRESS_ENG_STRAIN, 0, 4, 0.05);
  const double inner[] = {0.047, 0.077, 0.044};
  for (int o = 1; o < 4; ++o)
    EXPECT_EQ(inner[o - 1], run().at(AV722_SL30, P::COMP_ENG_STRESS_ENG_STRAIN, 0, o).getTemperature(1)) << o;
}

}  // namespace
