// AvaSpire AV-651 BG20, AV-722 BG20 and AV-848 NT (zDefinePAEKsP01): counts,
// the expansion groups over their own ranges with their density lines, the
// relations of the design guide's single values, the test conditions
// converted at load and the curves from zero stress.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PAEKsTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace PAEKsTest;

constexpr long AV651_BG20 = 3168, AV722_BG20 = 3155, AV848_NT = 3156;

const PAEKs& run() {
  static const PAEKs n(1, 1, 7, 3);
  return n;
}

TEST(PAEKsP01_AvaSpireAV651AV722AV848, AppendsThreeRecords) {
  EXPECT_EQ((std::vector<RecordCount>{{AV651_BG20, 10, 0}, {AV722_BG20, 33, 10}, {AV848_NT, 21, 7}}),
            recordCounts(run()));
  EXPECT_EQ(431.15, run().byId(AV651_BG20).getTg());
  EXPECT_EQ(423.15, run().byId(AV722_BG20).getTg());
  EXPECT_EQ(0.0, run().byId(AV651_BG20).getTmp());
  EXPECT_EQ("", str(run().byId(AV651_BG20).getMaterialNote()));
  for (long uid : {AV722_BG20, AV848_NT}) {
    EXPECT_EQ(613.15, run().byId(uid).getTmp()) << uid;
    EXPECT_EQ(0u, str(run().byId(uid).getMaterialNote()).find("breakdown strength (LL(3 mm)LL) = DS(")) << uid;
  }
}

// Each grade's expansion group keeps its relations over its own range
// (AV-722 BG20 from 273 to 423.16 K, the others from 223 to 473.16 K), its
// density line within 2e-4 g/cm3 of 1.29 or 1.32 g/cm3 carried along the
// weighted average.
TEST(PAEKsP01_AvaSpireAV651AV722AV848, ExpansionGroupsAndDensityLines) {
  const ExpansionGroup groups[] = {
      {AV651_BG20, 223, 473.16, 1.29}, {AV722_BG20, 273, 423.16, 1.32}, {AV848_NT, 223, 473.16, 1.32}};
  for (const ExpansionGroup& g : groups) expectExpansionGroup(run(), g, 2e-4);
}

// AV-722 BG20's shear and bulk moduli follow from its tensile modulus at
// 293 K and Poisson's ratio; the resistivity pairs hold one number each; the
// specific heats are 0.985 and 0.83 J/(g K), from which with the one
// conductivity line both grades share and the density the diffusivities
// follow.
TEST(PAEKsP01_AvaSpireAV651AV722AV848, SingleValuesKeepTheirRelations) {
  expectModuliFromEAndV(run(), AV722_BG20, run().value(AV722_BG20, P::ELASTIC_MODULUS, 0, -1, 293));
  expectResistivityPair(run(), AV722_BG20, 1.9e17, 3.1e15);
  expectResistivityPair(run(), AV848_NT, 1.9e17, 6e14);
  const double jc = ConstantsForSinglePointData::JOULES_TO_CALS;
  EXPECT_NEAR(0.985 * jc, run().value(AV722_BG20, P::SPECIFIC_HEAT, 0, -1, 293), 1e-9);
  EXPECT_NEAR(0.83 * jc, run().value(AV848_NT, P::SPECIFIC_HEAT, 0, -1, 293), 1e-9);
  EXPECT_EQ(str(run().at(AV722_BG20, P::THERMAL_CONDUCTIVITY, 0, 0).getEquation(0)),
            str(run().at(AV848_NT, P::THERMAL_CONDUCTIVITY, 0, 0).getEquation(0)));
  for (long uid : {AV722_BG20, AV848_NT}) {
    EXPECT_EQ(373.16, run().at(uid, P::THERMAL_CONDUCTIVITY, 0, 0).getTemperature(1)) << uid;
    expectDiffusivity(run(), uid, run().value(uid, P::THERMAL_CONDUCTIVITY, 0, 0, 293),
                      run().value(uid, P::DENSITY, 0, 0, 293));
  }
}

// AV-722 BG20's creep moduli are phase 0 at 23 C (20.2, 32 and 42 MPa) and
// phase 1 at 120 C (5, 9 and 12 MPa), each set's extra value its stress; its
// 23 and 100 C tensile curves run to fracture, the 150 C one and all four of
// AV-848 NT stop before it.
TEST(PAEKsP01_AvaSpireAV651AV722AV848, TestConditionsOfTheCurves) {
  const double creepK[] = {296.15, 393.15};
  const double stresses[2][3] = {{20.2, 32, 42}, {5, 9, 12}};
  for (int phase = 0; phase < 2; ++phase) {
    EXPECT_EQ(creepK[phase], run().at(AV722_BG20, P::ISOCHRONOUS_CREEP, phase, 0).getRefTemperatureK());
    EXPECT_EQ(1000, run()
                        .at(AV722_BG20, P::ISOCHRONOUS_CREEP, phase, 0)
                        .getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& cm = run().at(AV722_BG20, P::CREEP_MODULUS_PLASTICS, phase, o);
      EXPECT_EQ(creepK[phase], cm.getRefTemperatureK());
      EXPECT_EQ(stresses[phase][o], cm.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    }
  }
  FeAlloysTest::expectExtras(run().at(AV722_BG20, P::FATIGUE_S_N_CURVE, 0, 0), 0.1, 1e10, 1.0);
  const double tensileK[] = {296.15, 373.15, 423.15, 473.15};
  const std::string toBreak = "tested to fracture";
  for (int o = 0; o < 4; ++o) {
    if (o < 3) {
      const std::string label = run().orientationLabel(AV722_BG20, P::ENG_STRESS_ENG_STRAIN, 0, o);
      EXPECT_EQ(o < 2, label.find(toBreak) != std::string::npos) << label;
    }
    EXPECT_EQ(std::string::npos, run().orientationLabel(AV848_NT, P::ENG_STRESS_ENG_STRAIN, 0, o).find(toBreak));
    EXPECT_EQ(tensileK[o], run().at(AV848_NT, P::ENG_STRESS_ENG_STRAIN, 0, o).getRefTemperatureK()) << o;
    EXPECT_EQ(tensileK[o], run().at(AV722_BG20, P::COMP_ENG_STRESS_ENG_STRAIN, 0, o).getRefTemperatureK()) << o;
  }
}

// Every stress-strain and isochronous curve stores zero stress at zero
// strain, and its segments meet.
TEST(PAEKsP01_AvaSpireAV651AV722AV848, CurvesStartAtZeroStressAndMeet) {
  expectCurvesFromZeroAndContinuous(run(), AV722_BG20, P::ENG_STRESS_ENG_STRAIN, 0, 3, 0.05);
  expectCurvesFromZeroAndContinuous(run(), AV848_NT, P::ENG_STRESS_ENG_STRAIN, 0, 4, 0.05);
  expectCurvesFromZeroAndContinuous(run(), AV722_BG20, P::COMP_ENG_STRESS_ENG_STRAIN, 0, 4, 0.05);
  for (int phase = 0; phase < 2; ++phase)
    expectCurvesFromZeroAndContinuous(run(), AV722_BG20, P::ISOCHRONOUS_CREEP, phase, 1, 0);
}

}  // namespace
