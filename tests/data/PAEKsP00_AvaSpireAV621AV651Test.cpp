// AvaSpire AV-621 NT, AV-621 BG20 and AV-651 BG15 (zDefinePAEKsP00): counts,
// the relations the design guide's sets keep (shear and bulk moduli from E
// and v, the resistivity pair, the diffusivity, the expansion group and its
// density line), the test conditions converted at load, the curves from zero
// stress, the dielectric lines the two grades share and BG20's mended density.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/PAEKsTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace PAEKsTest;

constexpr long AV621_NT = 3153, AV621_BG20 = 3154, AV651_BG15 = 3311;

const PAEKs& run() {
  static const PAEKs n(0, 0, 4, 3);
  return n;
}

TEST(PAEKsP00_AvaSpireAV621AV651, AppendsThreeRecords) {
  EXPECT_EQ((std::vector<RecordCount>{{AV621_NT, 40, 8}, {AV621_BG20, 3, 4}, {AV651_BG15, 7, 12}}),
            recordCounts(run()));
  for (long uid : {AV621_NT, AV621_BG20, AV651_BG15}) EXPECT_EQ(431.15, run().byId(uid).getTg()) << uid;
  EXPECT_EQ(613.15, run().byId(AV621_NT).getTmp());
  EXPECT_EQ(618.15, run().byId(AV651_BG15).getTmp());
  EXPECT_EQ(0.0, run().byId(AV621_BG20).getTmp());
  EXPECT_EQ("", str(run().byId(AV621_BG20).getMaterialNote()));
  EXPECT_EQ(0u, str(run().byId(AV651_BG15).getMaterialNote()).find("UL 94: V-0 (0.8-1.6), breakdown strength"));
}

// The guide's shear and bulk moduli are those of its tensile modulus at room
// temperature (the line at 293 K, or AV-651 BG15's single value) and its
// Poisson's ratio.
TEST(PAEKsP00_AvaSpireAV621AV651, ShearAndBulkModuliFollowFromEAndV) {
  expectModuliFromEAndV(run(), AV621_NT, run().value(AV621_NT, P::ELASTIC_MODULUS, 0, -1, 293));
  expectModuliFromEAndV(run(), AV621_BG20, run().value(AV621_BG20, P::ELASTIC_MODULUS, 0, -1, 293));
  expectModuliFromEAndV(run(), AV651_BG15, run().value(AV651_BG15, P::ELASTIC_MODULUS, 0, -1, 293));
}

// One number makes each resistivity pair; the specific heats are the room
// temperature estimates (1 and 0.91 J/(g K)), from which with the conductivity
// line and the density the diffusivities follow.
TEST(PAEKsP00_AvaSpireAV621AV651, ElectricalAndThermalValues) {
  expectResistivityPair(run(), AV621_NT, 1.9e17, 6.2e15);
  expectResistivityPair(run(), AV651_BG15, 1.9e17, 5e15);
  EXPECT_NEAR(ConstantsForSinglePointData::JOULES_TO_CALS, run().value(AV621_NT, P::SPECIFIC_HEAT, 0, -1, 293), 1e-9);
  EXPECT_NEAR(0.91 * ConstantsForSinglePointData::JOULES_TO_CALS, run().value(AV651_BG15, P::SPECIFIC_HEAT, 0, -1, 293),
              1e-9);
  expectDiffusivity(run(), AV621_NT, run().value(AV621_NT, P::THERMAL_CONDUCTIVITY, 0, 0, 293),
                    run().value(AV621_NT, P::DENSITY, 0, 0, 293));
  expectDiffusivity(run(), AV651_BG15, run().value(AV651_BG15, P::THERMAL_CONDUCTIVITY, 0, 0, 293),
                    run().value(AV651_BG15, P::DENSITY, 0, -1, 293));
}

// AV-621 NT's expansion group keeps its relations from 293 to 473.16 K, its
// density line within 7e-5 g/cm3 of 1.29 g/cm3 carried along the weighted
// average.
TEST(PAEKsP00_AvaSpireAV621AV651, ExpansionGroupAndDensityLine) {
  expectExpansionGroup(run(), {AV621_NT, 293, 473.16, 1.29}, 7e-5);
}

// The test temperatures are Celsius values converted at load; the extra
// values are the strain rates, creep stresses, creep time and R ratio of
// their sets.
TEST(PAEKsP00_AvaSpireAV621AV651, TestConditionsOfTheCurves) {
  const double tensileK[] = {296.15, 373.15, 423.15, 473.15};
  for (long uid : {AV621_NT, AV651_BG15})
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& d = run().at(uid, P::ENG_STRESS_ENG_STRAIN, 0, o);
      EXPECT_EQ(tensileK[o], d.getRefTemperatureK()) << uid << " " << o;
      EXPECT_EQ(0.015, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << uid << " " << o;
    }
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = run().at(AV621_NT, P::COMP_ENG_STRESS_ENG_STRAIN, 0, o);
    EXPECT_EQ(tensileK[o], d.getRefTemperatureK()) << o;
    EXPECT_EQ(0.0004, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
  }
  const double creepK[] = {296.15, 393.15, 433.15};
  const double stresses[3][3] = {{20, 30, 40}, {5, 9, 12}, {2, 4, 6}};
  for (int phase = 0; phase < 3; ++phase) {
    const BlockOfData& ic = run().at(AV621_NT, P::ISOCHRONOUS_CREEP, phase, 0);
    EXPECT_EQ(creepK[phase], ic.getRefTemperatureK());
    FeAlloysTest::expectExtras(ic, 1000, 1e10, 1.0);
    EXPECT_EQ("1,000 h", run().orientationLabel(AV621_NT, P::ISOCHRONOUS_CREEP, phase, 0));
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& cm = run().at(AV621_NT, P::CREEP_MODULUS_PLASTICS, phase, o);
      EXPECT_EQ(creepK[phase], cm.getRefTemperatureK());
      EXPECT_EQ(stresses[phase][o], cm.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_NE(std::string::npos, run().orientationLabel(AV621_NT, P::CREEP_MODULUS_PLASTICS, phase, o).find("MPA"));
    }
  }
  const BlockOfData& fatigue = run().at(AV621_NT, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_EQ(296.15, fatigue.getRefTemperatureK());
  FeAlloysTest::expectExtras(fatigue, 0.1, 1e10, 1.0);
}

// Every stress-strain and isochronous curve stores zero stress at zero
// strain, and its segments meet.
TEST(PAEKsP00_AvaSpireAV621AV651, CurvesStartAtZeroStressAndMeet) {
  for (long uid : {AV621_NT, AV651_BG15})
    expectCurvesFromZeroAndContinuous(run(), uid, P::ENG_STRESS_ENG_STRAIN, 0, 4, 0.05);
  expectCurvesFromZeroAndContinuous(run(), AV621_NT, P::COMP_ENG_STRESS_ENG_STRAIN, 0, 4, 0.05);
  for (int phase = 0; phase < 3; ++phase)
    expectCurvesFromZeroAndContinuous(run(), AV621_NT, P::ISOCHRONOUS_CREEP, phase, 1, 0);
}

// Both grades' dissipation factors are one pair of texts, 0.001 up to 1 kHz;
// their permittivities share the lower segment, 3.10 at 60 Hz and 3.12 at
// 1 kHz, where each meets its upper one.
TEST(PAEKsP00_AvaSpireAV621AV651, SharedDielectricLines) {
  constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  for (int s = 0; s < 2; ++s)
    EXPECT_EQ(str(run().at(AV621_NT, DF, 0, 0).getEquation(s)), str(run().at(AV651_BG15, DF, 0, 0).getEquation(s)));
  EXPECT_EQ(str(run().at(AV621_NT, DK, 0, 0).getEquation(0)), str(run().at(AV651_BG15, DK, 0, 0).getEquation(0)));
  EXPECT_NEAR(0.001, run().value(AV621_NT, DF, 0, 0, 60), 1e-9);
  EXPECT_NEAR(0.001, run().value(AV621_NT, DF, 0, 0, 1000 * (1 + 1e-9)), 1e-8);
  for (long uid : {AV621_NT, AV651_BG15}) {
    EXPECT_NEAR(3.10, run().value(uid, DK, 0, 0, 60), 1e-6) << uid;
    EXPECT_NEAR(3.12, run().value(uid, DK, 0, 0, 1000 * (1 - 1e-9)), 1e-6) << uid;
    EXPECT_NEAR(3.12, run().value(uid, DK, 0, 0, 1000 * (1 + 1e-9)), 1e-6) << uid;
  }
}

// The guide's 1.52 g/cm3 for the unreinforced black AV-621 is a glass-filled
// grade's density; the record holds the unfilled resin's 1.29, AV-621 NT's
// density at room temperature, while its moduli stay those of the unfilled
// resin; its note is as empty as AV-651 BG15's.
TEST(PAEKsP00_AvaSpireAV621AV651, BlackAV621HoldsTheUnfilledDensity) {
  EXPECT_EQ(1.29, run().value(AV621_BG20, P::DENSITY, 0, -1, 293));
  EXPECT_NEAR(run().value(AV621_NT, P::DENSITY, 0, 0, 293), run().value(AV621_BG20, P::DENSITY, 0, -1, 293), 1e-3);
  EXPECT_EQ(str(run().at(AV651_BG15, P::DENSITY, 0).getNote()), str(run().at(AV621_BG20, P::DENSITY, 0).getNote()));
  EXPECT_LT(run().value(AV621_BG20, P::ELASTIC_MODULUS, 0, -1, 293), 4.0);
}

}  // namespace
