// AvaSpire AV-750 GF40, AV-848 GF30 and, after a separator, AV-621 CF30
// (zDefinePAEKsP03): counts, the relations of the design guide's single
// values, the expansion groups with their density lines, CF30's flexural
// values to both standards and their average, the test conditions converted
// at load and the curves from zero stress.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PAEKsTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace PAEKsTest;

constexpr long AV750_GF40 = 3159, AV848_GF30 = 3160, AV621_CF30 = 3161;

const PAEKs& run() {
  static const PAEKs n(3, 3, 2, 4);
  return n;
}

TEST(PAEKsP03_AvaSpireAV750AV848CF30, AppendsThreeGradesAndASeparator) {
  EXPECT_EQ((std::vector<RecordCount>{{AV750_GF40, 20, 7}, {AV848_GF30, 20, 7}, {-1, 0, 0}, {AV621_CF30, 23, 8}}),
            recordCounts(run()));
  EXPECT_EQ(433.15, run().byId(AV621_CF30).getTg());
  EXPECT_EQ(423.15, run().byId(AV750_GF40).getTg());
  EXPECT_EQ("", str(run().byId(AV621_CF30).getMaterialNote()));
  EXPECT_EQ(40.0, run().byId(AV750_GF40).getFillerContentWtPct());
  for (long uid : {AV848_GF30, AV621_CF30}) EXPECT_EQ(30.0, run().byId(uid).getFillerContentWtPct()) << uid;
  EXPECT_EQ(618.15, run().byId(AV750_GF40).getTmp());
  EXPECT_EQ(0.0, run().record(2).getFillerContentWtPct());
}

// The glass-filled grades' resistivity pairs hold one number; the specific
// heats are 0.81, 0.855 and 0.905 J/(g K), from which with the conductivity
// and density lines at 293 K the diffusivities follow.
TEST(PAEKsP03_AvaSpireAV750AV848CF30, SingleValuesKeepTheirRelations) {
  for (long uid : {AV750_GF40, AV848_GF30}) expectResistivityPair(run(), uid, 1.9e17, 1.8e15);
  const double jc = ConstantsForSinglePointData::JOULES_TO_CALS;
  const struct {
    long uid;
    double cp;
  } heats[] = {{AV750_GF40, 0.81}, {AV848_GF30, 0.855}, {AV621_CF30, 0.905}};
  for (const auto& h : heats) {
    EXPECT_NEAR(h.cp * jc, run().value(h.uid, P::SPECIFIC_HEAT, 0, -1, 293), 1e-9) << h.uid;
    expectDiffusivity(run(), h.uid, run().value(h.uid, P::THERMAL_CONDUCTIVITY, 0, 0, 293),
                      run().value(h.uid, P::DENSITY, 0, 0, 293));
  }
}

// The expansion groups keep their relations from 223 K to 473.16 K (the
// glass-filled grades) or 423.16 K (CF30), the density lines within 1e-4
// g/cm3 of 1.65, 1.53 and 1.42 g/cm3 carried along the weighted average.
TEST(PAEKsP03_AvaSpireAV750AV848CF30, ExpansionGroupsAndDensityLines) {
  const ExpansionGroup groups[] = {
      {AV750_GF40, 223, 473.16, 1.65}, {AV848_GF30, 223, 473.16, 1.53}, {AV621_CF30, 223, 423.16, 1.42}};
  for (const ExpansionGroup& g : groups) expectExpansionGroup(run(), g, 1e-4);
}

// CF30's flexural values stand in three phases, ASTM D790, ISO 178 and their
// average, which lies halfway between the two.
TEST(PAEKsP03_AvaSpireAV750AV848CF30, CarbonFilledFlexuralValuesToBothStandards) {
  expectFlexuralByStandard(run(), AV621_CF30);
}

// The tensile curves run at 5 mm/min to fracture and CF30's compressive
// curves at 1.3 mm/min, at 23 to 200 C with their strain rates as extra
// values; every one stores zero stress at zero strain and its segments meet;
// CF30's elongation holds 1.6 % up to 423 K and meets its rise there.
TEST(PAEKsP03_AvaSpireAV750AV848CF30, StressStrainCurvesAndCarbonFilledElongation) {
  const double testK[] = {296.15, 373.15, 423.15, 473.15};
  for (long uid : {AV750_GF40, AV848_GF30, AV621_CF30}) {
    expectCurvesFromZeroAndContinuous(run(), uid, P::ENG_STRESS_ENG_STRAIN, 0, 4, 0.05);
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& d = run().at(uid, P::ENG_STRESS_ENG_STRAIN, 0, o);
      EXPECT_EQ(testK[o], d.getRefTemperatureK()) << uid << " " << o;
      EXPECT_EQ(0.0015, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << uid << " " << o;
    }
  }
  expectCurvesFromZeroAndContinuous(run(), AV621_CF30, P::COMP_ENG_STRESS_ENG_STRAIN, 0, 4, 0.05);
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = run().at(AV621_CF30, P::COMP_ENG_STRESS_ENG_STRAIN, 0, o);
    EXPECT_EQ(testK[o], d.getRefTemperatureK()) << o;
    EXPECT_EQ(0.0004, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
  }
  EXPECT_EQ(3, run().at(AV621_CF30, P::COMP_ENG_STRESS_ENG_STRAIN, 0, 3).getNumOfEqu());
  EXPECT_EQ(1.6, run().value(AV621_CF30, P::PERCENT_ELONGATION, 0, 0, 350));
  EXPECT_NEAR(1.6, run().value(AV621_CF30, P::PERCENT_ELONGATION, 0, 0, 423 * (1 + 1e-12)), 1e-6);
}

}  // namespace
