// Alloy 5, Alloy 7 and ACuZinc 5 (zDefineZnAlloysP02): the four records
// (a separator before ACuZinc 5), the handbook's expansion sets shared by
// the two Zamak alloys, Alloy 5's wall-thickness series, fatigue and the
// creep of its aged casting, and the resistivity and conductivity twins of
// all three, ACuZinc 5's measured as a conductivity.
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
  static const Alloys run(2, 2, 30, 4);
  return run;
}

const long ALLOY5 = 9003, ALLOY7 = 9004, ACUZINC5 = 16136;

TEST(ZnAlloysP02_Alloy5Alloy7AndACuZinc5, AppendsThreeAlloysAndASeparator) {
  // clang-format off
  expectRecords(alloys(), {
      {ALLOY5, "Alloy 5", nullptr, {{0, "Z35530 / Z35531"}, {6, "925"}, {4, "AC41A / B86"}, {2, "ZnAl4Cu1"}},
       "A55.010 ZA4UIG 1004A HZ-11 QQZ363B H5301 ZDC-1 AS1881 Zamak 5 Z410 ZL5 ZP5 ZL0410", 653.15, 659.15, 26, 24},
      {ALLOY7, "Alloy 7", nullptr, {{0, "Z33523 / Z33522"}, {4, "AG40B / B86"}}, "AS1881 ZAMAK 7 ZL7 AG40 ZnAl4",
       654.15, 660.15, 7, 6},
      {-1, "-----"},
      {ACUZINC5, "ACuZinc 5", nullptr, {}, "", 0, 0, 1, 10},
  });
  // clang-format on
}

// The source's "(2.5-33) Al" is stored as the alloy's 2.5 % to 3.3 %
// aluminium; with 5 % to 6 % copper the balance stays zinc.
TEST(ZnAlloysP02_Alloy5Alloy7AndACuZinc5, ACuZinc5HoldsAbout3PercentAluminium) {
  const std::string composition = str(alloys().byId(ACUZINC5).getComposition());
  EXPECT_NE(std::string::npos, composition.find("(2.5-3.3) Al"));
  EXPECT_EQ(std::string::npos, composition.find("(2.5-33) Al"));
  EXPECT_NE(std::string::npos, composition.find("(5-6) Cu"));
  // Its density has neither note nor source.
  const BlockOfData& rho = alloys().at(ACUZINC5, P::DENSITY, 0);
  EXPECT_EQ("", str(rho.note));
  EXPECT_EQ("", str(rho.getReference()));
  EXPECT_TRUE(alloys().at(ACUZINC5, P::MTE, 0).isSinglePointData());
}

TEST(ZnAlloysP02_Alloy5Alloy7AndACuZinc5, ExpansionSetsFollowTheLinearExpansion) {
  for (long uid : {ALLOY5, ALLOY7}) expectExpansionFollowsDlL(alloys(), uid, 1e-3);
  for (int p : {P::DL_L, P::CTE, P::MTE}) {
    EXPECT_EQ(str(alloys().at(ALLOY5, p, 0).getEquation(0)), str(alloys().at(ALLOY7, p, 0).getEquation(0))) << p;
  }
  EXPECT_NE(str(alloys().at(ALLOY5, P::DENSITY, 0).getEquation(0)),
            str(alloys().at(ALLOY7, P::DENSITY, 0).getEquation(0)));
}

TEST(ZnAlloysP02_Alloy5Alloy7AndACuZinc5, Alloy5WallThicknessSeries) {
  const Material& m = alloys().byId(ALLOY5);
  expectWallThicknessSeries(m, P::ULTIMATE_TENSILE_STRENGTH, 9, 3);
  expectWallThicknessSeries(m, P::YIELD_STRENGTH, 3, 0);
  expectWallThicknessSeries(m, P::PERCENT_ELONGATION, 3, 0);
  EXPECT_EQ("die cast", alloys().phaseLabel(ALLOY5, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_EQ("solid", alloys().phaseLabel(ALLOY5, P::THERMAL_DIFFUSIVITY, 0));
}

// Alloy 5's pair stands at the die casting's orientation, Alloy 7's at
// phase level; ACuZinc 5's booklet gives the conductivity.
TEST(ZnAlloysP02_Alloy5Alloy7AndACuZinc5, ResistivityAndConductivityAreOneValue) {
  expectResistivityPair(alloys().byId(ALLOY5), 0, 0);
  expectResistivityPair(alloys().byId(ALLOY7), 0, -1);
  expectResistivityPair(alloys().byId(ACUZINC5), 0, 0, true);
  EXPECT_EQ("die cast", str(alloys().at(ACUZINC5, P::ELECTRICAL_CONDUCTIVITY, 0, 0).note));
  EXPECT_NEAR(1 / 6.631e-08,
              valueAt(alloys().at(ACUZINC5, P::ELECTRICAL_CONDUCTIVITY, 0, 0), P::ELECTRICAL_CONDUCTIVITY, 293), 1);
}

// Each fatigue curve ends in a constant, reached continuously; the scatter
// band of the notes differs.
TEST(ZnAlloysP02_Alloy5Alloy7AndACuZinc5, RotatingBeamFatigue) {
  const struct {
    long uid;
    double first, knee, endurance;
    const char* scatter;
  } CASES[] = {{ALLOY5, 2000, 10000000, 80.49266667, "SS(20 MPa)SS"},
               {ACUZINC5, 8000, 10000000, 138.56, "SS(25 MPa)SS"}};
  for (const auto& c : CASES) {
    const BlockOfData& sn = alloys().at(c.uid, P::FATIGUE_S_N_CURVE, 0, 0);
    EXPECT_EQ(c.first, sn.getTemperature(0));
    EXPECT_EQ(c.knee, sn.getTemperature(1));
    EXPECT_EQ(c.endurance, valueAt(sn, P::FATIGUE_S_N_CURVE, 2e7)) << c.uid;
    EXPECT_NEAR(c.endurance, valueAt(sn, P::FATIGUE_S_N_CURVE, c.knee - 1), 1.5) << c.uid;
    EXPECT_NE(std::string::npos, str(sn.note).find(c.scatter));
    EXPECT_EQ(-1.0, sn.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ("tested at $$23C$$, R = -1, maximum stress",
              alloys().orientationLabel(c.uid, P::FATIGUE_S_N_CURVE, 0, 0));
  }
  const BlockOfData& ss = alloys().at(ALLOY5, P::TRUE_STRESS_TRUE_STRAIN, 0, 0);
  EXPECT_NE(std::string::npos, str(ss.note).find(str(UserLabels::UTS_et_al_MPa_at_T(75, 210, 135))));
  EXPECT_NEAR(135, valueAt(ss, P::TRUE_STRESS_TRUE_STRAIN, 0), 1);
}

// The aged Alloy 5 casting at 25 C: six isochronous curves from 3 h to
// 1,000 h and six creep-strength curves, both notes opening with the
// casting's process.
TEST(ZnAlloysP02_Alloy5Alloy7AndACuZinc5, Alloy5CreepOfTheAgedCasting) {
  expectAgedCasting(
      alloys(), ALLOY5, 0,
      {{3, 0.0002, 1}, {10, 0.00033, 1}, {30, 0.0011, 2}, {100, 0.002, 2}, {300, 0.00343, 2}, {1000, 0.0062, 2}}, 0,
      {{0.05, 1.9, 27}, {0.075, 3.5, 75}, {0.1, 5, 160}, {0.2, 24, 1070}, {0.3, 50, 230}, {0.5, 140, 650}});
  const std::string icNote = str(alloys().at(ALLOY5, P::ISOCHRONOUS_CREEP, 0, 0).note);
  EXPECT_EQ(0u, icNote.find("pressure die cast with LL(1.5 mm)LL"));
}

}  // namespace
