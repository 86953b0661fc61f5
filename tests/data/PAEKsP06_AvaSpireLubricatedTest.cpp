// The lubricated AvaSpire AV-742 SL30 and AV-755 SL45 (zDefinePAEKsP06), the
// last PAEK class: counts, the relations of the design guide's single
// values, the flexural values to both standards, AV-742 SL30's expansion
// group and the stress-strain curves from zero.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PAEKsTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace PAEKsTest;

constexpr long AV742_SL30 = 3166, AV755_SL45 = 3167;

const PAEKs& run() {
  static const PAEKs n(6, 6, 3, 2);
  return n;
}

TEST(PAEKsP06_AvaSpireLubricated, AppendsTwoGrades) {
  EXPECT_EQ((std::vector<RecordCount>{{AV742_SL30, 23, 8}, {AV755_SL45, 8, 9}}), recordCounts(run()));
  EXPECT_EQ(30.0, run().byId(AV742_SL30).getFillerContentWtPct());
  EXPECT_EQ(45.0, run().byId(AV755_SL45).getFillerContentWtPct());
  for (long uid : {AV742_SL30, AV755_SL45}) {
    EXPECT_EQ(425.15, run().byId(uid).getTg()) << uid;
    EXPECT_EQ(616.15, run().byId(uid).getTmp()) << uid;
  }
  EXPECT_EQ(nullptr, run().find(AV755_SL45, P::DL_L, 0, 0));
  EXPECT_EQ(nullptr, run().find(AV755_SL45, P::COMP_ENG_STRESS_ENG_STRAIN, 0, 0));
}

// The specific heats are 0.855 and 0.805 J/(g K), from which with the
// conductivity line and the density (AV-742 SL30's line, AV-755 SL45's single
// value) the diffusivities follow; both grades' flexural values stand to both
// standards with their average.
TEST(PAEKsP06_AvaSpireLubricated, SingleValuesKeepTheirRelations) {
  const double jc = ConstantsForSinglePointData::JOULES_TO_CALS;
  EXPECT_NEAR(0.855 * jc, run().value(AV742_SL30, P::SPECIFIC_HEAT, 0, -1, 293), 1e-9);
  EXPECT_NEAR(0.805 * jc, run().value(AV755_SL45, P::SPECIFIC_HEAT, 0, -1, 293), 1e-9);
  expectDiffusivity(run(), AV742_SL30, run().value(AV742_SL30, P::THERMAL_CONDUCTIVITY, 0, 0, 293),
                    run().value(AV742_SL30, P::DENSITY, 0, 0, 293));
  expectDiffusivity(run(), AV755_SL45, run().value(AV755_SL45, P::THERMAL_CONDUCTIVITY, 0, 0, 293),
                    run().value(AV755_SL45, P::DENSITY, 0, -1, 293));
  for (long uid : {AV742_SL30, AV755_SL45}) expectFlexuralByStandard(run(), uid);
}

// AV-742 SL30's expansion group keeps its relations from 223 to 423.16 K,
// the density line within 1e-4 g/cm3 of 1.47 g/cm3 carried along the
// weighted average.
TEST(PAEKsP06_AvaSpireLubricated, ExpansionGroupAndDensityLine) {
  expectExpansionGroup(run(), {AV742_SL30, 223, 423.16, 1.47}, 1e-4);
}

// The tensile curves run at 5 mm/min to fracture at 23 to 200 C, AV-742
// SL30's compressive ones at 1.3 mm/min, its 200 C curve in three segments
// ending on a constant stress; every curve starts at zero stress and its
// segments meet.
TEST(PAEKsP06_AvaSpireLubricated, StressStrainCurves) {
  const double testK[] = {296.15, 373.15, 423.15, 473.15};
  for (long uid : {AV742_SL30, AV755_SL45}) {
    expectCurvesFromZeroAndContinuous(run(), uid, P::ENG_STRESS_ENG_STRAIN, 0, 4, 0.05);
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& d = run().at(uid, P::ENG_STRESS_ENG_STRAIN, 0, o);
      EXPECT_EQ(testK[o], d.getRefTemperatureK()) << uid << " " << o;
      EXPECT_EQ(0.0015, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << uid << " " << o;
    }
  }
  expectCurvesFromZeroAndContinuous(run(), AV742_SL30, P::COMP_ENG_STRESS_ENG_STRAIN, 0, 4, 0.05);
  const BlockOfData& last = run().at(AV742_SL30, P::COMP_ENG_STRESS_ENG_STRAIN, 0, 3);
  EXPECT_EQ(3, last.getNumOfEqu());
  EXPECT_NEAR(32.97263, run().value(AV742_SL30, P::COMP_ENG_STRESS_ENG_STRAIN, 0, 3, 0.12), 1e-9);
}

}  // namespace
