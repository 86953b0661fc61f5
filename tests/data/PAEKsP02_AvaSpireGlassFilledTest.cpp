// The 30 % glass-fibre-reinforced AvaSpire grades AV-621 GF30, AV-621 GF30
// BG20, AV-651 GF30 and AV-651 GF30 BG20 after a separator
// (zDefinePAEKsP02): counts, the relations of the design guide's single
// values, the expansion groups with their density lines, the test conditions
// converted at load, the curves from zero stress and AV-621 GF30's mended
// density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PAEKsTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace PAEKsTest;

constexpr long AV621_GF30 = 3157, AV621_GF30_BG20 = 3169, AV651_GF30 = 3312, AV651_GF30_BG20 = 3158;

const PAEKs& run() {
  static const PAEKs n(2, 2, 3, 5);
  return n;
}

TEST(PAEKsP02_AvaSpireGlassFilled, AppendsASeparatorAndFourGrades) {
  EXPECT_EQ(
      (std::vector<RecordCount>{
          {-1, 0, 0}, {AV621_GF30, 20, 1}, {AV621_GF30_BG20, 12, 14}, {AV651_GF30, 5, 1}, {AV651_GF30_BG20, 18, 6}}),
      recordCounts(run()));
  const Material& separator = run().record(0);
  EXPECT_EQ("", str(separator.getOtherNames()));
  EXPECT_EQ("", str(separator.getComposition()));
  EXPECT_EQ(0.0, separator.getFillerContentWtPct());
  for (long uid : {AV621_GF30, AV621_GF30_BG20, AV651_GF30, AV651_GF30_BG20}) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(30.0, m.getFillerContentWtPct()) << uid;
    EXPECT_EQ(431.15, m.getTg()) << uid;
    EXPECT_EQ(uid == AV621_GF30_BG20 ? 593.15 : 0.0, m.getTmp()) << uid;
    EXPECT_EQ(str(m.getComposition()), str(m.getOtherNames())) << uid;
  }
  EXPECT_EQ("", str(run().byId(AV621_GF30).getMaterialNote()));
  EXPECT_EQ("UL 94: V-0 (0.75-3)", str(run().byId(AV651_GF30).getMaterialNote()));
}

// AV-621 GF30 BG20's shear and bulk moduli follow from its modulus and
// Poisson's ratio; the resistivity pairs hold one number each; the specific
// heats are 0.83 and 0.825 J/(g K), from which with the conductivity and the
// density line at 293 K the diffusivities follow.
TEST(PAEKsP02_AvaSpireGlassFilled, SingleValuesKeepTheirRelations) {
  expectModuliFromEAndV(run(), AV621_GF30_BG20, run().value(AV621_GF30_BG20, P::ELASTIC_MODULUS, 0, -1, 293));
  expectResistivityPair(run(), AV621_GF30_BG20, 1.9e17, 2.1e15);
  expectResistivityPair(run(), AV651_GF30_BG20, 1.9e17, 2e15);
  const double jc = ConstantsForSinglePointData::JOULES_TO_CALS;
  EXPECT_NEAR(0.83 * jc, run().value(AV621_GF30_BG20, P::SPECIFIC_HEAT, 0, -1, 293), 1e-9);
  EXPECT_NEAR(0.825 * jc, run().value(AV651_GF30_BG20, P::SPECIFIC_HEAT, 0, -1, 293), 1e-9);
  for (long uid : {AV621_GF30_BG20, AV651_GF30_BG20})
    expectDiffusivity(run(), uid, run().value(uid, P::THERMAL_CONDUCTIVITY, 0, -1, 293),
                      run().value(uid, P::DENSITY, 0, 0, 293));
}

// The black grades' expansion groups keep their relations from 223 K to
// 423.16 K (AV-621) or 473.16 K (AV-651), their density lines within 1e-4
// g/cm3 of 1.52 g/cm3 carried along the weighted average.
TEST(PAEKsP02_AvaSpireGlassFilled, ExpansionGroupsAndDensityLines) {
  expectExpansionGroup(run(), {AV621_GF30_BG20, 223, 423.16, 1.52}, 1e-4);
  expectExpansionGroup(run(), {AV651_GF30_BG20, 223, 473.16, 1.52}, 1e-4);
}

// The tensile curves run at 5 mm/min to fracture at 23 to 200 C; AV-621
// GF30's creep moduli stand at 23, 120 and 160 C with the stresses of their
// labels as extra values, those at 160 C ending at 2000 h; AV-651 GF30
// BG20's fatigue curve is tested at 160 C and 1 Hz.
TEST(PAEKsP02_AvaSpireGlassFilled, TestConditionsOfTheCurves) {
  const double tensileK[] = {296.15, 373.15, 423.15, 473.15};
  for (long uid : {AV621_GF30, AV651_GF30})
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& d = run().at(uid, P::ENG_STRESS_ENG_STRAIN, 0, o);
      EXPECT_EQ(tensileK[o], d.getRefTemperatureK()) << uid << " " << o;
      EXPECT_EQ(0.0015, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << uid << " " << o;
      EXPECT_EQ("5 mm/min", run().phaseLabel(uid, P::ENG_STRESS_ENG_STRAIN, 0));
    }
  const double creepK[] = {296.15, 393.15, 433.15}, endsH[] = {3000, 3000, 2000};
  const double stresses[3][3] = {{40, 60, 80}, {5, 9, 12}, {15, 25, 35}};
  for (int phase = 0; phase < 3; ++phase) {
    EXPECT_EQ(creepK[phase], run().at(AV621_GF30, P::ISOCHRONOUS_CREEP, phase, 0).getRefTemperatureK());
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& cm = run().at(AV621_GF30, P::CREEP_MODULUS_PLASTICS, phase, o);
      EXPECT_EQ(creepK[phase], cm.getRefTemperatureK());
      EXPECT_EQ(stresses[phase][o], cm.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(endsH[phase], cm.getTemperature(cm.getNumOfEqu()));
    }
  }
  const BlockOfData& fatigue = run().at(AV651_GF30_BG20, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_EQ(433.15, fatigue.getRefTemperatureK());
  FeAlloysTest::expectExtras(fatigue, 0.1, 1e10, 1.0);
  EXPECT_EQ("1 Hz", run().phaseLabel(AV651_GF30_BG20, P::FATIGUE_S_N_CURVE, 0));
}

// Every stress-strain and isochronous curve stores zero stress at zero
// strain, and its segments meet.
TEST(PAEKsP02_AvaSpireGlassFilled, CurvesStartAtZeroStressAndMeet) {
  for (long uid : {AV621_GF30, AV651_GF30})
    expectCurvesFromZeroAndContinuous(run(), uid, P::ENG_STRESS_ENG_STRAIN, 0, 4, 0.05);
  for (int phase = 0; phase < 3; ++phase)
    expectCurvesFromZeroAndContinuous(run(), AV621_GF30, P::ISOCHRONOUS_CREEP, phase, 1, 0);
}

// The guide's 1.42 g/cm3 for AV-621 GF30 is not a 30 % glass-filled PAEK's
// density; the record holds 1.52, the density of the same resin's black
// glass-filled grade at room temperature and of AV-651 GF30.
TEST(PAEKsP02_AvaSpireGlassFilled, AV621GF30HoldsTheGlassFilledDensity) {
  EXPECT_EQ(1.52, run().value(AV621_GF30, P::DENSITY, 0, -1, 293));
  EXPECT_NEAR(run().value(AV621_GF30_BG20, P::DENSITY, 0, 0, 293), run().value(AV621_GF30, P::DENSITY, 0, -1, 293),
              1e-3);
  EXPECT_EQ(run().value(AV651_GF30, P::DENSITY, 0, -1, 293), run().value(AV621_GF30, P::DENSITY, 0, -1, 293));
}

}  // namespace
