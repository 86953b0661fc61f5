// The Forprene vulcanizates from 6IE901D40 to 6SD001A30 and the Laprene
// SEBS elastomers (zDefinePPE_TPEsP01): records and counts, the ISO 37
// values, moduli and densities, the expansion blocks and the stress-strain
// curves at 23, 60 and 120 C.
#include <gtest/gtest.h>

#include <string>

#include "data/PPE_TPEsTestSupport.h"

namespace {

using namespace PPE_TPEsTest;

constexpr long IE_D40 = 13170, IE_D50 = 13171, K5_A65 = 13172, NB_A90 = 13173, NB_D40 = 13174, NM_A60 = 13175,
               SD_A30 = 13176, MO_A65 = 13091, KA_A20 = 13092;

const Run& run() { return classRun(1, 10); }

// clang-format off
const Record RECORDS[] = {
    {IE_D40, "Forprene 6IE901D40 Nero",  0, 0, 0, 11, 3},
    {IE_D50, "Forprene 6IE901D50 Nero",  0, 0, 0, 11, 3},
    {K5_A65, "Forprene 6K5901A65 Nero",  0, 0, 0, 1,  3},
    {NB_A90, "Forprene 6NB901A90 Nero",  0, 0, 0, 3,  3},
    {NB_D40, "Forprene 6NB901D40 Nero",  0, 0, 0, 3,  3},
    {NM_A60, "Forprene 6NM001A60 Nero",  0, 0, 0, 1,  4},
    {SD_A30, "Forprene 6SD001A30 Nero",  0, 0, 0, 10, 2},
    {-1,     "-----",                    0, 0, 0, 0,  0},
    {MO_A65, "Laprene 8Mo..A65",         0, 0, 0, 1,  3},
    {KA_A20, "Laprene 83KA00A20 Neutro", 0, 0, 0, 1,  3},
};
// clang-format on

// Seven vulcanizates and, after the separator, two SEBS elastomers, none
// of a generic polymer type, each series of one composition and one set of
// names, every note giving the hardness.
TEST(PPE_TPEsP01_ForpreneAndLapreneGrades, AppendsTenRecords) {
  expectBlendRecords(run(), RECORDS);
  for (int i : {0, 1, 2, 3, 4, 5, 6, 8, 9}) {
    const Material &m = run().record(i), &first = run().record(i < 7 ? 0 : 8);
    EXPECT_EQ(0, (int)m.getGenericPolymerType()) << i;
    EXPECT_EQ(str(first.getOtherNames()), str(m.getOtherNames())) << i;
    EXPECT_EQ(str(first.getComposition()), str(m.getComposition())) << i;
    EXPECT_EQ(0u, str(m.getMaterialNote()).find("hardness Shore ")) << i;
  }
  EXPECT_NE(str(run().record(0).getComposition()), str(run().record(8).getComposition()));
  EXPECT_EQ(0, DataTest::countDataSets(run().record(7)));
}

// The ISO 37 values: the Forprene grades' transverse to the flow, the
// speed in the phase label; the Laprene grades' strength with the speed as
// its orientation, their elongation with it in the phase.  The moduli to
// ISO 527 and the densities, the Forprene ones to ISO 1183, the Laprene
// ones from the FLEX NORYL data sheet without a note.
TEST(PPE_TPEsP01_ForpreneAndLapreneGrades, IsoValuesModuliAndDensities) {
  const std::string tra = str(ConstantsForPlasticsData::TRANSVERSE_TO_FLOW_DIRECTION),
                    speed = str(UserLabels::getCrossHeadSpeedLabel(500)), iso37 = "ISO 37, " + speed;
  const long grades[] = {IE_D40, IE_D50, K5_A65, NB_A90, NB_D40, NM_A60, SD_A30, MO_A65, KA_A20};
  const double uts[] = {19.6, 23.2, 6.5, 16.2, 16.6, 4.4, 1.9, 9, 6.1},
               el[] = {650, 700, 559, 683, 710, 411, 422, 771, 949};
  for (int g = 0; g < 9; ++g) {
    const long uid = grades[g];
    SCOPED_TRACE(uid);
    const bool laprene = g > 6;
    EXPECT_EQ(uts[g], run().value(uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293.15));
    EXPECT_EQ(el[g], run().value(uid, P::PERCENT_ELONGATION, 0, 0, 293.15));
    EXPECT_EQ(laprene ? "ISO 37" : iso37, run().phaseLabel(uid, P::ULTIMATE_TENSILE_STRENGTH, 0));
    EXPECT_EQ(laprene ? speed : tra, run().orientationLabel(uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
    EXPECT_EQ(iso37, run().phaseLabel(uid, P::PERCENT_ELONGATION, 0));
    EXPECT_EQ(laprene ? str(ConstantsForPlasticsData::AT_BREAK) : tra + ", " + str(ConstantsForPlasticsData::AT_BREAK),
              run().orientationLabel(uid, P::PERCENT_ELONGATION, 0, 0));
    if (laprene) {
      expectVersionsAndReferences(run(), uid, celaneseSheet(), {P::DENSITY}, flexSheet());
      EXPECT_EQ("", str(run().at(uid, P::DENSITY, 0).note));
    } else {
      expectVersionsAndReferences(run(), uid, celaneseSheet());
    }
  }
  const long singles[] = {K5_A65, NB_A90, NB_D40, NM_A60, MO_A65, KA_A20};
  const double rho[] = {0.977, 0.958, 0.954, 0.946, 0.97, 0.924};
  for (int g = 0; g < 6; ++g) {
    EXPECT_TRUE(run().at(singles[g], P::DENSITY, 0).isSinglePointData()) << singles[g];
    EXPECT_EQ(rho[g], run().value(singles[g], P::DENSITY, 0, -1, 293.15)) << singles[g];
    if (g < 4) {
      EXPECT_EQ("ISO(1183)ISO", str(run().at(singles[g], P::DENSITY, 0).note)) << singles[g];
    }
  }
  EXPECT_EQ(0.328, run().value(IE_D40, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(0.395, run().value(IE_D50, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_NEAR(8.06e-3, run().value(NM_A60, P::ELASTIC_MODULUS, 0, -1, 293.15), 1e-12);
  for (long uid : {K5_A65, NB_A90, NB_D40, SD_A30, MO_A65, KA_A20}) {
    EXPECT_EQ(nullptr, run().find(uid, P::ELASTIC_MODULUS, 0)) << uid;
  }
}

// 6IE901D40, 6IE901D50 and 6SD001A30 from -30 to 110 C, their densities
// straight lines along the weighted average (3e-3 g/cm3 off the cube law
// at -30 C for 6SD001A30, the softest and most expanding grade).
TEST(PPE_TPEsP01_ForpreneAndLapreneGrades, ExpansionAndDensityAlongTheWeightedAverage) {
  const std::string average = str(ConstantsForPlasticsData::WEIGHTED_AVE_FLOW_XFLOW_EXPANSION);
  const Expansion expansion[] = {
      {IE_D40, 243, 383.16, ", ISO(11359-2)ISO", 104e-6, 148e-6, 0.95},
      {IE_D50, 243, 383.16, ", ISO(11359-2)ISO", 107e-6, 141e-6, 0.95},
      {SD_A30, 243, 383.16, ", ISO(11359-2)ISO", 186e-6, 329e-6, 0.90},
  };
  for (const Expansion& e : expansion) PPE_PPsTest::expectExpansion(run(), e, celaneseSheet(), average, 3e-3);
}

// Twelve curves at 500 mm/min: at 23 C to fracture, the 6NB grades also at
// 60 and 120 C (orientations 1 and 2) stopped before; 6K5901A65,
// 6NM001A60 and 8Mo..A65 name no flow direction.  The 6NB grades' notes
// put the direction before the speed, the others the speed first.
TEST(PPE_TPEsP01_ForpreneAndLapreneGrades, StressStrainCurves) {
  const std::string tra = str(ConstantsForPlasticsData::TRANSVERSE_TO_FLOW_DIRECTION);
  const StressStrain curves[] = {
      {IE_D40, 0, 0, 23, tra, true, {0, 0.24, 0.5, 6.7}},
      {IE_D50, 0, 0, 23, tra, true, {0, 0.083, 0.345, 3.42, 6.6}},
      {K5_A65, 0, 0, 23, "", true, {0, 0.1, 0.65, 6}},
      {NB_A90, 0, 0, 23, tra, true, {0, 0.127, 0.41, 2.17, 6.9}},
      {NB_A90, 0, 1, 60, tra, false, {0, 0.212, 1.15, 3.3, 6.9}},
      {NB_A90, 0, 2, 120, tra, false, {0, 0.13, 0.832, 4, 6.8}},
      {NB_D40, 0, 0, 23, tra, true, {0, 0.13, 0.42, 1.94, 7.14}},
      {NB_D40, 0, 1, 60, tra, false, {0, 0.18, 0.88, 3, 7.4}},
      {NB_D40, 0, 2, 120, tra, false, {0, 0.35, 1, 4.5, 5.85, 8.05}},
      {NM_A60, 0, 0, 23, "", true, {0, 0.083, 0.415, 4.53}},
      {MO_A65, 0, 0, 23, "", true, {0, 0.027, 0.386, 3.16, 7.4}},
      {KA_A20, 0, 0, 23, tra, true, {0, 0.228, 0.96, 2.8, 5.15, 7.9}},
  };
  const std::string speedNote = str(UserLabels::getCrossHeadSpeedNote(500));
  for (const StressStrain& c : curves) {
    expectStressStrain(run(), c);
    const std::string note = str(run().at(c.uid, P::ENG_STRESS_ENG_STRAIN, c.phase, c.orientation).note);
    const bool directionFirst = c.uid == NB_A90 || c.uid == NB_D40;
    const std::string prefix = "ISO(37)ISO, " +
                               (directionFirst        ? tra + ", " + speedNote
                                : c.direction.empty() ? speedNote
                                                      : speedNote + ", " + c.direction) +
                               ", ";
    EXPECT_EQ(0u, note.find(prefix)) << c.uid << ": " << note;
  }
  EXPECT_NEAR(9.216, run().value(IE_D40, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0.24), 1e-3);
  EXPECT_NEAR(9.736, run().value(IE_D40, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0.5), 1e-3);
}

}  // namespace
