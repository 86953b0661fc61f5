// Kirksite A and Alloy 2 (zDefineZnAlloysP00): the two records, the
// handbook's expansion sets read back from one another, Alloy 2's
// wall-thickness series, resistivity and conductivity twins, stress-strain
// and fatigue curves, and its isochronous creep and creep-strength curves
// of the aged casting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/ZnAlloysCreepGridSupport.h"
#include "data/ZnAlloysTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"

namespace {

using namespace ZnAlloysTest;
using P = DefinePropNames;

const Alloys& alloys() {
  static const Alloys run(0, 0, 30, 2);
  return run;
}

const long KIRKSITE = 9008, ALLOY2 = 9001;

TEST(ZnAlloysP00_KirksiteAAndAlloy2, AppendsKirksiteAAndAlloy2) {
  // clang-format off
  expectRecords(alloys(), {
      {KIRKSITE, "Kirksite A", nullptr, {{0, "Z35543"}, {6, "921"}}, "", 653.15, 669.15, 6, 0},
      {ALLOY2,   "Alloy 2",    nullptr, {{0, "Z35541 / Z35540"}, {6, "921"}, {4, "AC43A / B86"}, {2, "ZnAl4Cu3"}},
       "A55.010 ZA4U3G AS1881 Zamak 2 ZP2 ZL2 ZP0430 1743", 652.15, 663.15, 21, 25},
  });
  // clang-format on
  for (long uid : {KIRKSITE, ALLOY2}) EXPECT_EQ("", str(alloys().byId(uid).getMaterialNote())) << uid;
}

TEST(ZnAlloysP00_KirksiteAAndAlloy2, ExpansionSetsFollowTheLinearExpansion) {
  for (long uid : {KIRKSITE, ALLOY2}) expectExpansionFollowsDlL(alloys(), uid, 1e-3);
  // Both alloys share the handbook's linear expansion and its slope.
  for (int p : {P::DL_L, P::CTE}) {
    EXPECT_EQ(str(alloys().at(KIRKSITE, p, 0).getEquation(0)), str(alloys().at(ALLOY2, p, 0).getEquation(0))) << p;
  }
}

// The wall-thickness series of Alloy 2 (phase 1): nine tensile strengths,
// three yield strengths and three elongations, each note its label with
// " wall thickness" after the wall, all tested at 0.00238/s; the curves of
// the casting stand at phase 0 beside them.
TEST(ZnAlloysP00_KirksiteAAndAlloy2, Alloy2WallThicknessSeries) {
  const Material& m = alloys().byId(ALLOY2);
  expectWallThicknessSeries(m, P::ULTIMATE_TENSILE_STRENGTH, 9, 0);
  expectWallThicknessSeries(m, P::YIELD_STRENGTH, 3, 0);
  expectWallThicknessSeries(m, P::PERCENT_ELONGATION, 3, 0);
  for (int o = 0; o < 9; ++o) {
    EXPECT_EQ("970", str(alloys().at(ALLOY2, P::ULTIMATE_TENSILE_STRENGTH, 1, o).getAddEditHistoryVersionStr()));
  }
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH}) {
    EXPECT_FALSE(alloys().at(ALLOY2, p, 0, 0).isSinglePointData()) << p;
  }
  EXPECT_TRUE(alloys().at(ALLOY2, P::PERCENT_ELONGATION, 0).isSinglePointData());
  EXPECT_EQ("", str(alloys().at(ALLOY2, P::PERCENT_ELONGATION, 0).note));
  EXPECT_EQ("", str(alloys().at(ALLOY2, P::POISSONS_RATIO, 0).note));
}

// The resistivity is stored again as the conductivity; the diffusivity cites
// the conductivity's and the specific heat's sources together.
TEST(ZnAlloysP00_KirksiteAAndAlloy2, Alloy2ElectricalAndThermalValues) {
  const Material& m = alloys().byId(ALLOY2);
  expectResistivityPair(m, 0, -1);
  EXPECT_EQ("950", str(alloys().at(ALLOY2, P::ELECTRICAL_CONDUCTIVITY, 0).getAddEditHistoryVersionStr()));
  EXPECT_NEAR(1 / 6.8964e-08,
              valueAt(alloys().at(ALLOY2, P::ELECTRICAL_CONDUCTIVITY, 0), P::ELECTRICAL_CONDUCTIVITY, 293), 1);
  EXPECT_EQ(str(alloys().at(ALLOY2, P::THERMAL_CONDUCTIVITY, 0).getReference()) + "|||" +
                str(alloys().at(ALLOY2, P::SPECIFIC_HEAT, 0).getReference()),
            str(alloys().at(ALLOY2, P::THERMAL_DIFFUSIVITY, 0).getReference()));
  const BlockOfData& cp = alloys().at(ALLOY2, P::SPECIFIC_HEAT, 0);
  EXPECT_EQ(0.0, cp.getRefTemperatureK());
  EXPECT_EQ("974", str(cp.getAddEditHistoryVersionStr()));
}

TEST(ZnAlloysP00_KirksiteAAndAlloy2, Alloy2StressStrainAndFatigue) {
  const BlockOfData& ss = alloys().at(ALLOY2, P::TRUE_STRESS_TRUE_STRAIN, 0, 0);
  EXPECT_EQ(TempConversion::convertCtoK(75), ss.getRefTemperatureK());
  EXPECT_EQ(0.00238, ss.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(0.0, ss.getTemperature(0));
  EXPECT_NE(std::string::npos, str(ss.note).find(str(UserLabels::UTS_et_al_MPa_at_T(75, 235, 140, 4, 2.1))));
  // The 75 C curve yields near its stated 140 MPa.
  EXPECT_NEAR(140, valueAt(ss, P::TRUE_STRESS_TRUE_STRAIN, 0), 3);

  const BlockOfData& sn = alloys().at(ALLOY2, P::FATIGUE_S_N_CURVE, 0, 0);
  const std::string kind =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_MAXIMUM_STRESS));
  const std::string label = alloys().orientationLabel(ALLOY2, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_EQ("tested at $$23C$$, R = -1, " + kind, label);
  const std::string note = str(sn.note);
  EXPECT_EQ(kind, note.substr(note.size() - kind.size()));
  EXPECT_NE(std::string::npos, note.find("SS(15 MPa)SS"));
  EXPECT_EQ(-1.0, sn.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(1.0, sn.getKtForFatigue());
  EXPECT_EQ(TempConversion::convertCtoK(23), sn.getRefTemperatureK());
  EXPECT_EQ(1670000, sn.getTemperature(1));
  EXPECT_NEAR(valueAt(sn, P::FATIGUE_S_N_CURVE, 1669999), valueAt(sn, P::FATIGUE_S_N_CURVE, 1670001), 0.5);
}

// The aged casting's isochronous curves at 25 C, the minimum strain the
// inner breakpoint of each two-segment curve, and its creep strength for
// six strain levels; both notes open with the casting's process.
TEST(ZnAlloysP00_KirksiteAAndAlloy2, Alloy2CreepOfTheAgedCasting) {
  expectAgedCasting(
      alloys(), ALLOY2, 0,
      {{10, 0.000416, 2}, {30, 0.00047, 1}, {100, 0.000853, 2}, {300, 0.0014, 2}, {1000, 0.0023, 2}, {2000, 0.003, 2}},
      0, {{0.05, 2, 35}, {0.075, 4, 80}, {0.1, 7, 140}, {0.2, 28, 700}, {0.3, 65, 2000}, {0.5, 175, 685}});
}

}  // namespace
